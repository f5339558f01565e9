# Art at build time: every SVG of assets/art/manifest.json and of the scene folders' art.json
# (their mochi_scene ART, in the order of the scene list) is rasterised at its reference size
# with rsvg-convert (tools/art/rasterise.sh), then packed into the sprite sheets that
# assets/art/sheets.json and the art.json files list (mochi_atlas), under ${MOCHI_RESOURCES_DIR}.
# Nothing generated is kept in the repository.
find_program(MOCHI_RSVG_CONVERT rsvg-convert REQUIRED)

add_executable(mochi_atlas "${CMAKE_SOURCE_DIR}/tools/atlas/AtlasPacker.cpp")
target_link_libraries(mochi_atlas PRIVATE mochi_warnings host)

set(_art_dir "${CMAKE_SOURCE_DIR}/assets/art")
set(_png_dir "${CMAKE_BINARY_DIR}/art_png")
file(GLOB_RECURSE _art_svgs CONFIGURE_DEPENDS "${_art_dir}/*.svg")
set(_stamp "${MOCHI_RESOURCES_DIR}/Sprite/.sheets_built")
get_property(_art_parts GLOBAL PROPERTY MOCHI_ART_PARTS)

add_custom_command(
  OUTPUT "${_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${_png_dir}" "${MOCHI_RESOURCES_DIR}/Sprite"
  COMMAND bash "${CMAKE_SOURCE_DIR}/tools/art/rasterise.sh" "${_art_dir}" "${_png_dir}" ${_art_parts}
  COMMAND mochi_atlas "${_art_dir}/manifest.json" "${_art_dir}/sheets.json" "${_png_dir}"
          "${MOCHI_RESOURCES_DIR}" ${_art_parts}
  COMMAND "${CMAKE_COMMAND}" -E touch "${_stamp}"
  DEPENDS ${_art_svgs} "${_art_dir}/manifest.json" "${_art_dir}/sheets.json" ${_art_parts}
          "${CMAKE_SOURCE_DIR}/tools/art/rasterise.sh" mochi_atlas
  COMMENT "Rasterising the art and packing the sprite sheets"
  VERBATIM)
add_custom_target(mochi_art ALL DEPENDS "${_stamp}")

# The embedded configuration host's pictures (assets/art/ads: the house ads' creatives), each
# rasterised at its own size into ${MOCHI_RESOURCES_DIR}/config/ads/, the twin of
# assets/config/ads/ where the house ads look first for a picture on the file:// host. Their
# words ("{{KEY}}" in the SVG) come from the language file: <name>.png in English, and
# <name>.es.png and <name>.pt.png, which the ad units list as the creatives' "pictures".
file(GLOB _config_ad_svgs CONFIGURE_DEPENDS "${_art_dir}/ads/*.svg")
set(_languages "${CMAKE_SOURCE_DIR}/assets/languages.json")
set(_ad_svg_dir "${CMAKE_BINARY_DIR}/ads_svg")
set(_config_ad_pngs "")
foreach(_svg IN LISTS _config_ad_svgs)
  get_filename_component(_name "${_svg}" NAME_WE)
  foreach(_language en es pt)
    if(_language STREQUAL "en")
      set(_png "${MOCHI_RESOURCES_DIR}/config/ads/${_name}.png")
    else()
      set(_png "${MOCHI_RESOURCES_DIR}/config/ads/${_name}.${_language}.png")
    endif()
    set(_worded "${_ad_svg_dir}/${_name}.${_language}.svg")
    add_custom_command(
      OUTPUT "${_png}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${MOCHI_RESOURCES_DIR}/config/ads"
              "${_ad_svg_dir}"
      COMMAND "${CMAKE_COMMAND}" -DSVG=${_svg} -DLANGUAGES=${_languages}
              -DLANGUAGE=${_language} -DOUT=${_worded}
              -P "${CMAKE_SOURCE_DIR}/cmake/LocalizeSvg.cmake"
      COMMAND "${MOCHI_RSVG_CONVERT}" --format png --output "${_png}" "${_worded}"
      DEPENDS "${_svg}" "${_languages}" "${CMAKE_SOURCE_DIR}/cmake/LocalizeSvg.cmake"
      COMMENT "Rasterising the house ad ${_name} (${_language})"
      VERBATIM)
    list(APPEND _config_ad_pngs "${_png}")
  endforeach()
endforeach()
add_custom_target(mochi_config_art ALL DEPENDS ${_config_ad_pngs})
add_dependencies(mochi_art mochi_config_art)
