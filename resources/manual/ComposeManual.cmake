# Puts the manual's printable source into BINARY_DIR: manual.html with the product
# version filled in and every picture slot whose picture is missing left out (so the
# manual builds before all of its pictures exist), beside manual.css and images/.
# manual.html is rewritten only when it changes; it names the checksum of every picture
# and of the style sheet, so that a picture added, changed or removed changes it too.
# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DVERSION=... -P ComposeManual.cmake
file(READ "${SOURCE_DIR}/manual.html" html)
string(REPLACE "@ORDALEN_VERSION@" "${VERSION}" html "${html}")
# The pictures of the dialogs, taken by the Windows GUI tests (scripts/make-manual-pictures.sh).
foreach(picture general-page.png source-csv-local.png source-access.png source-csv-online.png
        source-mysql.png source-json.png source-ical.png event-external.png event-page.png
        select-page.png display-page.png visitors-page.png style-page.png colour-palette.png)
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
file(GLOB pictures RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/images/*.png")
list(SORT pictures)
list(APPEND pictures manual.css)
foreach(f IN LISTS pictures)
  file(SHA256 "${SOURCE_DIR}/${f}" sum)
  string(APPEND html "<!-- ${f} ${sum} -->\n")
endforeach()
file(REMOVE_RECURSE "${BINARY_DIR}/images")
file(COPY "${SOURCE_DIR}/images" "${SOURCE_DIR}/manual.css" DESTINATION "${BINARY_DIR}")
file(WRITE "${BINARY_DIR}/manual.html.new" "${html}")
file(COPY_FILE "${BINARY_DIR}/manual.html.new" "${BINARY_DIR}/manual.html" ONLY_IF_DIFFERENT)
file(REMOVE "${BINARY_DIR}/manual.html.new")
