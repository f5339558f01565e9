# Shared precompiled headers (MOCHI_PCH): the standard headers most files use, glm and
# host/core/Engine.h (with all it pulls in) are parsed once per build instead of once per file.
#
# Two headers are compiled, each once, in a target of its own, and the other targets of ours
# reuse one of them (PRECOMPILE_HEADERS_REUSE_FROM):
#   mochi_pch        the libraries, the app and the benchmarks
#   mochi_test_pch   the same and <gtest/gtest.h>, for the test binaries (which all link gtest,
#                    whose GTEST_HAS_PTHREAD=1 the header gets the same way)
# Every target of ours compiles with one set of options (the C++ standard, mochi_warnings, the
# build type's and the sanitizer's). Macros differ: a target's own (MOCHI_ASSETS_DIR,
# MOCHI_APP, ...) and cpp-httplib's CPPHTTPLIB_* in the tests and benchmarks, none of which these
# headers read. GCC refuses a precompiled header when a macro defined differently would change
# what it meant (-Winvalid-pch, an error with -Werror), so a mismatch stops the build instead of
# passing unseen; that is why platform_render compiles without: SDL2_ttf's pkg-config flags give
# it _REENTRANT, which the standard headers read (a header of its own would cost more than its
# two files save).
#
# A precompiled header is included before each file's own includes, and as a system header (its
# warnings are not shown), so a file that lacks an include, or a warning in an engine header,
# passes with it: the sanitize preset builds without (MOCHI_PCH OFF), so that one build of the
# test command compiles every file with only what it includes itself, warnings and all.
#
# ccache caches these builds only with sloppiness pch_defines,time_macros: when the compiler
# launcher is ccache, the targets that use the headers run it with those added to the
# sloppiness it is configured with (read once, at configure time).
#
# The web build (Emscripten) never uses them.

option(MOCHI_PCH "Precompile the most used headers once per build (not in the sanitize preset)" OFF)

set(MOCHI_PCH_HEADERS
    <algorithm> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <string> <string_view> <vector> <glm/glm.hpp> <host/core/Engine.h>)
# Tools that see nothing of src/ (the asset generator, the atlas packer) compile as they are, and
# so does platform_render (above).
set(MOCHI_PCH_EXCLUDED mochi_assetgen mochi_atlas platform_render)

# Every library and executable target defined in dir and the folders below it.
function(mochi_pch_targets dir out)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    mochi_pch_targets("${_sub}" _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# The compiler launcher of the targets that use the headers: ccache with the two sloppiness
# settings it needs, or the launcher as it was.
function(mochi_pch_launcher out)
  set(_launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
  set(${out} ${_launcher} PARENT_SCOPE)
  if(NOT _launcher)
    return()
  endif()
  list(GET _launcher 0 _first)
  get_filename_component(_name "${_first}" NAME)
  if(_name MATCHES "^ccache")
    execute_process(COMMAND ${_launcher} -k sloppiness OUTPUT_VARIABLE _sloppiness
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      set(_sloppiness "")
    endif()
    string(REPLACE "," ";" _sloppiness "${_sloppiness}")
    list(APPEND _sloppiness pch_defines time_macros)
    list(REMOVE_DUPLICATES _sloppiness)
    list(REMOVE_ITEM _sloppiness "")
    list(JOIN _sloppiness "," _sloppiness)
    set(_launcher "${CMAKE_COMMAND}" -E env "CCACHE_SLOPPINESS=${_sloppiness}" ${_launcher})
  endif()
  set(${out} ${_launcher} PARENT_SCOPE)
endfunction()

function(mochi_precompile_headers)
  set(_empty "${CMAKE_BINARY_DIR}/generated/pch/Empty.cpp")
  file(WRITE "${_empty}" "// The translation unit that carries a shared precompiled header.\n")
  mochi_pch_launcher(_launcher)
  foreach(_pch mochi_pch mochi_test_pch)
    add_library(${_pch} OBJECT "${_empty}")
    target_include_directories(${_pch} PRIVATE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${_pch} PRIVATE mochi_warnings glm::glm)
    set_property(TARGET ${_pch} PROPERTY CXX_COMPILER_LAUNCHER ${_launcher})
  endforeach()
  target_precompile_headers(mochi_pch PRIVATE ${MOCHI_PCH_HEADERS})
  target_precompile_headers(mochi_test_pch PRIVATE ${MOCHI_PCH_HEADERS} <gtest/gtest.h>)
  target_link_libraries(mochi_test_pch PRIVATE GTest::gtest)

  mochi_pch_targets("${CMAKE_SOURCE_DIR}" _targets)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(NOT _type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR _target IN_LIST MOCHI_PCH_EXCLUDED)
      continue()
    endif()
    get_target_property(_links ${_target} LINK_LIBRARIES)
    if("GTest::gtest_main" IN_LIST _links OR "GTest::gtest" IN_LIST _links)
      target_precompile_headers(${_target} REUSE_FROM mochi_test_pch)
    else()
      target_precompile_headers(${_target} REUSE_FROM mochi_pch)
    endif()
    set_property(TARGET ${_target} PROPERTY CXX_COMPILER_LAUNCHER ${_launcher})
  endforeach()
endfunction()

if(MOCHI_PCH AND NOT EMSCRIPTEN)
  # After the last target of the top folder is defined.
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL mochi_precompile_headers)
endif()
