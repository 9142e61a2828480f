#!/usr/bin/env bash
# The real game in a real window under Xvfb, driven by xdotool as a player's hands would: it opens,
# Kyoko walks, the camera turns, and the window closes cleanly.
# Usage: walk_in_window.sh PATH_TO_TOVRIN PATH_TO_CLOSE_WINDOW
set -euo pipefail
game=$1
close=$2
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display
unset SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null

"$game" --data-dir "$work/data" >"$work/out.log" 2>&1 &
pid=$!
win=""
for _ in $(seq 100); do
    win=$(xdotool search --sync --onlyvisible --name '^Tovrin$' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "no window appeared"; cat "$work/out.log"; exit 1; }
xdotool windowfocus --sync "$win" >/dev/null 2>&1 || true
# Wait until the school is on screen (a slow build can take a while to draw its first frame).
for _ in $(seq 120); do
    import -display "$display" -window root "$work/before.png"
    spread=$(convert "$work/before.png" -colorspace gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' && break
    sleep 0.5
done
sleep 1
import -display "$display" -window root "$work/before.png"

# Walk forward and turn the camera.
xdotool keydown w
sleep 2.5
xdotool mousemove_relative --sync 120 0
sleep 0.5
xdotool keyup w
sleep 0.5
import -display "$display" -window root "$work/after.png"

"$close" "$win"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not close"
    cat "$work/out.log"
    kill "$pid"
    exit 1
fi
wait "$pid" && code=0 || code=$?
cat "$work/out.log"
[ "$code" -eq 0 ] || { echo "the game exited with $code"; exit 1; }
if grep -q "error" "$work/out.log"; then echo "the game logged an error"; exit 1; fi
diff=$(compare -metric AE -fuzz 5% "$work/before.png" "$work/after.png" null: 2>&1 || true)
echo "pixels changed by walking: $diff"
[ "${diff%%.*}" -gt 20000 ] || { echo "walking changed too little of the picture"; exit 1; }
[ -f "$work/data/preferences.json" ] || { echo "the preferences were not saved on closing"; exit 1; }
[ -n "${TOVRIN_SHOTS:-}" ] && cp "$work/before.png" "$work/after.png" "$TOVRIN_SHOTS/" || true
echo "walked, turned and closed"
