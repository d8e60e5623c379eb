#!/usr/bin/env bash
# The versus run: a fresh orv3-server in the week its ranking battle is played against users, with
# a lockstep for two programs, and two orv3 programs, each with its own data folder, seed and
# shipped script (resources/Input/Versus0.input, Versus1.input), that play the network ranking
# battle to its end; then both summaries. The server and the clients take turns frame by frame
# (orv3-server --lockstep), so the same seeds and scripts give the same match.
#   scripts/versus.sh BUILD_DIR [KEEP_DIR]
# BUILD_DIR holds orv3 and orv3-server. Without KEEP_DIR the run's folders are fresh and removed
# at the end; with it they are made there and kept (for tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/versus.sh BUILD_DIR [KEEP_DIR]}
keep=${2:-}
if [ -n "$keep" ]; then
  rm -rf "$keep"
  mkdir -p "$keep"
  dir=$keep
else
  dir=$(mktemp -d "${TMPDIR:-/tmp}/orv3-versus-XXXXXX")
fi
server=""
clients=()
finish() {
  for pid in "${clients[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$server" ]; then
    kill -TERM "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  if [ -z "$keep" ]; then rm -rf "$dir"; fi
}
trap finish EXIT

# Day 7 of the backend's calendar starts the first week against users.
week=$((7 * 86400 + 1000))
"$build/orv3-server" --data "$dir/server" --clock "$week" --lockstep 2 >"$dir/server.out" 2>"$dir/server.log" &
server=$!
for _ in $(seq 200); do
  grep -q "lockstep port" "$dir/server.out" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
first=$(head -n 1 "$dir/server.out" 2>/dev/null || true)
login=$(sed -n 's/^orv3-server ports \([0-9]*\),.*/\1/p' <<<"$first")
step=$(sed -n 's/.*lockstep port \([0-9]*\).*/\1/p' <<<"$first")
if [ -z "$login" ] || [ -z "$step" ]; then
  echo "orv3-server did not start: ${first:-no output}" >&2
  cat "$dir/server.log" >&2
  exit 1
fi

# The two devices: seeds 61 and 62, as the shipped scripts were written for.
for seat in 0 1; do
  "$build/orv3" --server "127.0.0.1:$login" --lockstep "$step" --seat "$seat" --data-dir "$dir/client$seat" \
    --seed $((61 + seat)) --lang en --screen 1280x720 --input "$root/resources/Input/Versus$seat.input" \
    --log "$dir/client$seat.log" >"$dir/client$seat.out" 2>"$dir/client$seat.err" &
  clients+=($!)
done
status=0
for seat in 0 1; do
  wait "${clients[$seat]}" || status=1
done
clients=()
for seat in 0 1; do
  echo "client $seat:"
  cat "$dir/client$seat.out"
  if [ -s "$dir/client$seat.err" ]; then cat "$dir/client$seat.err" >&2; fi
done
exit $status
