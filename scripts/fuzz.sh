#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and fuzzes them for a while.
#   scripts/fuzz.sh [TARGET] [SECONDS]     (every target, 60 s each, by default)
# Targets run side by side, half the processors at once. Each starts from its committed seed
# corpus (fuzz/corpus/NAME, read only) and the inputs found before (build/fuzz/corpus/NAME, where
# new ones go); a crash or a failed check leaves its input in build/fuzz/crashes/NAME.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
seconds=${2:-60}
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
      -DCMAKE_CXX_COMPILER=clang++ -DORV3_FUZZ=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld >/dev/null
names=()
for check in "$root"/fuzz/checks/*.cpp; do
  name=$(basename "$check" .cpp)
  [[ -z "$target" || "$target" == "$name" ]] && names+=("$name")
done
if [[ ${#names[@]} -eq 0 ]]; then
  echo "no fuzz target named '$target'" >&2
  exit 2
fi
cmake --build "$build" --target "${names[@]/#/fuzz_}"

jobs=$(( $(nproc) / 2 ))
(( jobs < 1 )) && jobs=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
  local name=$1
  local corpus="$build/corpus/$name" crashes="$build/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  local dict=()
  [[ -f "$root/fuzz/dict/$name.dict" ]] && dict=(-dict="$root/fuzz/dict/$name.dict")
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$crashes/" "${dict[@]}" "$corpus" "$root/fuzz/corpus/$name" \
      >"$build/$name.log" 2>&1 || true
}
export -f run
export build root seconds
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run {}'

echo
printf '%-22s %10s %10s %8s %s\n' target execs exec/s corpus crashes
failed=0
for name in "${names[@]}"; do
  log="$build/$name.log"
  # The last status line: "#EXECS ... exec/s: RATE ...".
  status=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  execs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$status")
  rate=$(grep -oE 'exec/s: [0-9]+' <<<"$status" | awk '{print $2}' || true)
  kept=$(find "$build/corpus/$name" -type f | wc -l)
  found=$(find "$build/crashes/$name" -type f | wc -l)
  (( found > 0 )) && failed=1
  printf '%-22s %10s %10s %8s %s\n' "$name" "${execs:-?}" "${rate:-?}" "$kept" "$found"
done
if (( failed )); then
  echo
  echo "inputs that broke a target are in $build/crashes/NAME; replay one with $build/fuzz/fuzz_NAME FILE"
  exit 1
fi
