#!/usr/bin/env bash
# Takes the README's pictures from the real program: the main window of a
# new install, which opens on the empty memo pane (docs/main-window.png), the
# memo pane with a few memos (docs/memo-pane.png) and the plan pane with a
# few plans and sub-tasks (docs/plan-pane.png).  Built as usual, started in a
# scratch program folder on a headless X server with a small window manager,
# photographed, stopped.
# Re-runnable; it touches nothing but the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-4}" --target razuzaza plansample memosample >/dev/null

root=$(pwd)
scratch=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

. tools/xvfb.sh
start_display 1024x768
pids+=("$RAZ_XVFB_PID" "$RAZ_WM_PID")
sleep 0.5

# A program folder of its own for each picture: the seed database and a
# settings file that shows the pane named by `home`, the status bar and the
# toolbar with text and icons.  `sample`, a tool of the build, first puts a
# few records into the database.
shoot() {
  local out=$1 home=$2 sample=${3:-} folder
  folder=$(mktemp -d "$scratch/program.XXXX")
  cp -r build/seed/. "$folder/"
  cp build/program/razuzaza "$folder/"
  mkdir -p "$folder/home"
  printf 'autobackupdb=0\nsysstartup=0\nsystray=0\nhomepage=%s\nlang=44\ntoolbarstyle=1011\nstatusbar=1\nshowtips=0\n' \
    "$home" > "$folder/razuzaza.ini"
  if [ -n "$sample" ]; then
    (cd "$folder" && "$root/build/tools/$sample")
  fi

  # Unattended: the program's message boxes (no tray here) are answered and
  # written to its log instead of being shown.
  HOME="$folder/home" RAZ_HEADLESS_DIALOGS=1 LANG=C.UTF-8 "$folder/razuzaza" 2>"$folder/run.log" &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do grep -qx running "$folder/run.log" && break; sleep 0.1; done
  grep -qx running "$folder/run.log" || { cat "$folder/run.log" >&2; exit 1; }
  sleep 2

  mkdir -p docs
  import -window root "$out"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "wrote $out"
}

shoot docs/main-window.png 记事
shoot docs/memo-pane.png 记事 memosample
shoot docs/plan-pane.png 计划 plansample
