@echo off
rem Gathers the room's findings files into this folder as result1.zrx ...
rem resultN.zrx, each with the time its scan ran. Edit the two settings once:
rem the room's computer count in place of 12, and where computer number {N}
rem (or {NN} for 01, {NNN} for 001) keeps its result.zrx: a share of each
rem computer, or the inbox share the computers push into. The window stays
rem open so the list of computers not collected can be read.
set COUNT=12
set SOURCE=\\PC{NN}\Zorvan\result.zrx
"%~dp0Zorvan-Collect.exe" %COUNT% "%SOURCE%"
pause
