# Run by cmake --install: writes the desktop entry, the bus service file and the file managers'
# menu entries, all naming the program at the prefix being installed to. The path is quoted for
# each reader, so that a prefix with spaces or quotes still starts the program.
include("${CMAKE_CURRENT_LIST_DIR}/file_manager_entries.cmake")

if(CMAKE_INSTALL_PREFIX MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The installation prefix holds a line break or tab: ${CMAKE_INSTALL_PREFIX}")
endif()

# A shell command line (the bus service file, Nemo, scripts): inside double quotes " ` $ and \
# take a backslash. (The bus's reader does not join a quoted piece to the next: one pair.)
function(quote_for_shell path out)
  string(REPLACE "\\" "\\\\" quoted "${path}")
  foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" quoted "${quoted}")
  endforeach()
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

# Desktop entry: quoted as for a shell, then % is doubled, and the file's own string rules
# double every backslash.
function(quote_for_desktop_entry path out)
  quote_for_shell("${path}" quoted)
  string(REPLACE "%" "%%" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

quote_for_desktop_entry("${CMAKE_INSTALL_PREFIX}/bin/tessary" TESSARY_DESKTOP_EXEC)
quote_for_shell("${CMAKE_INSTALL_PREFIX}/bin/tessary" program)
# Started by the bus, the program waits for the request instead of opening a window.
set(TESSARY_SERVICE_EXEC "${program} --gapplication-service")

set(share "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share")
foreach(written "io.tessary.Tessary.desktop.in|applications/io.tessary.Tessary.desktop"
                "io.tessary.Tessary.service.in|dbus-1/services/io.tessary.Tessary.service")
  string(REPLACE "|" ";" written "${written}")
  list(GET written 0 template)
  list(GET written 1 file)
  message(STATUS "Installing: ${share}/${file}")
  configure_file("${CMAKE_CURRENT_LIST_DIR}/${template}" "${share}/${file}" @ONLY)
endforeach()

quote_for_desktop_entry("${CMAKE_INSTALL_PREFIX}/bin/tessary-client" client_for_desktop)
quote_for_shell("${CMAKE_INSTALL_PREFIX}/bin/tessary-client" client_for_shell)
tessary_write_file_manager_entries("${share}" "${client_for_desktop}" "${client_for_shell}")
