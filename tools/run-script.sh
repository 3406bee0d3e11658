#!/usr/bin/env bash
# Runs one headless script on the bundled content with a fresh data folder.
# usage: run-script.sh GAME_BINARY SCRIPT DATA_DIR [extra game options]
# Paths must be absolute (the script runs the game from the shots folder).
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
exec "$game" --headless --data "$data" --script "$script" $opts "$@"
