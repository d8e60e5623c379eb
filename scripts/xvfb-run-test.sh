#!/usr/bin/env bash
# Runs a window test program on its own virtual display with Mesa's software renderer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe ORV3_REQUIRE_DISPLAY=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-window.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
