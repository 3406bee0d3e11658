#!/usr/bin/env bash
# Starts the desktop game in a virtual X display, clicks at a window point and
# saves a screenshot of the display.
#
#   tools/xvfb-click-test.sh GAME DATA_DIR OUT.png [X Y]... [-- GAME_ARGS...]
#
# GAME      the game binary (e.g. build/asan/game)
# DATA_DIR  its --data folder (created; a fresh folder gives a fresh start)
# OUT.png   screenshot after the last click (OUT.before.png is taken before the first)
# X Y       window pixels from the top-left of the 1280x720 window; several pairs
#           click in turn
# Environment: WAIT_START (s, default 4) before the first click, WAIT_CLICK (s,
# default 1.5) after each click, GEOMETRY (default 1280x720x24), WINDOW_NAME
# (title pattern of the game window, default any), RESIZE (WxH: resize the window
# first, to check the letterboxed scaling; clicks stay in window pixels).
# Exit status: 0 when the game was still running at the end and the screenshot was
# written; 1 when the game exited early or no window appeared; 2 on bad arguments.
set -euo pipefail

if [[ $# -lt 3 ]]; then
    sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
GAME=$(realpath "$1")
DATA=$2
OUT=$3
shift 3
CLICKS=()
while [[ $# -ge 2 && $1 != -- ]]; do
    CLICKS+=("$1 $2")
    shift 2
done
[[ ${1:-} == -- ]] && shift
GAME_ARGS=("$@")
mkdir -p "$DATA" "$(dirname "$OUT")"
OUT=$(realpath "$OUT")

for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

export WINDOW_NAME=${WINDOW_NAME:-.} RESIZE=${RESIZE:-}
export GAME DATA OUT WAIT_START=${WAIT_START:-4} WAIT_CLICK=${WAIT_CLICK:-1.5}
export CLICK_LIST
CLICK_LIST=$(printf '%s\n' "${CLICKS[@]+"${CLICKS[@]}"}")
export GAME_ARGS_Q
GAME_ARGS_Q=$(printf '%q ' "${GAME_ARGS[@]+"${GAME_ARGS[@]}"}")

xvfb-run -a -s "-screen 0 ${GEOMETRY:-1280x720x24}" bash -c '
    set -u
    LOG="${OUT%.png}.log"
    # No sound card here: the game runs silent.
    eval "\"$GAME\" --data \"$DATA\" $GAME_ARGS_Q" >"$LOG" 2>&1 &
    PID=$!
    WID=""
    for _ in $(seq 1 100); do
        WID=$(xdotool search --pid "$PID" 2>/dev/null | head -n1 || true)
        # Without a window manager the PID property may be missing: take the
        # visible window by title (the game is the only client of this display).
        [[ -z $WID ]] && WID=$(xdotool search --onlyvisible --name "$WINDOW_NAME" 2>/dev/null | head -n1 || true)
        [[ -n $WID ]] && break
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $WID ]]; then
        echo "no game window appeared; log: $LOG" >&2
        kill "$PID" 2>/dev/null; wait "$PID" 2>/dev/null
        exit 1
    fi
    if [[ -n $RESIZE ]]; then
        xdotool windowsize --sync "$WID" "${RESIZE%x*}" "${RESIZE#*x}" 2>/dev/null || xdotool windowsize "$WID" "${RESIZE%x*}" "${RESIZE#*x}"
    fi
    sleep "$WAIT_START"
    import -window root "${OUT%.png}.before.png"
    while read -r X Y; do
        [[ -z ${X:-} ]] && continue
        xdotool mousemove --window "$WID" "$X" "$Y" click 1
        echo "clicked $X $Y"
        sleep "$WAIT_CLICK"
    done <<<"$CLICK_LIST"
    import -window root "$OUT"
    if ! kill -0 "$PID" 2>/dev/null; then
        wait "$PID"; echo "the game exited early (status $?); log: $LOG" >&2
        exit 1
    fi
    kill "$PID"; wait "$PID" 2>/dev/null
    echo "screenshot: $OUT"
'
