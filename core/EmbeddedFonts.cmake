# The fonts stamped text is drawn with, carried whole inside the engine: the
# Noto fonts are npm files that scripts/fetch-third-party puts in the
# third-party cache. Liberation Sans is the one SVG text uses (SVG_FONT).
foreach(font Arabic Hebrew SC JP KR)
  string(TOUPPER ${font} upper)
  tessary_third_party_file(NotoSans${font}-Regular.ttf FONT_NOTO_SANS_${upper})
endforeach()
set(EMBEDDED_FONT_FILES ${FONT_NOTO_SANS_ARABIC} ${FONT_NOTO_SANS_HEBREW}
    ${FONT_NOTO_SANS_SC} ${FONT_NOTO_SANS_JP} ${FONT_NOTO_SANS_KR})

configure_file(src/fonts/font_files.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/fonts/font_files.h)
set_source_files_properties(src/fonts/font_data.cc PROPERTIES OBJECT_DEPENDS
                            "${EMBEDDED_FONT_FILES}")
