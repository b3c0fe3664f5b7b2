# Writes the manual's HTML for printing: the source with the product version filled
# in and every picture slot whose picture is missing left out, so that the manual
# builds before all of its pictures exist.
# cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... -P ComposeManual.cmake
file(READ "${SOURCE_DIR}/manual.html" html)
string(REPLACE "@ORDALEN_VERSION@" "${VERSION}" html "${html}")
foreach(picture general-page.png style-page.png)
  set(begin_mark "<!-- slot ${picture} -->")
  set(end_mark "<!-- end slot ${picture} -->")
  string(FIND "${html}" "${begin_mark}" begin)
  string(FIND "${html}" "${end_mark}" end)
  if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "manual.html: the slot for ${picture} is not marked")
  endif()
  if(NOT EXISTS "${SOURCE_DIR}/images/${picture}")
    string(LENGTH "${end_mark}" end_length)
    math(EXPR after "${end} + ${end_length}")
    string(SUBSTRING "${html}" 0 ${begin} head)
    string(SUBSTRING "${html}" ${after} -1 tail)
    set(html "${head}${tail}")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${html}")
