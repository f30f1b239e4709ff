#!/usr/bin/env bash
# Takes the README's picture of the main window (docs/main-window.png) from
# the real program: built as usual, started in a scratch program folder on a
# headless X server with a small window manager, photographed, stopped.
# Re-runnable; it touches nothing but the picture.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-4}" --target razuzaza >/dev/null

out=docs/main-window.png
scratch=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# A program folder of its own: the seed database and a settings file that
# shows the status bar and the toolbar with text and icons.
cp -r build/seed/. "$scratch/"
cp build/program/razuzaza "$scratch/"
mkdir -p "$scratch/home"
printf 'autobackupdb=0\nsysstartup=0\nsystray=0\nhomepage=计划\nlang=44\ntoolbarstyle=1011\nstatusbar=1\nshowtips=0\n' \
  > "$scratch/razuzaza.ini"

display=:$(( 500 + RANDOM % 400 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Unattended: the program's message boxes (no tray here) are answered and
# written to its log instead of being shown.
HOME="$scratch/home" RAZ_HEADLESS_DIALOGS=1 LANG=C.UTF-8 "$scratch/razuzaza" 2>"$scratch/run.log" &
pids+=($!)
for _ in $(seq 100); do grep -qx running "$scratch/run.log" && break; sleep 0.1; done
grep -qx running "$scratch/run.log" || { cat "$scratch/run.log" >&2; exit 1; }
sleep 2

mkdir -p docs
import -window root "$out"
echo "wrote $out"
