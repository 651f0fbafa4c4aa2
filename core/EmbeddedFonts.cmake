# The fonts stamped text is drawn with, carried whole inside the engine: the
# Noto fonts are npm files that scripts/fetch-third-party puts in the
# third-party cache. Liberation Sans is the one SVG text uses (SVG_FONT).
set(TESSARY_THIRD_PARTY "$ENV{TESSARY_THIRD_PARTY}")
if(NOT TESSARY_THIRD_PARTY)
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(TESSARY_THIRD_PARTY "$ENV{XDG_CACHE_HOME}/tessary/third-party")
  else()
    set(home "$ENV{HOME}")
    if(home STREQUAL "")
      set(home /root)
    endif()
    set(TESSARY_THIRD_PARTY "${home}/.cache/tessary/third-party")
  endif()
endif()

set(FONT_NOTO_SANS_ARABIC ${TESSARY_THIRD_PARTY}/NotoSansArabic-Regular.ttf)
set(FONT_NOTO_SANS_HEBREW ${TESSARY_THIRD_PARTY}/NotoSansHebrew-Regular.ttf)
set(FONT_NOTO_SANS_SC ${TESSARY_THIRD_PARTY}/NotoSansSC-Regular.ttf)
set(FONT_NOTO_SANS_JP ${TESSARY_THIRD_PARTY}/NotoSansJP-Regular.ttf)
set(FONT_NOTO_SANS_KR ${TESSARY_THIRD_PARTY}/NotoSansKR-Regular.ttf)
set(EMBEDDED_FONT_FILES ${FONT_NOTO_SANS_ARABIC} ${FONT_NOTO_SANS_HEBREW}
    ${FONT_NOTO_SANS_SC} ${FONT_NOTO_SANS_JP} ${FONT_NOTO_SANS_KR})
foreach(font ${EMBEDDED_FONT_FILES})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Font ${font} is missing: run scripts/fetch-third-party "
                        "(TESSARY_THIRD_PARTY names its folder).")
  endif()
endforeach()

configure_file(src/fonts/font_files.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/fonts/font_files.h)
set_source_files_properties(src/fonts/font_data.cc PROPERTIES OBJECT_DEPENDS
                            "${EMBEDDED_FONT_FILES}")
