@echo off
rem Makes the census report of the room and opens the page. The number after
rem the program's name is the room's computer count: put your room's count in
rem place of 12. A message from the program stays on screen until a key.
"%~dp0Zorvan-Report.exe" 12 || (pause & exit /b 1)
start "" "%~dp0census.html"
