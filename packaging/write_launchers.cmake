# Run by cmake --install: writes the desktop entry and the bus service file, both naming the
# program at the prefix being installed to. The path is quoted for each reader, so that a prefix
# with spaces or quotes still starts the program.
set(program "${CMAKE_INSTALL_PREFIX}/bin/tessary")
if(program MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The installation prefix holds a line break or tab: ${CMAKE_INSTALL_PREFIX}")
endif()

# Desktop entry: inside a quoted argument " ` $ and \ take a backslash, % is doubled, and the
# file's own string rules then double every backslash.
string(REPLACE "\\" "\\\\" quoted "${program}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" quoted "${quoted}")
endforeach()
string(REPLACE "%" "%%" quoted "${quoted}")
string(REPLACE "\\" "\\\\" quoted "${quoted}")
set(TESSARY_DESKTOP_EXEC "\"${quoted}\"")

# Bus service file: split like a shell command line, inside double quotes " ` $ and \ take a
# backslash. (Its reader does not join a quoted piece to the next, so one pair of quotes.)
string(REPLACE "\\" "\\\\" quoted "${program}")
foreach(special "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" quoted "${quoted}")
endforeach()
set(TESSARY_SERVICE_EXEC "\"${quoted}\"")

set(share "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share")
foreach(written "io.tessary.Tessary.desktop.in|applications/io.tessary.Tessary.desktop"
                "io.tessary.Tessary.service.in|dbus-1/services/io.tessary.Tessary.service")
  string(REPLACE "|" ";" written "${written}")
  list(GET written 0 template)
  list(GET written 1 file)
  message(STATUS "Installing: ${share}/${file}")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/${template}" "${share}/${file}" @ONLY)
endforeach()
