#!/usr/bin/env bash
# The window under a real X server with a window manager, as a user meets it: the start-up puts
# the window's frame, title bar and close box, at the top left of the screen, at scale 1 and 2;
# every window, the dictionary, the word-pair editor, the find and the help window, stays within
# the screen with all its controls within it at both scales and on a screen smaller than the
# dictionary's design at scale 2; a window the user moved stays where
# they put it when keys are pressed; Esc answered in the exit question does not bring the
# question back; F1 shows the help and Ctrl+Q asks the exit question (Yes ends the program); and
# a data folder without its files is refused with one message and status 1 before any window. Skipped (77), naming the package, where Xvfb, openbox, xdotool, xwininfo or
# xprop is missing.
# Usage: window_manager_test.sh PATH-TO-OMBRIX [PICTURE-FOLDER]
# With a picture folder and scrot, the screen is saved there at the first start, after a
# translation with the unknown-word list open, and with each dialog open at both scales.
set -u
# The checked build reports leaks at exit; under a real window system the session bus and
# fontconfig libraries keep buffers the program never owned, which would change its exit status
# and add lines to its standard error. The window's own code is checked for leaks by the
# offscreen window tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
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

# Whether process $1 has ended (gone, or a zombie its parent has not waited for yet).
ended() { ! ps -o stat= -p "$1" 2>/dev/null | grep -qv Z; }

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

# Fails unless every control shown in window $1 (named $2) lies within its inner part, scroll
# bars and all: the program runs with a window of its own for every control, so that each one's
# place can be read. A band across the window from its left edge (the coloured strips behind the
# controls) may run under the border.
expect_contents_within() {
  local x y w h id cw ch cx cy
  read -r x y w h < <(inner_of "$1")
  while read -r id cw ch cx cy; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
    [ "$cx" -eq "$x" ] && [ "$cw" -ge "$w" ] && continue
    [ "$cx" -ge "$x" ] && [ "$cy" -ge "$y" ] && [ $((cx + cw)) -le $((x + w)) ] && [ $((cy + ch)) -le $((y + h)) ] ||
      fail "$2: a control ${cw}x${ch} at ($cx,$cy) is not within the window's inner part ${w}x${h} at ($x,$y)"
  done < <(xwininfo -tree -id "$1" |
    awk '$1 ~ /^0x/ && NF >= 3 { split($(NF - 1), s, /[x+]/); split($NF, a, "+"); print $1, s[1], s[2], a[2], a[3] }')
}

# The window of the program other than the main window that is shown with its frame drawn, once
# there is one (empty after 10 seconds without).
other_window() {
  local id
  for _ in $(seq 100); do
    for id in $(xprop -root _NET_CLIENT_LIST | sed -n 's/.*# //; s/,/ /gp'); do
      [ $((id)) -eq "$window" ] && continue
      xwininfo -id "$id" | grep -q 'Map State: IsViewable' && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q = &&
        { echo $((id)); return 0; }
    done
    sleep 0.1
  done
}

# A click into the main window's left box, which holds the left half of the window's middle at
# any size: the focus there, where the keys of the window's commands act.
click_left_box() {
  local cx cy cw ch
  xdotool windowactivate --sync "$window"
  read -r cx cy cw ch < <(inner_of "$window")
  xdotool mousemove $((cx + cw / 4)) $((cy + ch / 2)) click 1
  sleep 0.3
}

# Opens a dialog from the main window's left box with the keys $1 (xdotool's names), checks that its frame
# and its controls lie within the screen and the window, saves the screen as $3 and closes the
# dialog with Alt+F4; $2 names it.
expect_dialog_fits() {
  local dialog fx fy fw fh
  click_left_box
  # shellcheck disable=SC2086 # the keys are separate words
  xdotool key --delay 100 $1
  dialog=$(other_window)
  [ -n "$dialog" ] || fail "$1 did not show $2"
  # The window manager frames the dialog and may move it once more.
  for _ in $(seq 30); do
    read -r fx fy fw fh < <(frame_of "$dialog")
    [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le "$screen_width" ] && [ $((fy + fh)) -le "$screen_height" ] && break
    sleep 0.2
  done
  sleep 0.5
  expect_on_screen "$dialog" "$2"
  expect_contents_within "$dialog" "$2"
  picture "$3"
  xdotool windowactivate --sync "$dialog" key alt+F4
  within 10 bash -c "! xwininfo -id $dialog | grep -q IsViewable" || fail "Alt+F4 did not close $2"
}

# A free display, an X server with a screen of the size $1 on it, and openbox.
start_screen() {
  local free=""
  for d in $(seq 91 160); do
    if [ ! -e "/tmp/.X11-unix/X$d" ] && [ ! -e "/tmp/.X$d-lock" ]; then free=":$d"; break; fi
  done
  [ -n "$free" ] || fail "no free X display"
  screen_width=${1%x*}
  screen_height=${1#*x}
  # -noreset: by default the server starts afresh when its last client leaves, and a client
  # that connects meanwhile (openbox, right after the check below) is turned away.
  Xvfb "$free" -screen 0 "$1x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=$free
  # A machine busy with other builds and tests can take its time: a minute each, and what the
  # server or the window manager said when it does not come up. A window manager that gave up
  # is started again.
  within 60 xdotool getdisplaygeometry || fail "Xvfb did not start: $(tail -5 "$work/xvfb.log")"
  local manager=0 up=1
  for _ in $(seq 600); do
    if [ "$manager" != 0 ] && xprop -root _NET_WORKAREA 2>/dev/null | grep -q =; then up=0; break; fi
    if [ "$manager" = 0 ] || ! kill -0 "$manager" 2>/dev/null; then
      openbox >>"$work/openbox.log" 2>&1 &
      manager=$!
    fi
    sleep 0.1
  done
  pids+=("$manager")
  [ "$up" = 0 ] || fail "openbox did not start: $(tail -5 "$work/openbox.log")"
}

# The program at the scale $1; sets `program` (its process) and `window` (its main window).
start_program() {
  QT_SCALE_FACTOR=$1 QT_USE_NATIVE_WINDOWS=1 QT_QPA_PLATFORM=xcb XDG_DATA_HOME=$work/user XDG_RUNTIME_DIR=$work "$exe" \
    >"$work/ombrix.log" 2>&1 &
  program=$!
  pids+=($program)
  # The caption in the interface language, Finnish at start: "Ombrix-kääntäjä".
  window=$(timeout 60 xdotool search --sync --name 'Ombrix-k' | head -1)
  [ -n "$window" ] || fail "the window did not appear: $(cat "$work/ombrix.log")"
}

# Ends the program, openbox and the X server.
stop_all() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  pids=()
}

# Every dialog, opened from the main window's left box as a user opens it (the help window with
# its button, six steps back from the left box with Shift+Tab); $1 says on what screen and at what
# scale, $2 ends the pictures' names.
check_dialogs() {
  expect_dialog_fits "ctrl+d" "the dictionary window $1" "dictionary_$2.png"
  expect_dialog_fits "ctrl+o" "the word-pair editor $1" "editor_$2.png"
  expect_dialog_fits "ctrl+f" "the find window $1" "find_$2.png"
  expect_dialog_fits "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space" \
    "the help window $1" "help_$2.png"
  click_left_box
}

# A data folder that lacks the data files: one message naming the folder and what it lacks, in
# English where the interface messages are missing too, in Finnish (the interface language at
# start) where they are there; the program then ends with status 1 and no main window opens.
# $1 names the case, $2 the folder, $3 words the message begins with.
expect_data_folder_refused() {
  local refused box rc
  XDG_DATA_HOME=$work/user XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$exe" --data "$2" \
    >"$work/refused.out" 2>"$work/refused.err" &
  refused=$!
  pids+=($refused)
  box=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ombrix$' | head -1)
  [ -n "$box" ] || fail "$1: no message was shown: $(cat "$work/refused.err")"
  sleep 0.5
  picture "data_folder_$1.png"
  if xdotool search --name 'Ombrix-k' >/dev/null 2>&1; then fail "$1: the main window opened"; fi
  xdotool windowactivate --sync "$box" key Return
  wait "$refused"; rc=$?
  [ "$rc" = 1 ] || fail "$1: the program ended with $rc, not 1"
  [ "$(wc -l <"$work/refused.err")" = 1 ] || fail "$1: not one line on standard error: $(cat "$work/refused.err")"
  grep -q "^ombrix: $3" "$work/refused.err" || fail "$1: the message does not begin '$3': $(cat "$work/refused.err")"
  grep -qF "\"$2\"" "$work/refused.err" || fail "$1: the message does not name the folder: $(cat "$work/refused.err")"
  grep -q "Finnish.db, English.db, English.wds, finnish.wds, common_verbs.txt\.$" "$work/refused.err" ||
    fail "$1: the message does not name the missing files: $(cat "$work/refused.err")"
}

# ---- scale 1 ----
start_screen 1280x800
mkdir -p "$work/empty" "$work/messages_only"
expect_data_folder_refused empty "$work/empty" "Files that Ombrix needs are missing"
built_messages=$(dirname "$exe")/share/ombrix/Ombrix.mph
if [ -f "$built_messages" ]; then
  cp "$built_messages" "$work/messages_only/"
  expect_data_folder_refused messages_only "$work/messages_only" "Ombrixin tarvitsemia tiedostoja puuttuu"
fi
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

expect_contents_within "$window" "the main window"
check_dialogs "at scale 1" at_scale_1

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

# F1 shows the help window from the main window, whichever control has the keys.
click_left_box
xdotool key F1
help=$(other_window)
[ -n "$help" ] || fail "F1 did not show the help window"
picture help_from_f1.png
xdotool windowactivate --sync "$help" key alt+F4
within 10 bash -c "! xwininfo -id $help | grep -q IsViewable" || fail "Alt+F4 did not close the help window"

# The find window left from its replacement field opens again with the keys in the find field,
# its text selected: what is typed replaces it (the picture shows "omen" found and "X" kept).
click_left_box
xdotool key ctrl+f
find=$(other_window)
[ -n "$find" ] || fail "Ctrl+F did not show the find window"
xdotool windowactivate --sync "$find"
xdotool type --delay 50 'kilo'
xdotool key Tab
xdotool type --delay 50 'X'
xdotool key Escape
within 10 bash -c "! xwininfo -id $find | grep -q IsViewable" || fail "Esc did not close the find window"
click_left_box
xdotool key ctrl+f
within 10 bash -c "xwininfo -id $find | grep -q IsViewable" || fail "Ctrl+F did not show the find window again"
sleep 0.5
xdotool type --delay 50 'omen'
xdotool key Return
sleep 0.5
picture find_reopened.png
xdotool windowactivate --sync "$find" key Escape
within 10 bash -c "! xwininfo -id $find | grep -q IsViewable" || fail "Esc did not close the find window"

# Ctrl+Q asks the exit question; Esc there answers No and the program goes on.
click_left_box
xdotool key ctrl+q
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrix$' | head -1)
[ -n "$question" ] || fail "Ctrl+Q did not ask whether to quit"
picture quit_question.png
xdotool windowactivate "$question" 2>/dev/null
within 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $question ]" || fail "the question of Ctrl+Q did not take the focus"
xdotool key Escape
within 10 bash -c "! xdotool search --onlyvisible --name '^Ombrix\$' >/dev/null" || fail "Esc did not close the question of Ctrl+Q"
kill -0 "$program" 2>/dev/null || fail "the program ended after No"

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
# Ctrl+Q answered Yes (the question's default button) ends the program.
click_left_box
xdotool key ctrl+q
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ombrix$' | head -1)
[ -n "$question" ] || fail "Ctrl+Q did not ask whether to quit"
xdotool windowactivate "$question" 2>/dev/null
within 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $question ]" || fail "the question of Ctrl+Q did not take the focus"
xdotool key Return
within 10 ended "$program" || fail "Yes to the question of Ctrl+Q did not end the program"
wait "$program"; status=$?
[ "$status" = 0 ] || fail "the program ended with $status after Yes"
stop_all

# ---- scale 2 on a screen 1600 pixels wide: 800 by 500 of the program's own pixels, the main
# window 766 of them (1532 pixels) wide ----
start_screen 1600x1000
start_program 2
within 60 bash -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1532x'" ||
  fail "the start-up did not place the window at scale 2: $(xdotool getwindowgeometry "$window")"
expect_at_top_left "$window" "the main window at scale 2" 1
sleep 3
expect_contents_within "$window" "the main window at scale 2"
# The dialogs: the dictionary window (Ctrl+D in the left box) is 1618 pixels wide at this scale
# as designed and the help window 1030 high: they take the screen's size, with their controls
# laid out within them. The find window wants a text in a box.
xdotool windowactivate --sync "$window"
xdotool type --delay 20 'Talo on iso.'
check_dialogs "at scale 2" at_scale_2
kill -0 "$program" 2>/dev/null || fail "the program ended"
stop_all

# ---- scale 2 on a screen 1280 pixels wide: 640 by 400 of the program's own pixels, less than
# the dictionary window's design size both ways ----
start_screen 1280x800
start_program 2
within 60 bash -c "xdotool getwindowgeometry $window | grep -q 'Geometry: 1212x'" ||
  fail "the start-up did not place the window at scale 2 on the small screen: $(xdotool getwindowgeometry "$window")"
expect_at_top_left "$window" "the main window at scale 2 on the small screen" 1
sleep 3
expect_contents_within "$window" "the main window at scale 2 on the small screen"
picture small_screen_at_scale_2.png
xdotool windowactivate --sync "$window"
xdotool type --delay 20 'Talo on iso.'
check_dialogs "at scale 2 on the small screen" small_screen_at_scale_2
kill -0 "$program" 2>/dev/null || fail "the program ended"
echo "passed"
