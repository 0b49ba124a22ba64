@echo off
rem Opens the viewer on the room. The number after the program's name is the
rem room's computer count: put your room's count in place of 12.
start "" "%~dp0Zorvan-Server.exe" 12
