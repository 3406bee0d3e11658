#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build at once (niced) for SECONDS each, then prints
# per fuzzer its executions and final coverage, and fails when any found a fault.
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
    nice -n 10 tools/run-fuzz.sh "$bin" "$seconds" "$out/$name" > "$out/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done
failed=0
printf '%-20s %-8s %14s %8s %8s\n' fuzzer result executions cov ft
for i in "${!pids[@]}"; do
    name=${names[$i]}
    if wait "${pids[$i]}"; then result=clean; else result=FOUND; failed=1; fi
    log="$out/$name.log"
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    printf '%-20s %-8s %14s %8s %8s\n' "$name" "$result" "${execs:-?}" "${cov:-?}" "${ft:-?}"
    [ "$result" = FOUND ] && echo "  see $log and $out/$name/artifacts/"
done
exit $failed
