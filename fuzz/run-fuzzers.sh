#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target for a bounded time on a copy of its seed
# corpus (the seeds in the repository are never changed). Fails on any crash, sanitizer
# report, hang or broken property; the input that did it is kept in build/fuzz/artifacts/.
#
#   fuzz/run-fuzzers.sh [seconds per target]      default 60, or FUZZ_SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FUZZ_SECONDS:-60}}"
case "$seconds" in
  '' | *[!0-9]*) echo "usage: $0 [seconds per target]" >&2; exit 2 ;;
esac

. scripts/require-packages.sh
require_packages "${FUZZ_PACKAGES[@]}"

cmake --preset fuzz
cmake --build --preset fuzz

build=build/fuzz
artifacts="$build/artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"

# target, its seed corpus, the longest input it is given
targets=(
  "number_text_fuzzer fuzz/corpus/number_text 6000"
  "handler_fuzzer fuzz/corpus/handler 8192"
  "profile_fuzzer fuzz/corpus/profile 4096"
  "chain_fuzzer fuzz/corpus/chain 4096"
  "cutting_fuzzer fuzz/corpus/cutting 64"
)

failed=0
for entry in "${targets[@]}"; do
  read -r target seeds max_len <<<"$entry"
  corpus="$work/$target-corpus"
  log="$build/$target.log"
  mkdir -p "$corpus"
  cp -R "$seeds/." "$corpus/"
  echo "== $target: ${seconds} s on $(ls "$seeds" | wc -l) seeds"
  status=0
  ASAN_OPTIONS="abort_on_error=1:detect_leaks=1" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz/$target" "$corpus" \
      -dict=fuzz/number.dict \
      -max_total_time="$seconds" \
      -max_len="$max_len" \
      -timeout=10 \
      -rss_limit_mb=2048 \
      -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target-" \
      >"$log" 2>&1 || status=$?
  # libFuzzer's closing lines: the number of runs and the executions it counted.
  grep -E '^Done [0-9]+ runs|^stat::number_of_executed_units|^stat::average_exec_per_sec|^stat::peak_rss_mb' "$log" || true
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "!! $target failed (exit $status); log: $log" >&2
    grep -E -A 40 'PROPERTY BROKEN|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error|==[0-9]+==' "$log" | head -80 >&2 || tail -40 "$log" >&2
    ls -1 "$artifacts" | sed "s#^#   kept: $artifacts/#" >&2
  fi
done
exit "$failed"
