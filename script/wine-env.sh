# Sourced by everything that runs the Windows programs under Wine: the project's
# own prefix (build/wineprefix unless WINEPREFIX names another), Wine's own
# messages off, and no Mono or Gecko installers (the programs need neither).
wine_env_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${WINEPREFIX:-$wine_env_root/build/wineprefix}"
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
