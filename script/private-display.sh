# Sourced by the scripts that need an X display of their own:
# start_private_display FIRST starts Xvfb on the first free display number from
# FIRST on, with a window manager as every desktop has one (it decides where the
# keyboard goes when a dialog closes), exports DISPLAY and sets
# private_display_pid; the window manager ends with the display.
start_private_display() {
  local number=$1
  while [ -e /tmp/.X11-unix/X$number ] || [ -e /tmp/.X$number-lock ]; do number=$((number + 1)); done
  Xvfb :$number -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
  private_display_pid=$!
  export DISPLAY=:$number
  local tries=0
  until xdpyinfo >/dev/null 2>&1 || [ $tries -ge 50 ]; do sleep 0.1; tries=$((tries + 1)); done
  openbox </dev/null >/dev/null 2>&1 &
}
