# The web build (Emscripten; the `web` preset). Its libraries come from the prefix that
# tools/web/build-deps.sh builds from Debian's source packages (seconds once it is in the cache;
# MOCHI_WEB_PREFIX names another). Every object is built with threads and exceptions. The
# tests of this build are the browser tests (tests/web), so GoogleTest and the benchmarks stay out.
set(MOCHI_BUILD_TESTS OFF)
set(MOCHI_BUILD_BENCH OFF)

set(MOCHI_WEB_PREFIX "" CACHE PATH
    "Prefix of the web build's libraries (empty: the one tools/web/build-deps.sh builds)")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             "${CMAKE_SOURCE_DIR}/tools/web/build-deps.sh"
             "${CMAKE_SOURCE_DIR}/tools/web/node-emulator.sh")
if(MOCHI_WEB_PREFIX)
  set(_web_prefix "${MOCHI_WEB_PREFIX}")
else()
  message(STATUS "Web libraries: tools/web/build-deps.sh (the first run builds them, for minutes)")
  execute_process(COMMAND bash "${CMAKE_SOURCE_DIR}/tools/web/build-deps.sh"
                  OUTPUT_VARIABLE _web_out RESULT_VARIABLE _web_rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _web_rc EQUAL 0)
    message(FATAL_ERROR "tools/web/build-deps.sh failed (${_web_rc})")
  endif()
  string(REGEX REPLACE ".*\n" "" _web_prefix "${_web_out}")
endif()
if(NOT EXISTS "${_web_prefix}/.complete")
  message(FATAL_ERROR "No web libraries in ${_web_prefix}")
endif()
message(STATUS "Web libraries: ${_web_prefix}")

# First: Emscripten's sysroot has an SDL2 package of its own that asks for its SDL2 port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${_web_prefix}")
list(APPEND CMAKE_PREFIX_PATH "${_web_prefix}")
set(ENV{PKG_CONFIG_LIBDIR} "${_web_prefix}/lib/pkgconfig:${_web_prefix}/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/tools/web/node-emulator.sh")

# -sUSE_SDL=0: Emscripten's default, its built-in SDL 1, would put SDL 1's headers before SDL2's
# and its JavaScript SDL into the link.
add_compile_options(-pthread -fexceptions -sUSE_SDL=0)
# Clang 14 finds the coroutine types in std::experimental (libc++ 13 has no <coroutine>, see
# host/core/Coroutine.h) and warns at every coroutine that a later clang will not.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions -sUSE_SDL=0)

# The resources the app loads (sprite sheets, synthesised sounds and songs, the house ads'
# pictures) are made by native tools: the asset generator and the atlas packer, built for this
# machine in a sub-build of the same sources (native/) that writes native/resources.
include(ExternalProject)
set(MOCHI_RESOURCES_DIR "${CMAKE_BINARY_DIR}/native/resources")
# Optimised like the release build, and like it with warnings shown, not errors (GCC's flow
# warnings at -O3 fire inside the standard library on correct code).
set(_native_args -DCMAKE_BUILD_TYPE=Release -DMOCHI_WERROR=OFF -DMOCHI_TOOLS_ONLY=ON
                 -DMOCHI_BUILD_TESTS=OFF -DMOCHI_BUILD_BENCH=OFF)
foreach(_launcher CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER)
  if(DEFINED ENV{${_launcher}})
    list(APPEND _native_args "-D${_launcher}=$ENV{${_launcher}}")
  endif()
endforeach()
ExternalProject_Add(mochi_native_tools
  SOURCE_DIR "${CMAKE_SOURCE_DIR}"
  BINARY_DIR "${CMAKE_BINARY_DIR}/native"
  CMAKE_GENERATOR "${CMAKE_GENERATOR}"
  CMAKE_ARGS ${_native_args}
  BUILD_COMMAND "${CMAKE_COMMAND}" --build . --target mochi_resources mochi_web_sounds
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS "${MOCHI_RESOURCES_DIR}/Sprite/.sheets_built"
                   "${MOCHI_RESOURCES_DIR}/Sounds/.sounds_built"
                   "${CMAKE_BINARY_DIR}/native/web_resources/Sounds/.sounds_built"
                   "${MOCHI_RESOURCES_DIR}/MochiDance/Audio/mochi_bounce.mp3"
                   "${MOCHI_RESOURCES_DIR}/MochiDance/Audio/happy_hop.mp3"
  USES_TERMINAL_BUILD ON)
# The names the rest of the build waits on.
foreach(_target mochi_art mochi_sounds mochi_dance_songs)
  add_custom_target(${_target})
  add_dependencies(${_target} mochi_native_tools)
endforeach()

# [SECTION] The bundle's resources: a start and packages
# The page preloads only what its first screen needs: the files of tools/web/packages.json's
# "start" (${MOCHI_WEB_START_DIR}, at /resources, with the list of the packages). Every other
# resource goes in a package of dist/packages/, fetched after the first frame (the page's
# shell/mochi-packages.js), the sounds as MP3 (the native sub-build's web_resources/Sounds).
# tools/web/pack.js splits them at every build and rewrites only what changed.
set(MOCHI_WEB_START_DIR "${CMAKE_BINARY_DIR}/bundle/start")
# The rooms with art of their own, from the scene list (mochi_scene ART), written by
# mochi_web_bundle once the list is read: each room's package holds its art's sheets.
set(MOCHI_WEB_ROOMS_FILE "${CMAKE_BINARY_DIR}/bundle/rooms.json")
set(_web_dist "${CMAKE_BINARY_DIR}/dist")
find_program(MOCHI_NODE NAMES node nodejs REQUIRED)
add_custom_target(mochi_web_stage
  COMMAND "${MOCHI_NODE}" "${CMAKE_SOURCE_DIR}/tools/web/pack.js" stage
          --plan "${CMAKE_SOURCE_DIR}/tools/web/packages.json"
          --resources "${MOCHI_RESOURCES_DIR}"
          --sounds "${CMAKE_BINARY_DIR}/native/web_resources/Sounds"
          --rooms "${MOCHI_WEB_ROOMS_FILE}"
          --start "${MOCHI_WEB_START_DIR}" --dist "${_web_dist}"
  BYPRODUCTS "${MOCHI_WEB_START_DIR}/.staged"
  DEPENDS mochi_native_tools "${CMAKE_SOURCE_DIR}/tools/web/pack.js"
          "${CMAKE_SOURCE_DIR}/tools/web/packages.json"
  COMMENT "Splitting the resources into the web bundle's start and packages"
  VERBATIM)

# The app's page (`target`): the start preloaded, linked again when it changes, and after the
# link the service worker and the compressed twins of the bundle's files (tools/web/pack.js).
function(mochi_web_bundle target)
  get_property(_rooms GLOBAL PROPERTY MOCHI_WEB_ROOMS)
  list(JOIN _rooms ",\n  " _rooms)
  file(CONFIGURE OUTPUT "${MOCHI_WEB_ROOMS_FILE}" CONTENT "{\"rooms\": [\n  ${_rooms}\n]}\n")
  add_dependencies(${target} mochi_web_stage)
  target_link_options(${target} PRIVATE "SHELL:--preload-file ${MOCHI_WEB_START_DIR}@/resources"
                      "SHELL:--exclude-file ${MOCHI_WEB_START_DIR}/.staged")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${MOCHI_WEB_START_DIR}/.staged")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${MOCHI_NODE}" "${CMAKE_SOURCE_DIR}/tools/web/pack.js" finish --dist "${_web_dist}"
            --template "${CMAKE_SOURCE_DIR}/tools/web/sw.js"
    COMMENT "The web bundle's service worker and compressed files"
    VERBATIM)
endfunction()
