#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: once as built, once
# with AddressSanitizer and UndefinedBehaviorSanitizer.  Starts its own
# headless X server (and a small window manager) for the window tests.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh

JOBS=$(nproc)
export LANG=C.UTF-8

if [ -z "${RAZ_TEST_DISPLAY_UP:-}" ]; then
  display=:$(( 90 + RANDOM % 400 ))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill $xvfb_pid $wm_pid 2>/dev/null || true' EXIT
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  wm_pid=$!
fi

run_pass() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
  (cd "$dir" && ctest --output-on-failure -j"$JOBS")
}

run_pass build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${RAZ_SKIP_SANITIZE:-}" != 1 ]; then
  # GTK and fontconfig keep caches for the life of the process; leaks are not
  # what this pass looks for.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_pass build-asan -DCMAKE_BUILD_TYPE=Debug -DRAZ_SANITIZE=ON -DRAZ_BENCH=OFF
fi
