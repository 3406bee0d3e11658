#!/usr/bin/env bash
# CPU of the real window loop on a still screen: the game runs under Xvfb for
# SECONDS (default 10) on the home screen and on chapter 4's first scene view,
# and the share of one core its process used is read from /proc.
#
#   bench/idle_window.sh [GAME_BINARY] [SECONDS] [-- extra game options]
#
# A Release build is what phones run: build/release/game by default.
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=$(realpath "${1:-build/release/game}")
SECS=${2:-10}
shift $(( $# >= 2 ? 2 : $# ))
[[ ${1:-} == -- ]] && shift
EXTRA=("$@")
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (tools/setup.sh installs it)"; exit 1; }
HZ=$(getconf CLK_TCK)

measure() {  # label, game options...
    local label=$1; shift
    local data; data=$(mktemp -d)
    xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
        "$0" --data "$1" "${@:3}" >"$1/log" 2>&1 &
        pid=$!
        sleep 4   # start, music timer, the start button'"'"'s move and the HUD strips settle
        t0=$(awk "{print \$14+\$15}" /proc/$pid/stat)
        sleep "$2"
        t1=$(awk "{print \$14+\$15}" /proc/$pid/stat)
        rss=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
        kill $pid; wait $pid 2>/dev/null
        echo "$t0 $t1 $rss $(grep -m1 "desktop: .*renderer" "$1/log" || true)"
    ' "$GAME" "$data" "$SECS" "$@" "${EXTRA[@]}" >"$data/out"
    read -r t0 t1 rss renderer <"$data/out"
    awk -v a="$t0" -v b="$t1" -v s="$SECS" -v hz="$HZ" -v l="$label" -v m="$rss" -v r="$renderer" \
        'BEGIN { printf "%-28s %6.2f %% of one core   peak RSS %6.1f MiB   %s\n", l, 100*(b-a)/hz/s, m/1024, r }'
    rm -rf "$data"
}

measure "home screen, still" --lang en
measure "chapter 4 scene view, still" --lang en --scene gameScene
