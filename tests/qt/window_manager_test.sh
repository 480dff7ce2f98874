#!/usr/bin/env bash
# The window under a real X server with a window manager, as a user meets it: a window the user
# moved stays where they put it when keys are pressed, and Esc answered in the exit question does
# not bring the question back. Skipped (77) where Xvfb, openbox or xdotool is missing.
# Usage: window_manager_test.sh PATH-TO-OMBRIX
set -u
exe=$1
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
pids=()
finish() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAILED: $*"; exit 1; }

# Polls a command for up to $1 seconds.
within() {
  local seconds=$1; shift
  for _ in $(seq $((seconds * 10))); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

display=""
for d in $(seq 91 160); do
  if [ ! -e "/tmp/.X11-unix/X$d" ] && [ ! -e "/tmp/.X$d-lock" ]; then display=":$d"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
within 20 xdotool getdisplaygeometry || fail "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/user XDG_RUNTIME_DIR=$work "$exe" >"$work/ombrix.log" 2>&1 &
pids+=($!)

window=$(timeout 60 xdotool search --sync --name 'Ombrix translator' | head -1)
[ -n "$window" ] || fail "the window did not appear: $(cat "$work/ombrix.log")"
# The start-up places the window at the top left, sized to the screen less 500 twips each way
# (1246 pixels wide on this screen), before it loads the data; only then does the user move it.
within 60 bash -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1246x'" ||
  fail "the start-up did not place the window: $(xdotool getwindowgeometry "$window")"
position() { xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }

# Moved by the user, the window stays put when a key is typed.
xdotool windowmove "$window" 300 200
within 5 bash -c "[ \"\$(xdotool getwindowgeometry $window | sed -n 's/ *Position: \([0-9]*\),.*/\1/p')\" -ge 290 ]" ||
  fail "the window manager did not move the window"
moved=$(position)
xdotool windowactivate --sync "$window"
xdotool key --window "$window" a
sleep 2
[ "$(position)" = "$moved" ] || fail "a key press moved the window from $moved to $(position)"

# Esc asks whether to quit; Esc in the question closes it, and its release asks nothing more.
xdotool windowactivate --sync "$window"
xdotool key Escape
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrix$' | head -1)
[ -n "$question" ] || fail "Esc did not ask whether to quit"
xdotool windowactivate "$question" 2>/dev/null
within 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $question ]" || fail "the question did not take the focus"
xdotool key Escape
within 10 bash -c "! xdotool search --onlyvisible --name '^Ombrix\$' >/dev/null" || fail "Esc did not close the question for good"
sleep 1
if xdotool search --onlyvisible --name '^Ombrix$' >/dev/null 2>&1; then fail "the question came back after Esc"; fi
kill -0 "${pids[2]}" 2>/dev/null || fail "the program ended"
echo "passed"
