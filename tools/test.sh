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
  . tools/xvfb.sh
  trap stop_display EXIT
  start_display 1280x1024
fi

run_pass() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j"$JOBS")
}

# Tests and benchmarks switched on explicitly: tools/run.sh configures the
# same build folder without them, and the cache would keep that.
run_pass build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAZ_TESTS=ON -DRAZ_BENCH=ON
if [ "${RAZ_SKIP_SANITIZE:-}" != 1 ]; then
  # GTK and fontconfig keep caches for the life of the process; leaks are not
  # what this pass looks for.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_pass build-asan -DCMAKE_BUILD_TYPE=Debug -DRAZ_SANITIZE=ON -DRAZ_TESTS=ON -DRAZ_BENCH=OFF
fi
