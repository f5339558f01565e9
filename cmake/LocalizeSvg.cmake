# Writes an SVG in one language: every "{{KEY}}" of the SVG becomes the text of KEY in that
# language's record of the language file (XML-escaped), or the English one where the language
# has none. A key in no record stops the build.
#
#   cmake -DSVG=in.svg -DLANGUAGES=languages.json -DLANGUAGE=es -DOUT=out.svg -P LocalizeSvg.cmake
file(READ "${SVG}" _svg)
file(READ "${LANGUAGES}" _json)
string(REGEX MATCHALL "[{][{][A-Z0-9_]+[}][}]" _keys "${_svg}")
if(_keys)
  list(REMOVE_DUPLICATES _keys)
endif()
foreach(_key IN LISTS _keys)
  string(REGEX REPLACE "^[{][{]([A-Z0-9_]+)[}][}]$" "\\1" _name "${_key}")
  string(JSON _text ERROR_VARIABLE _error GET "${_json}" "${LANGUAGE}" "${_name}")
  if(_error OR _text STREQUAL "")
    string(JSON _text ERROR_VARIABLE _error GET "${_json}" "en" "${_name}")
  endif()
  if(_error OR _text STREQUAL "")
    message(FATAL_ERROR "${SVG}: the language file has no text '${_name}'")
  endif()
  string(REPLACE "&" "&amp;" _text "${_text}")
  string(REPLACE "<" "&lt;" _text "${_text}")
  string(REPLACE ">" "&gt;" _text "${_text}")
  string(REPLACE "${_key}" "${_text}" _svg "${_svg}")
endforeach()
file(WRITE "${OUT}" "${_svg}")
