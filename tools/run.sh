#!/usr/bin/env bash
# Installs what is needed, builds, lays out the program folder (build/program)
# with its seed database and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAZ_TESTS=OFF -DRAZ_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/program/razuzaza "$@"
