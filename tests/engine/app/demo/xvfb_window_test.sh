#!/usr/bin/env bash
# Opens the demo in a real window on a virtual X display, clicks its button twice and presses
# Escape through xdotool, and checks that the clicks and the key arrived and that the loop kept
# 50 frames a second. Then F11, which the display refuses (it runs no window manager): the game
# must go on drawing for the window's real size. Exits 77 (skipped) only when the virtual display cannot be started.
set -uo pipefail

demo="$1"
frames=400  # eight seconds at 50 frames a second

for tool in xvfb-run Xvfb xdotool xauth; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/drive.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
demo="$1"; frames="$2"; work="$3"
touch "$work/display-up"
# SDL loads and unloads the system's X11 and D-Bus libraries, whose leftovers the leak checker
# of a sanitizer build cannot attribute; its other checks stay on.
# The other tests run on SDL's dummy video driver; this one needs the real X display.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_VIDEODRIVER=x11 \
  "$demo" --frames "$frames" >"$work/demo.log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Clatterfall$' | head -n 1)
if [ -z "$wid" ]; then
  echo "no demo window appeared"
  kill "$pid" 2>/dev/null
  wait "$pid"
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The button sits 560 canvas units below the middle of the 1280-unit canvas.
x=$((WIDTH / 2))
y=$((HEIGHT / 2 + 560 * HEIGHT / 1280))
sleep 1
for _ in 1 2; do
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  sleep 0.3
done
xdotool key --window "$wid" Escape
xdotool key --window "$wid" F11
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
echo "$WIDTH x $HEIGHT" >"$work/real-size"
wait "$pid"
echo "$?" >"$work/demo.exit"
INNER
chmod +x "$work/drive.sh"

timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" "$work/drive.sh" "$demo" "$frames" "$work"
status=$?
if [ ! -e "$work/display-up" ]; then
  echo "SKIP: Xvfb could not start a virtual display (xvfb-run exit $status)"
  exit 77
fi
echo "--- demo log"
cat "$work/demo.log" 2>/dev/null
echo "---"

failed=0
check() {
  if ! grep -q "$1" "$work/demo.log"; then
    echo "FAIL: $2"
    failed=1
  fi
}
check "demo: button clicked 2 times" "two clicks on the button should have reached it"
check "demo: back key" "Escape should have reached the game as the back key"
check "ran $frames frames" "the demo should have run its $frames frames and closed"

check "full screen was not granted" "a refused full screen should have been noticed"
real=$(cat "$work/real-size" 2>/dev/null)
drawn=$(sed -n 's/.*drawing for \([0-9]* x [0-9]*\) pixels.*/\1/p' "$work/demo.log" | tail -n 1)
if [ -z "$real" ] || [ "$drawn" != "$real" ]; then
  echo "FAIL: after F11 the window measures '$real' but the game draws for '$drawn'"
  failed=1
fi

rate=$(sed -n 's/.* \([0-9.]*\) frames a second.*/\1/p' "$work/demo.log" | tail -n 1)
stalls=$(sed -n 's/.*, \([0-9]*\) stalls.*/\1/p' "$work/demo.log" | tail -n 1)
if [ -z "$rate" ]; then
  echo "FAIL: no frame rate reported"
  failed=1
elif ! awk -v r="$rate" 'BEGIN { exit !(r >= 47.5 && r <= 52.5) }'; then
  echo "FAIL: $rate frames a second, not a steady 50"
  failed=1
fi
if [ -n "$stalls" ] && [ "$stalls" -gt 2 ]; then
  echo "FAIL: the loop stalled $stalls times"
  failed=1
fi
[ "$status" -eq 0 ] || { echo "FAIL: the virtual display run ended with $status"; failed=1; }
code=$(cat "$work/demo.exit" 2>/dev/null || echo none)
[ "$code" = 0 ] || { echo "FAIL: the demo ended with exit code $code"; failed=1; }
exit $failed
