#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build at once (niced) for SECONDS each, then prints
# per fuzzer its executions and final coverage, and fails when any found a fault.
# Each runs in libFuzzer's fork mode, so a fault found early is kept (under
# WORK/NAME/artifacts/) and the run goes on to the end.
# usage: fuzz-all.sh BUILD_DIR SECONDS   (from the repository root)
set -uo pipefail
build=$1 seconds=$2
out="$build/fuzz-long"
mkdir -p "$out"
pids=()
names=()
for bin in "$build"/fuzz_*; do
    [ -x "$bin" ] || continue
    name=$(basename "$bin")
    name=${name#fuzz_}
    rm -rf "$out/$name/artifacts"
    nice -n 10 tools/run-fuzz.sh "$bin" "$seconds" "$out/$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
        -ignore_ooms=1 > "$out/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
failed=0
printf '%-20s %-8s %14s %8s %8s\n' fuzzer result executions cov ft
for i in "${!pids[@]}"; do
    name=${names[$i]}
    wait "${pids[$i]}"
    status=$?
    found=$(find "$out/$name/artifacts" -type f 2>/dev/null | wc -l)
    if [ "$status" -eq 0 ] && [ "$found" -eq 0 ]; then result=clean; else result=FOUND; failed=1; fi
    log="$out/$name.log"
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    execs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$last")
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    printf '%-20s %-8s %14s %8s %8s\n' "$name" "$result" "${execs:-?}" "${cov:-?}" "${ft:-?}"
    if [ "$result" = FOUND ]; then echo "  see $log and $out/$name/artifacts/"; fi
done
exit $failed
