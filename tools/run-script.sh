#!/usr/bin/env bash
# Runs one headless script on the bundled content with a fresh data folder.
# usage: run-script.sh GAME_BINARY SCRIPT DATA_DIR [extra game options]
# Paths must be absolute (the script runs the game from the shots folder).
# A line "restart" ends the game there and starts a new process on the same data
# folder, so a script can check what survives a quit (statics included);
# "restart SCENE" starts the new process at that scene.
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
if ! grep -Eq '^restart( [^ ]+)?$' "$script"; then
    exec "$game" --headless --data "$data" --script "$script" $opts "$@"
fi

# One run per part; the census of the whole script is the union of the parts'.
args=("$@") census=""
for ((i = 0; i < ${#args[@]}; i++)); do
    if [[ ${args[i]} == --census ]]; then census=${args[i + 1]}; args[i + 1]="$data/census.part"; fi
done
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
# Part N's first scene, if its restart line names one, goes to N.scene.
awk -v dir="$parts" '
    BEGIN { n = 1; printf "" > (dir "/001.txt") }
    /^restart( [^ ]+)?$/ {
        n++
        part = dir "/" sprintf("%03d", n)
        printf "" > (part ".txt")
        if (NF > 1) print $2 > (part ".scene")
        next
    }
    { print > (dir "/" sprintf("%03d", n) ".txt") }' "$script"
[[ -n $census ]] && : >"$census"
for part in "$parts"/*.txt; do
    echo "--- run $(basename "$part" .txt) of $(basename "$script")"
    first=()
    if [[ -f ${part%.txt}.scene ]]; then first=(--scene "$(cat "${part%.txt}.scene")"); fi
    # The scene goes last: a later --scene wins over the script's own options.
    "$game" --headless --data "$data" --script "$part" $opts "${args[@]}" "${first[@]}"
    if [[ -n $census ]]; then sort -u "$census" "$data/census.part" -o "$census"; fi
done
