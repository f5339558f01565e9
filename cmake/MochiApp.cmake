# The app's folders of src/ and their test binaries.
#
#   mochi_test(<target> <folder of tests/> <libraries>...)
#       one test binary from every .cpp under tests/<folder> (subfolders included)
#   mochi_app_library(<folder> [DEPENDS <libraries>...] [PRIVATE <libraries>...])
#       the library of src/<folder> (named after the folder, "/" as "_"; a name that is a word
#       of target_link_libraries, debug, optimized or general, gets "mochi_" before it: the
#       debug folder is mochi_debug), linking host and DEPENDS; with tests, the binary
#       <library>_tests from tests/<folder> when it exists
#   mochi_scene_folder(<folder>)
#       one line of the scene list (src/app/CMakeLists.txt): reads src/<folder>/CMakeLists.txt,
#       whose mochi_scene line says what the folder brings
#   mochi_scene(<folder> [DEPENDS ...] [PRIVATE ...] [DEFINES <definition>...]
#               [ANALYTICS <AnalyticsManager::Scene member>...]
#               [ROOMS <scene name> <button sprite> ...] [ART <folder of assets/art>...]
#               [TESTS_RUN_APP] [TEST_DEFINES <definition>...])
#       an app library that holds scenes: besides the above, the app links it and calls its
#       entry mochi::Register<Name>Scene(host::SceneManager&), <Name> being the folder's last
#       part with a capital (talking: RegisterTalkingScene; games/drop: RegisterDropScene).
#       DEFINES are the library's own macros. ANALYTICS names the members of the analytics
#       Scene enumeration its scenes report under (a member the enumeration lacks fails the
#       build). ROOMS are the game selector's buttons it opens, each a scene name and the button's
#       picture in "Sprite/ui": the selector shows them in the order of the scene list (a folder
#       with ROOMS must name its ANALYTICS). ART folders hold an art.json (assets/art/README.md)
#       whose sprites and sheets join the art the build packs. TESTS_RUN_APP gives its tests the
#       app binary (MOCHI_APP, built first); TEST_DEFINES are further macros of its tests.
#   mochi_app_scenes()
#       after the scene list: the library app_scenes that registers every scene in the order
#       of the list (RegisterAppScenes in src/app/AppScenes.h) and knows the rooms and analytics
#       scenes of the list (AppRooms, AppAnalyticsScenes), and the game selector's table of
#       rooms (generated/talking/GameSelectorRooms.inc, read by talking/TalkingSceneUi.h)
#
# A tools-only build (MOCHI_TOOLS_ONLY) reads the scene list for the art alone.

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
  # The build's own headers (generated/) come after the sources'.
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src" "${CMAKE_BINARY_DIR}/generated")
  target_link_libraries(${name} PUBLIC host ${ARG_DEPENDS} PRIVATE mochi_warnings ${ARG_PRIVATE})
  if(MOCHI_BUILD_TESTS AND IS_DIRECTORY "${CMAKE_SOURCE_DIR}/tests/${folder}")
    mochi_test(${name}_tests ${folder} ${name} ${ARG_PRIVATE})
  endif()
endfunction()

function(mochi_scene_folder folder)
  add_subdirectory("${CMAKE_SOURCE_DIR}/src/${folder}" "${CMAKE_BINARY_DIR}/src/${folder}")
endfunction()

function(mochi_scene folder)
  cmake_parse_arguments(ARG "TESTS_RUN_APP" ""
                        "DEPENDS;PRIVATE;DEFINES;ANALYTICS;ROOMS;ART;TEST_DEFINES" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mochi_scene(${folder}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  list(LENGTH ARG_ROOMS _words)
  math(EXPR _odd "${_words} % 2")
  if(_odd)
    message(FATAL_ERROR "mochi_scene(${folder}): ROOMS takes pairs of a scene name and a sprite")
  endif()
  if(ARG_ROOMS AND NOT ARG_ANALYTICS)
    message(FATAL_ERROR "mochi_scene(${folder}): a folder with ROOMS names its ANALYTICS scenes")
  endif()
  foreach(_art IN LISTS ARG_ART)
    set(_part "${MOCHI_ASSETS_DIR}/art/${_art}/art.json")
    if(NOT EXISTS "${_part}")
      message(FATAL_ERROR "mochi_scene(${folder}): ART ${_art}: no ${_part}")
    endif()
    set_property(GLOBAL APPEND PROPERTY MOCHI_ART_PARTS "${_part}")
  endforeach()
  # A folder with art of its own is a room of the web bundle: its package holds its art's sheets
  # and is waited for by its rooms' scenes (mochi_web_bundle writes the list for tools/web/pack.js).
  if(ARG_ART)
    get_filename_component(_room "${folder}" NAME)
    set(_scenes "")
    set(_parts "")
    set(_i 0)
    foreach(_word IN LISTS ARG_ROOMS)
      math(EXPR _even "${_i} % 2")
      if(_even EQUAL 0)
        list(APPEND _scenes "\"${_word}\"")
      endif()
      math(EXPR _i "${_i} + 1")
    endforeach()
    foreach(_art IN LISTS ARG_ART)
      list(APPEND _parts "\"${MOCHI_ASSETS_DIR}/art/${_art}/art.json\"")
    endforeach()
    list(JOIN _scenes ", " _scenes)
    list(JOIN _parts ", " _parts)
    set_property(GLOBAL APPEND PROPERTY MOCHI_WEB_ROOMS
                 "{\"name\": \"${_room}\", \"scenes\": [${_scenes}], \"art\": [${_parts}]}")
  endif()
  if(MOCHI_TOOLS_ONLY)
    return()
  endif()

  mochi_app_library(${folder} DEPENDS ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
  mochi_library_name("${folder}" name)
  if(ARG_DEFINES)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  endif()
  if(TARGET ${name}_tests)
    if(ARG_TESTS_RUN_APP)
      # The app is defined after the scene list; both names resolve when the build is written.
      target_compile_definitions(${name}_tests PRIVATE MOCHI_APP="$<TARGET_FILE:mochi>")
      add_dependencies(${name}_tests mochi)
    endif()
    if(ARG_TEST_DEFINES)
      target_compile_definitions(${name}_tests PRIVATE ${ARG_TEST_DEFINES})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY MOCHI_SCENES ${folder})
  set_property(GLOBAL APPEND PROPERTY MOCHI_ROOMS ${ARG_ROOMS})
  set_property(GLOBAL APPEND PROPERTY MOCHI_ANALYTICS_SCENES ${ARG_ANALYTICS})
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

  # The rooms, in the order of the list: the app's table and the game selector's.
  get_property(_rooms GLOBAL PROPERTY MOCHI_ROOMS)
  set(_room_rows "")
  set(_room_names "")
  list(LENGTH _rooms _words)
  if(_words GREATER 0)
    math(EXPR _last_word "${_words} - 1")
    foreach(_i RANGE 0 ${_last_word} 2)
      math(EXPR _j "${_i} + 1")
      list(GET _rooms ${_i} _scene)
      list(GET _rooms ${_j} _sprite)
      if(_scene IN_LIST _room_names)
        message(FATAL_ERROR "The room ${_scene} is in the scene list twice")
      endif()
      list(APPEND _room_names "${_scene}")
      string(APPEND _room_rows "    {\"${_scene}\", \"${_sprite}\"},\n")
    endforeach()
  endif()
  get_property(_analytics GLOBAL PROPERTY MOCHI_ANALYTICS_SCENES)
  set(_analytics_rows "")
  foreach(_member IN LISTS _analytics)
    string(APPEND _analytics_rows "    mochi::AnalyticsManager::Scene::${_member},\n")
  endforeach()

  set(MOCHI_SCENE_DECLARATIONS "${_declarations}")
  set(MOCHI_SCENE_CALLS "${_calls}")
  set(MOCHI_ROOM_ROWS "${_room_rows}")
  set(MOCHI_ANALYTICS_ROWS "${_analytics_rows}")
  configure_file("${CMAKE_SOURCE_DIR}/src/app/AppSceneList.cpp.in"
                 "${CMAKE_BINARY_DIR}/generated/app/AppSceneList.cpp" @ONLY)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/talking/GameSelectorRooms.inc"
       CONTENT "// Made by the build from the ROOMS of the scene list (src/app/CMakeLists.txt).\n@MOCHI_ROOM_ROWS@"
       @ONLY)
  add_library(app_scenes STATIC "${CMAKE_SOURCE_DIR}/src/app/AppScenes.cpp"
                                "${CMAKE_BINARY_DIR}/generated/app/AppSceneList.cpp")
  target_include_directories(app_scenes PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(app_scenes PUBLIC host analytics ${_libraries} PRIVATE mochi_warnings)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Pch.cmake)
