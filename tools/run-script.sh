#!/usr/bin/env bash
# Runs one headless script on the bundled content with a fresh data folder.
# usage: run-script.sh GAME_BINARY SCRIPT DATA_DIR [extra game options]
# Paths must be absolute (the script runs the game from the shots folder).
# A line "restart" ends the game there and starts it again on the same data
# folder, so a script can check what survives a quit.
set -euo pipefail
game=$1 script=$2 data=$3
shift 3
rm -rf "$data"
mkdir -p "$data"
# A script may name its options on a first line "# options: --lang zh".
opts=$(sed -n '1s/^# options: //p' "$script")
# Frames saved by "shot" land in the repo's test output (not committed).
shots="${SHOT_DIR:-$(pwd)/test-output}"
mkdir -p "$shots"
cd "$shots"
if ! grep -qx 'restart' "$script"; then
    exec "$game" --headless --data "$data" --script "$script" $opts "$@"
fi

# One run per part; the census of the whole script is the union of the parts'.
args=("$@") census=""
for ((i = 0; i < ${#args[@]}; i++)); do
    if [[ ${args[i]} == --census ]]; then census=${args[i + 1]}; args[i + 1]="$data/census.part"; fi
done
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
awk -v dir="$parts" 'BEGIN { n = 1 } /^restart$/ { n++; next } { print > (dir "/" sprintf("%03d", n) ".txt") }' "$script"
[[ -n $census ]] && : >"$census"
for part in "$parts"/*.txt; do
    echo "--- run $(basename "$part" .txt) of $(basename "$script")"
    "$game" --headless --data "$data" --script "$part" $opts "${args[@]}"
    if [[ -n $census ]]; then sort -u "$census" "$data/census.part" -o "$census"; fi
done
