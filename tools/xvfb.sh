# Sourced by the scripts that need a display: starts a headless X server on
# a free display number (the server picks it), then a small window manager;
# stop_display ends both (call it from the script's exit trap).
#   start_display WIDTHxHEIGHT
start_display() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  RAZ_XVFB_PID=$!
  local number
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=:$number
  openbox >/dev/null 2>&1 &
  RAZ_WM_PID=$!
  sleep 0.5
}

stop_display() {
  kill "${RAZ_WM_PID:-}" "${RAZ_XVFB_PID:-}" 2>/dev/null || true
}
