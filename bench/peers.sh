#!/usr/bin/env bash
# This game beside Godot 3 and LOVE 11 on the same workloads, run in turn under
# one Xvfb server and printed as medians and ratios (this / best peer):
#
#   bench/peers.sh [BUILD_DIR] [-- run.py options: --rounds N --idle-rounds N --idle-seconds S]
#
# BUILD_DIR is a Release build (build/release by default) with game, bench_engine
# and bench_draw_frame. The peers' Debian packages are installed here on first use
# (as root or through sudo); make test never runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=$(realpath "${1:-build/release}")
shift $(( $# >= 1 ? 1 : 0 ))
[[ ${1:-} == -- ]] && shift

need=()
for p in godot3 godot3-runner godot3-server love xvfb; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
for exe in game bench_engine bench_draw_frame; do
    [ -x "$BUILD/$exe" ] || { echo "$BUILD/$exe is missing: build $BUILD first"; exit 1; }
done
# The same font for every program, the one the game picks for its three languages.
FONT=$(fc-match -f '%{file}' ':lang=zh-cn')

exec xvfb-run -a -s "-screen 0 1280x720x24" python3 bench/peers/run.py \
    --game "$BUILD/game" --bench-engine "$BUILD/bench_engine" --bench-draw "$BUILD/bench_draw_frame" \
    --font "$FONT" "$@"
