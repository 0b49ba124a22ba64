@echo off
rem Запускается заданием планировщика на каждом компьютере класса: сканер,
rem затем его result.zrx копируется в ящик на компьютере оператора как
rem result<номер этого компьютера>.zrx — сначала под временным именем, затем
rem переименовывается, так что половины файла в ящике не бывает (copy
rem сохраняет время файла). Один раз впишите ниже номер этого компьютера и
rem ящик; каждый шаг проверяется по errorlevel.
set NUMBER=1
set INBOX=\\OPERATOR\inbox
"%~dp0Zorvan-Client.exe" start
if not exist "%~dp0result.zrx" exit /b 1
copy /y "%~dp0result.zrx" "%INBOX%\result%NUMBER%.zrx.part" >nul
if errorlevel 1 exit /b 1
move /y "%INBOX%\result%NUMBER%.zrx.part" "%INBOX%\result%NUMBER%.zrx" >nul
if errorlevel 1 exit /b 1
