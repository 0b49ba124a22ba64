# Sourced by everything that runs the Windows programs under Wine: the project's
# own prefix for the programs' processor, Wine's own messages off, and no Mono
# or Gecko installers (the programs need neither). The x64 programs run in
# build/wineprefix (or the WINEPREFIX given); with ZORVAN_WINE_ARCH=x86 the
# 32-bit programs run in build/wineprefix32, a 32-bit prefix like the 32-bit
# Windows they are made for.
wine_env_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ZORVAN_WINEPREFIX_X64="${ZORVAN_WINEPREFIX_X64:-${WINEPREFIX:-$wine_env_root/build/wineprefix}}"
export ZORVAN_WINEPREFIX_X86="${ZORVAN_WINEPREFIX_X86:-$wine_env_root/build/wineprefix32}"
if [ "${ZORVAN_WINE_ARCH:-x64}" = x86 ]; then
  export WINEPREFIX="$ZORVAN_WINEPREFIX_X86" WINEARCH=win32
else
  export WINEPREFIX="$ZORVAN_WINEPREFIX_X64"
  unset WINEARCH
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# Creates the prefix when it is not there, with the crash dialog off so that a
# crashing test fails at once instead of waiting for a click.
ensure_wine_prefix() {
  [ -d "$WINEPREFIX" ] && return 0
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
}

# start_wine_server [SECONDS]: the prefix's server and Wine's own services,
# kept SECONDS after the last program ends (for good without SECONDS), so that
# not every program pays their start-up. Both are detached from any pipe: a
# service that inherits ctest's output pipe would keep test discovery waiting.
start_wine_server() {
  ensure_wine_prefix
  wineserver "-p${1:-}" </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}
