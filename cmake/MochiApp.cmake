# The app's folders of src/ and their test binaries.
#
#   mochi_test(<target> <folder of tests/> <libraries>...)
#       one test binary from every .cpp under tests/<folder> (subfolders included)
#   mochi_app_library(<folder> [DEPENDS <libraries>...] [PRIVATE <libraries>...])
#       the library of src/<folder> (named after the folder, "/" as "_"; a name that is a word
#       of target_link_libraries, debug, optimized or general, gets "mochi_" before it: the
#       debug folder is mochi_debug), linking host and DEPENDS; with tests, the binary
#       <library>_tests from tests/<folder> when it exists
#   mochi_scene(<folder> [DEPENDS ...] [PRIVATE ...])
#       an app library that holds scenes: besides the above, the app links it and calls its
#       entry mochi::Register<Name>Scene(host::SceneManager&), <Name> being the folder's last
#       part with a capital (talking: RegisterTalkingScene; games/drop: RegisterDropScene)
#   mochi_app_scenes()
#       after the scene list: the library app_scenes that registers every scene in the order
#       of the list (RegisterAppScenes in src/app/AppScenes.h)

function(mochi_test name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  add_executable(${name} ${_sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_link_libraries(${name} PRIVATE mochi_warnings mochi_test_support GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

function(mochi_library_name folder out)
  string(REPLACE "/" "_" name "${folder}")
  if(name MATCHES "^(debug|optimized|general)$")
    set(name "mochi_${name}")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

function(mochi_app_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;PRIVATE" ${ARGN})
  mochi_library_name("${folder}" name)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC host ${ARG_DEPENDS} PRIVATE mochi_warnings ${ARG_PRIVATE})
  if(MOCHI_BUILD_TESTS AND IS_DIRECTORY "${CMAKE_SOURCE_DIR}/tests/${folder}")
    mochi_test(${name}_tests ${folder} ${name} ${ARG_PRIVATE})
  endif()
endfunction()

function(mochi_scene folder)
  mochi_app_library(${folder} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY MOCHI_SCENES ${folder})
endfunction()

function(mochi_app_scenes)
  get_property(_scenes GLOBAL PROPERTY MOCHI_SCENES)
  set(_declarations "")
  set(_calls "")
  set(_libraries "")
  foreach(folder IN LISTS _scenes)
    mochi_library_name("${folder}" name)
    get_filename_component(_last "${folder}" NAME)
    string(SUBSTRING "${_last}" 0 1 _first)
    string(SUBSTRING "${_last}" 1 -1 _rest)
    string(TOUPPER "${_first}" _first)
    set(entry "Register${_first}${_rest}Scene")
    string(APPEND _declarations "void ${entry}(host::SceneManager& scenes);\n")
    string(APPEND _calls "  mochi::${entry}(scenes);\n")
    list(APPEND _libraries ${name})
  endforeach()
  set(MOCHI_SCENE_DECLARATIONS "${_declarations}")
  set(MOCHI_SCENE_CALLS "${_calls}")
  configure_file("${CMAKE_SOURCE_DIR}/src/app/AppSceneList.cpp.in"
                 "${CMAKE_BINARY_DIR}/generated/app/AppSceneList.cpp" @ONLY)
  add_library(app_scenes STATIC "${CMAKE_SOURCE_DIR}/src/app/AppScenes.cpp"
                                "${CMAKE_BINARY_DIR}/generated/app/AppSceneList.cpp")
  target_include_directories(app_scenes PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(app_scenes PUBLIC host ${_libraries} PRIVATE mochi_warnings)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Pch.cmake)
