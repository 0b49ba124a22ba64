@echo off
rem Runs on each computer of the room from its scheduled task: the scanner,
rem then its result.zrx copied to the operator's inbox share as
rem result<this computer's number>.zrx, under a temporary name first and
rem renamed when complete, so the operator's computer never reads half a file.
rem Edit the two settings once on each computer: its number, and the inbox.
set NUMBER=1
set INBOX=\\OPERATOR\inbox
"%~dp0Zorvan-Client.exe" start
if not exist "%~dp0result.zrx" exit /b 1
rem (copy keeps the file's time; each step is checked by its errorlevel)
copy /y "%~dp0result.zrx" "%INBOX%\result%NUMBER%.zrx.part" >nul
if errorlevel 1 exit /b 1
move /y "%INBOX%\result%NUMBER%.zrx.part" "%INBOX%\result%NUMBER%.zrx" >nul
if errorlevel 1 exit /b 1
