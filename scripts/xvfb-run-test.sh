#!/usr/bin/env bash
# Runs a window test program on its own virtual display with Mesa's software renderer.
# Xvfb picks a free display number itself (-displayfd): xvfb-run -a races when many tests
# start at once, and the loser fails without a word.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# llvmpipe draws on the calling thread: its worker threads, still ending at exit, can crash
# LeakSanitizer's tracer ("Tracer caught signal 11") after a test has passed.
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=0 ORV3_REQUIRE_DISPLAY=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-window.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkfifo "$dir/fd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/fd" >"$dir/log" 2>&1 &
server=$!
if ! read -r -t 30 number <"$dir/fd"; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
export DISPLAY=":$number"
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
