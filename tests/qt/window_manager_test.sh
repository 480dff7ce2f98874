#!/usr/bin/env bash
# The window under a real X server with a window manager, as a user meets it: the start-up puts
# the window's frame, title bar and close box, at the top left of the screen, at scale 1 and 2;
# the dictionary window stays within the screen at scale 2; a window the user moved stays where
# they put it when keys are pressed; and Esc answered in the exit question does not bring the
# question back. Skipped (77) where Xvfb, openbox, xdotool, xwininfo or xprop is missing.
# Usage: window_manager_test.sh PATH-TO-OMBRIX [PICTURE-FOLDER]
# With a picture folder and scrot, the screen is saved there at the first start, after a
# translation with the unknown-word list open, and with the dictionary window at scale 2.
set -u
exe=$1
pictures=${2:-}
for row in "Xvfb xvfb" "openbox openbox" "xdotool xdotool" "xwininfo x11-utils" "xprop x11-utils"; do
  read -r tool package <<<"$row"
  command -v "$tool" >/dev/null ||
    { echo "skipped: $tool is not installed (package $package, which scripts/setup installs)"; exit 77; }
done
unset DISPLAY # only the X servers this test starts are spoken to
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

# The screen as the user sees it, saved as $1 in the picture folder.
picture() {
  [ -n "$pictures" ] && command -v scrot >/dev/null || return 0
  mkdir -p "$pictures" && scrot --overwrite "$pictures/$1" >/dev/null 2>&1
}

# A window's inner part on the screen: "x y width height".
inner_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# A window's frame as the window manager drew it around the inner part: "x y width height".
frame_of() {
  local x y w h l r t b
  read -r x y w h < <(inner_of "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//; s/,/ /gp')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# The screen's free area: "x y width height".
work_area() {
  xprop -root _NET_WORKAREA | sed -n 's/.*= *//; s/,//gp' | awk '{print $1, $2, $3, $4}'
}

# Whether the frame of window $1 stands at the free area's top left, or at most $2 pixels right
# of it or below it (at a scale of 2 the frame's border of one pixel is half a pixel of the
# program's own, which rounds).
at_top_left() {
  local fx fy ax ay
  read -r fx fy _ _ < <(frame_of "$1")
  read -r ax ay _ _ < <(work_area)
  [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx - ax)) -le "$2" ] && [ $((fy - ay)) -le "$2" ]
}

# Fails unless the frame of window $1 (named $2) lies within the free area.
expect_on_screen() {
  local fx fy fw fh ax ay aw ah
  read -r fx fy fw fh < <(frame_of "$1")
  read -r ax ay aw ah < <(work_area)
  [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] &&
    [ $((fy + fh)) -le $((ay + ah)) ] ||
    fail "$2: its frame ${fw}x${fh} at ($fx,$fy) is not within the free area ${aw}x${ah} at ($ax,$ay)"
}

# Fails unless the frame of window $1 (named $2) comes to stand at the free area's top left
# (give or take $3 pixels): the window manager draws the frame after the start-up has placed the
# window.
expect_at_top_left() {
  for _ in $(seq 50); do at_top_left "$1" "$3" && break; sleep 0.2; done
  at_top_left "$1" "$3" || fail "$2: its frame, title bar and all, stands at ($(frame_of "$1" | cut -d' ' -f1,2 |
    tr ' ' ,)), not at the free area's top left ($(work_area | cut -d' ' -f1,2 | tr ' ' ,))"
  expect_on_screen "$1" "$2"
}

# A free display, an X server with a screen of the size $1 on it, and openbox.
start_screen() {
  local free=""
  for d in $(seq 91 160); do
    if [ ! -e "/tmp/.X11-unix/X$d" ] && [ ! -e "/tmp/.X$d-lock" ]; then free=":$d"; break; fi
  done
  [ -n "$free" ] || fail "no free X display"
  Xvfb "$free" -screen 0 "$1x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=$free
  within 20 xdotool getdisplaygeometry || fail "Xvfb did not start"
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  within 20 bash -c "xprop -root _NET_WORKAREA | grep -q =" || fail "openbox did not start"
}

# The program at the scale $1; sets `program` (its process) and `window` (its main window).
start_program() {
  QT_SCALE_FACTOR=$1 QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/user XDG_RUNTIME_DIR=$work "$exe" \
    >"$work/ombrix.log" 2>&1 &
  program=$!
  pids+=($program)
  window=$(timeout 60 xdotool search --sync --name 'Ombrix translator' | head -1)
  [ -n "$window" ] || fail "the window did not appear: $(cat "$work/ombrix.log")"
}

# Ends the program, openbox and the X server.
stop_all() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  pids=()
}

# ---- scale 1 ----
start_screen 1280x800
start_program 1
# The start-up places the window at the top left, sized to the screen less 500 twips each way
# (1246 pixels wide on this screen), before it loads the data; only then does the user move it.
within 60 bash -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1246x'" ||
  fail "the start-up did not place the window: $(xdotool getwindowgeometry "$window")"
expect_at_top_left "$window" "the main window at the first start" 0
sleep 3 # the dictionaries loaded
picture first_start.png

# A translation with words the dictionaries lack; the unknown-word list is opened for the
# picture and closed again with a click beside it.
xdotool windowactivate --sync "$window"
xdotool type --delay 20 'Enkä ostanut viisi kiloa omenoita.'
xdotool key ctrl+t
sleep 3
read -r cx cy cw ch < <(inner_of "$window")
xdotool mousemove $((cx + 80)) $((cy + ch - 30)) click 1
sleep 1
picture list_after_translation.png
xdotool mousemove $((cx + cw / 2)) $((cy + 40)) click 1
sleep 1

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
kill -0 "$program" 2>/dev/null || fail "the program ended"
stop_all

# ---- scale 2 on a screen 1600 pixels wide: 800 by 500 of the program's own pixels, the main
# window 766 of them (1532 pixels) wide ----
start_screen 1600x1000
start_program 2
within 60 bash -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1532x'" ||
  fail "the start-up did not place the window at scale 2: $(xdotool getwindowgeometry "$window")"
expect_at_top_left "$window" "the main window at scale 2" 1
sleep 3
# The dictionary window (Ctrl+D in the left box): 1618 pixels wide at this scale as designed, it
# takes the screen's width and keeps its close box on the screen.
xdotool windowactivate --sync "$window"
xdotool key ctrl+d
dictionary=""
for _ in $(seq 100); do
  dictionary=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -vx "$window" | head -1)
  [ -n "$dictionary" ] && xprop -id "$dictionary" _NET_FRAME_EXTENTS | grep -q = && break
  sleep 0.1
done
[ -n "$dictionary" ] || fail "Ctrl+D did not show the dictionary window"
for _ in $(seq 30); do
  read -r fx fy fw fh < <(frame_of "$dictionary")
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1600 ] && break
  sleep 0.2
done
expect_on_screen "$dictionary" "the dictionary window at scale 2"
picture dictionary_at_scale_2.png
kill -0 "$program" 2>/dev/null || fail "the program ended"
echo "passed"
