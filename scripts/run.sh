#!/usr/bin/env bash
# Installs what is missing, builds optimised and runs orv3 on its defaults.
# Extra arguments go to orv3 (e.g. scripts/run.sh --log - --seconds 30, or --window).
# scripts/run.sh --versus: orv3-server and two orv3 programs play a network ranking battle
# (scripts/versus.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV3_TESTS=OFF -DORV3_BENCH=ON >/dev/null
if [ "$#" -eq 1 ] && [ "$1" = "--versus" ]; then
  cmake --build "$build" --target orv3 orv3-server
  exec "$root/scripts/versus.sh" "$build"
fi
targets=(orv3)
for arg in "$@"; do
  if [ "$arg" = "--window" ]; then targets+=(orv3_window); fi
done
cmake --build "$build" --target "${targets[@]}"
exec "$build/orv3" "$@"
