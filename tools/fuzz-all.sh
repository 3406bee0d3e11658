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
names=()
for bin in "$build"/fuzz_*; do
    [ -x "$bin" ] || continue
    name=$(basename "$bin")
    name=${name#fuzz_}
    rm -rf "$out/$name/artifacts" "$out/$name.status"
    (
        nice -n 10 tools/run-fuzz.sh "$bin" "$seconds" "$out/$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
            -ignore_ooms=1 > "$out/$name.log" 2>&1
        echo $? > "$out/$name.status"
    ) &
    names+=("$name")
done
wait
failed=0
printf '%-20s %-8s %14s %8s %8s %6s\n' fuzzer result executions cov ft slow
for name in "${names[@]}"; do
    status=$(cat "$out/$name.status" 2>/dev/null || echo 1)
    # Slow inputs are kept too (slow-unit-*) but are not faults.
    found=$(find "$out/$name/artifacts" -type f -not -name 'slow-unit-*' 2>/dev/null | wc -l)
    slow=$(find "$out/$name/artifacts" -type f -name 'slow-unit-*' 2>/dev/null | wc -l)
    if [ "$status" -eq 0 ] && [ "$found" -eq 0 ]; then result=clean; else result=FOUND; failed=1; fi
    log="$out/$name.log"
    last=$(grep -E '^#[0-9]+' "$log" | tail -1)
    execs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$last")
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    printf '%-20s %-8s %14s %8s %8s %6s\n' "$name" "$result" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$slow"
    if [ "$result" = FOUND ]; then echo "  see $log and $out/$name/artifacts/"; fi
done
exit $failed
