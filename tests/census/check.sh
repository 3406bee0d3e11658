#!/usr/bin/env bash
# Compares the component types that the scripted runs awoke with every registered
# type. A registered type must be awoken by some run, or be listed in
# allowlist.txt (with the reason nothing in this build opens it), or be listed in
# unplaced.txt (types no chapter places yet). unplaced.txt can only shrink: a
# listed type that a run now awakes must be taken off it.
#
#   tests/census/check.sh GAME_BINARY CENSUS_DIR [--update]
#
# CENSUS_DIR holds one file per run (script.<name>.txt, script.<name>.<lang>.txt,
# desktop.<name>.txt), as
# written by `game --census FILE`; every script of tests/scripts/ must have one.
# --update rewrites unplaced.txt to what is unplaced now.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
game=$1 dir=$2 update=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

names() { sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$1" | awk '{print $1}' | sort -u; }

"$game" --list-components | sort -u >"$tmp/registered"
missing=0
: >"$tmp/awoken.all"
for s in "$repo"/tests/scripts/*.txt; do
    # One census per run: script.<name>.txt, or script.<name>.<language>.txt for
    # a script that runs once per language.
    n=$(basename "$s" .txt)
    found=0
    for f in "$dir/script.$n.txt" "$dir/script.$n".*.txt; do
        [[ -f $f ]] || continue
        cat "$f" >>"$tmp/awoken.all"
        found=1
    done
    if [[ $found -eq 0 ]]; then
        echo "census: no census of $(basename "$s") in $dir (run the scripts first)"
        missing=1
    fi
done
# Desktop runs are skipped where no X server starts; count them when they ran.
for f in "$dir"/desktop.*.txt; do [[ -f $f ]] && cat "$f" >>"$tmp/awoken.all"; done
[[ $missing -eq 0 ]] || exit 1
sort -u "$tmp/awoken.all" >"$tmp/awoken"
names "$here/allowlist.txt" >"$tmp/allow"
names "$here/unplaced.txt" >"$tmp/unplaced"

comm -23 "$tmp/registered" "$tmp/awoken" | comm -23 - "$tmp/allow" >"$tmp/never"
echo "census: $(wc -l <"$tmp/registered") registered types, $(wc -l <"$tmp/awoken") awoken," \
     "$(wc -l <"$tmp/allow") allowed unplaced, $(wc -l <"$tmp/never") still unplaced"

if [[ $update == --update ]]; then
    {
        echo "# Registered component types that no scripted run awakes yet and that"
        echo "# allowlist.txt does not exempt. Each chapter that places one removes it."
        cat "$tmp/never"
    } >"$here/unplaced.txt"
    echo "census: unplaced.txt rewritten"
    exit 0
fi

fail=0
report() {  # title, file
    if [[ -s $2 ]]; then
        echo "census: $1:"
        sed 's/^/  /' "$2"
        fail=1
    fi
}
comm -23 "$tmp/never" "$tmp/unplaced" >"$tmp/new"
report "newly never awoken (place them in a chapter, or list them with a reason)" "$tmp/new"
comm -12 "$tmp/unplaced" "$tmp/awoken" >"$tmp/placed"
report "now awoken: take them off tests/census/unplaced.txt" "$tmp/placed"
comm -12 "$tmp/allow" "$tmp/awoken" >"$tmp/allowedAwoken"
report "awoken although allowlist.txt says nothing opens them" "$tmp/allowedAwoken"
cat "$tmp/allow" "$tmp/unplaced" | sort -u | comm -23 - "$tmp/registered" >"$tmp/stale"
report "listed but not registered" "$tmp/stale"
comm -12 "$tmp/allow" "$tmp/unplaced" >"$tmp/both"
report "in both allowlist.txt and unplaced.txt" "$tmp/both"
exit $fail
