#!/usr/bin/env bash
# The real desktop game in a virtual X display: the home screen's start button and
# the office door's button are clicked with real mouse events, and screenshots of
# home, office and the first chapter-4 scene view go to test-output/.
#
#   tests/desktop/main_road_desktop.sh GAME_BINARY [OUT_DIR]
#
# Exit 0 when the clicks led into chapter 4; 77 (skipped) when no X server can be
# started here; 1 otherwise.
set -uo pipefail
GAME=$(realpath "$1")
OUT=$(realpath -m "${2:-test-output}")
SKIP=77

for tool in xvfb-run Xvfb xdotool import; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed, no desktop run"
        exit $SKIP
    fi
done
mkdir -p "$OUT"
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
LOG="$OUT/desktop_main_road.log"
ERR="$OUT/desktop_xvfb.err"
: >"$LOG"
export GAME DATA OUT LOG GAME_CENSUS=${GAME_CENSUS:-}

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    set -u
    # No sound card here: the game runs silent.
    "$GAME" --data "$DATA" --lang en ${GAME_CENSUS:+--census "$GAME_CENSUS"} >"$LOG" 2>&1 &
    PID=$!
    WID=""
    for _ in $(seq 1 150); do
        WID=$(xdotool search --onlyvisible --name "." 2>/dev/null | head -n1 || true)
        [[ -n $WID ]] && break
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $WID ]]; then
        echo "FAIL: no game window appeared; log: $LOG" >&2
        kill "$PID" 2>/dev/null; wait "$PID" 2>/dev/null
        exit 1
    fi
    # Window pixels from the top-left of the 1280x720 window.
    click() { xdotool mousemove --window "$WID" "$1" "$2" click 1; echo "clicked $1 $2 ($3)"; }
    waitfor() {  # a log line, at most $2 seconds
        for _ in $(seq 1 $(( $2 * 10 ))); do grep -q "$1" "$LOG" && return 0; sleep 0.1; done
        echo "FAIL: no \"$1\" in the log within $2 s" >&2; return 1
    }
    ok=0
    sleep 4
    import -window root "$OUT/desktop_home.png"
    click 640 662 "home: start"
    waitfor "防沉迷验证通过" 10 || ok=1
    waitfor "^office$" 10 || ok=1
    sleep 2
    import -window root "$OUT/desktop_office.png"
    click 640 610 "office: the door"
    waitfor "game4/scene/scene1" 15 || ok=1
    sleep 3
    import -window root "$OUT/desktop_chapter4.png"
    if ! kill -0 "$PID" 2>/dev/null; then
        wait "$PID"; echo "FAIL: the game exited early (status $?); log: $LOG" >&2
        exit 1
    fi
    kill "$PID"; wait "$PID" 2>/dev/null
    exit $ok
' 2>"$ERR"
status=$?
cat "$ERR" >&2
if [[ $status -ne 0 ]] && grep -qi "cannot open display\|xvfb-run: error\|Xvfb failed\|server error" "$ERR" "$LOG" 2>/dev/null; then
    echo "SKIP: no X server could start"
    exit $SKIP
fi
[[ $status -ne 0 ]] && exit $status

# The offscreen renderer draws the same home screen as the window.
DATA2=$(mktemp -d)
SCRIPT="$DATA2/home.txt"
printf 'wait 4\nshot %s\n' "$OUT/headless_home.png" >"$SCRIPT"
"$GAME" --headless --data "$DATA2" --lang en --script "$SCRIPT" >>"$LOG" 2>&1 || { echo "FAIL: headless home frame"; rm -rf "$DATA2"; exit 1; }
rm -rf "$DATA2"
rmse=$(compare -metric RMSE "$OUT/desktop_home.png" "$OUT/headless_home.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
echo "window against offscreen home frame: normalised RMSE $rmse"
if ! awk -v r="$rmse" 'BEGIN { exit !(r != "" && r < 0.03) }'; then
    echo "FAIL: the window and the offscreen frame differ (RMSE $rmse)"
    exit 1
fi
# The window's renderer is chosen after its first frame, and the log names it.
if ! grep -q "^desktop: \(software\|accelerated\) renderer" "$LOG"; then
    echo "FAIL: the log names no renderer for the window; log: $LOG"
    exit 1
fi
echo "screenshots in $OUT: desktop_home.png desktop_office.png desktop_chapter4.png headless_home.png"
exit 0
