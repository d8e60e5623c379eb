#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and UBSan, builds the
# program, the benchmarks, the whole client road and the physical league check optimised (Release),
# both with warnings as errors, then runs the tests, the road and the league check last.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
# lld links the many test programs far faster than the default linker; line tables (-g1) are
# all the sanitizers' stack traces need. Without a compiler cache the sanitizer build parses the
# standard and engine headers most files include once a target (about a fifth of each file's
# compile); the optimised build does not, where gcc 12 then warns falsely of string copies.
link=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DORV3_SANITIZE=ON -DORV3_WERROR=ON -DORV3_TESTS=ON -DORV3_BENCH=OFF -DORV3_PCH=ON "${link[@]}" >/dev/null
cmake --build "$build"
release="$root/build/release-check"
cmake -S "$root" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORV3_WERROR=ON \
      -DORV3_TESTS=OFF -DORV3_BENCH=ON -DORV3_LEAGUE=ON "${link[@]}" >/dev/null
cmake --build "$release"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
# The failures' own messages once more, last, where a short view of the output sees them.
failures() {
    grep -h -A6 -E ': Failure$' Testing/Temporary/LastTest.log | cut -c1-300 | tail -n 40 || true
    exit 1
}
ctest --output-on-failure -j "$(nproc)" -LE kill "$@" || failures
# The whole client road of the optimised program, beside the program killed at its kill points,
# which keeps real time (a few at a time, on a quieter machine) and mostly waits.
(cd "$release" && ctest --output-on-failure -j 2 -L whole >whole.log 2>&1) &
whole=$!
killed=0
ctest --output-on-failure -j 5 -L kill "$@" || killed=1
status=0
wait "$whole" || status=$?
cat "$release/whole.log"
[ "$killed" = 0 ] || failures
[ "$status" = 0 ] || exit "$status"
cd "$release"
# Two leagues of 200 whole physical matches in shards side by side, then their lines.
ctest --output-on-failure -j "$(nproc)" -L league
cat physical-league/line-1.txt physical-league/line-2.txt
