#!/usr/bin/env bash
# Runs one fuzzer for a number of seconds on its seed corpus: the seeds committed
# under fuzz/corpus/NAME plus what the bundled content and the last test run
# (build/asan) give for that input. New inputs and any crash stay in WORK_DIR.
# usage: run-fuzz.sh FUZZER_BINARY SECONDS WORK_DIR [libFuzzer options]
# Run from the repository root.
set -euo pipefail
bin=$1 seconds=$2 work=$3
shift 3
name=$(basename "$bin")
name=${name#fuzz_}
seeds="$work/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$work/corpus" "$work/artifacts"
[ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$seeds/"
# Copies files found under the given roots into the seeds, flattening their paths.
add() {
    local pattern=$1
    shift
    find "$@" -type f -name "$pattern" 2>/dev/null | while read -r f; do
        cp "$f" "$seeds/$(echo "${f#./}" | tr '/' '_')"
    done
}
case $name in
    template) find content -name '*.json' -not -path 'content/scenes/*' -not -path 'content/Data/*' \
                  -not -name settings.json | while read -r f; do cp "$f" "$seeds/$(echo "$f" | tr '/' '_')"; done ;;
    scene) add '*.json' content/scenes ;;
    text_tables) add '*.json' content/Data ;;
    prefs) add prefs.json build/asan/script-data ;;
    save_package) add save.dat build/asan/script-data ;;
    script) for f in tests/scripts/*.txt; do head -n 12 "$f" > "$seeds/$(basename "$f")"; done ;;
esac
# Leaks of the system libraries are known; ours are not.
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec "$bin" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" "$seeds"
