# The release archive of the platform being built (script/package, `cpack`):
# Zorvan-<version>-windows-x64.zip, Zorvan-<version>-windows-x86.zip (32-bit
# Windows) or Zorvan-<version>-linux-x86_64.tar.gz. It
# holds the programs (installed by zorvan_program), the room guide and what
# starts the programs on that platform, all in one folder.
set(zorvan_package ${PROJECT_SOURCE_DIR}/package)
set(zorvan_staged ${CMAKE_BINARY_DIR}/package)

# What Notepad opens gets CR LF line ends; the guide is UTF-8 with its BOM.
function(zorvan_package_text source name)
  configure_file(${source} ${zorvan_staged}/${name} @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${zorvan_staged}/${name} DESTINATION .)
endfunction()

# The guide names the Windows archive it came in (the x64 one in the Linux archive).
if(WIN32 AND CMAKE_SYSTEM_PROCESSOR STREQUAL i686)
  set(zorvan_windows_platform windows-x86)
else()
  set(zorvan_windows_platform windows-x64)
endif()
zorvan_package_text(${zorvan_package}/guide.txt.in Zorvan-guide.txt)
if(WIN32)
  zorvan_package_text(${zorvan_package}/windows/Zorvan-Server.bat Zorvan-Server.bat)
  zorvan_package_text(${zorvan_package}/windows/Zorvan-Report.bat Zorvan-Report.bat)
  zorvan_package_text(${zorvan_package}/windows/Zorvan-Collect.bat Zorvan-Collect.bat)
  zorvan_package_text(${zorvan_package}/windows/Zorvan-Push.bat Zorvan-Push.bat)
  zorvan_package_text(${zorvan_package}/windows/Zorvan-Client.xml Zorvan-Client.xml)
  set(zorvan_platform ${zorvan_windows_platform})
  set(CPACK_GENERATOR ZIP)
else()
  install(FILES
    ${zorvan_package}/linux/zorvan-server.desktop
    ${zorvan_package}/linux/zorvan-configuration.desktop
    ${zorvan_package}/linux/zorvan-client.service
    ${zorvan_package}/linux/zorvan-client.timer
    DESTINATION .)
  install(FILES
    ${zorvan_package}/icons/Zorvan-Server.png
    ${zorvan_package}/icons/Zorvan-Configuration.png
    DESTINATION icons)
  set(zorvan_platform linux-x86_64)
  set(CPACK_GENERATOR TGZ)
endif()

set(CPACK_PACKAGE_NAME Zorvan)
set(CPACK_PACKAGE_VENDOR "the Zorvan developers")
set(CPACK_PACKAGE_VERSION ${ZORVAN_VERSION})
set(CPACK_PACKAGE_FILE_NAME Zorvan-${ZORVAN_VERSION}-${zorvan_platform})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
