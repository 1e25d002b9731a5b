#!/usr/bin/env bash
# Runs Corvane_demo on a private Xvfb server with the xcb platform, at the
# given scale, takes a picture of the screen and checks it. At scale 1 it also
# drops a file on the edit view from a drag-source program, reads the
# converted text back with select-all, copy and the clipboard, and takes a
# second picture; then chooses Select All from the edit view's context menu
# and reads the text back as the primary selection, pastes another window's
# primary selection with a middle click and takes the paste back with
# Ctrl+Z; switches bases and the view by keys alone, opens a file through
# the file chooser, and saves, once into a folder that is gone and once for
# real, with pictures of the submenu, the chooser and the error box. Enter
# then ends the program, which must exit with status 0. At scale 1 a second
# run opens a file named on the command line.
#
#   run_e2e.sh DEMO DRAG_SOURCE SCREEN_CHECK OUT_DIR SCALE
set -euo pipefail
demo=$1 drag_source=$2 screen_check=$3 out=$4 scale=$5

. "$(dirname "$0")/e2e_common.sh" "Xvfb xdotool xclip"

# Selects all of the edit view's text, copies it, and tells whether the
# clipboard then holds the expected text.
copied_text_is() {
  xdotool windowfocus --sync "$window" mousemove "$ex" "$ey" click 1 key ctrl+a ctrl+c
  text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$text" = "$1" ]
}

# Tells whether Corvane_demo shows a popup menu: a second window of its own.
menu_is_open() {
  [ "$(xdotool search --onlyvisible --pid "$demo_pid" 2>/dev/null | wc -l)" -ge 2 ]
}

# Tells whether the primary selection holds the text.
primary_is() {
  text=$(timeout 5 xclip -o -selection primary 2>/dev/null || true)
  [ "$text" = "$1" ]
}

# Drags from the drag source to the edit view and tells whether the source
# saw the drop within five seconds.
drop_on_edit_view() {
  xdotool mousemove 80 80 mousedown 1 sleep 0.1 mousemove $(( (80 + ex) / 2 )) $(( (80 + ey) / 2 )) \
    sleep 0.1 mousemove "$ex" "$ey" sleep 0.3 mouseup 1
  poll 5 grep -q '^drop' "$work/drag.log"
}

# A screen large enough for the dialog at twice its size; Xvfb picks a free display.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
# Under AddressSanitizer, the X keyboard library that the xcb platform loads
# hands strndup buffers without a terminator, which strict string checks
# take for an overflow.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi

QT_SCALE_FACTOR=$scale "$demo" >"$work/demo.log" 2>&1 &
demo_pid=$!
pids+=($demo_pid)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvane_demo$' | head -n 1) \
  || fail "no Corvane_demo window appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "Corvane_demo window at $X,$Y, $WIDTH x $HEIGHT at scale $scale"

shot="$out/Corvane_demo.png"
[ "$scale" = 1 ] || shot="$out/Corvane_demo-scale$scale.png"
# The first paint comes some time after the window is mapped.
poll 15 "$screen_check" "$shot" "$X" "$Y" "$WIDTH" "$HEIGHT" "$scale" >/dev/null 2>&1 \
  || { "$screen_check" "$shot" "$X" "$Y" "$WIDTH" "$HEIGHT" "$scale" \
       || fail "the screen does not show the dialog as laid out (see $shot)"; }
echo "screenshot: $shot"

xdotool windowfocus --sync "$window"

if [ "$scale" = 1 ]; then
  printf 'FA1E1FAC, FA1E1FAD' >"$work/values.txt"
  expected="4196278188; 4196278189"
  # The middle of the edit view, which lies at 68, 5 and 309 x 194 dialog units below the 60-pixel banner.
  read -r ex ey < <(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" \
    'BEGIN { printf "%d %d\n", x + w * 222.5 / 381, y + 60 + (h - 60) * 102 / 219 }')
  "$drag_source" "$work/values.txt" 20 20 >"$work/drag.log" 2>&1 &
  drag_pid=$!
  pids+=($drag_pid)
  timeout 10 xdotool search --sync --onlyvisible --name '^corvane_drag_source$' >/dev/null \
    || fail "the drag source did not appear"
  # A press that comes before the source can take it starts no drag, so the
  # gesture is tried again until the source reports a drop.
  dropped=
  for _ in 1 2 3; do
    drop_on_edit_view && { dropped=1; break; }
  done
  [ -n "$dropped" ] || fail "no drop reached the drag source"
  grep -q '^drop accepted' "$work/drag.log" || fail "the edit view refused the drop"
  # The drag source stays until the edit view has fetched the dropped data;
  # the conversion is shown once the edit view has read the file.
  text=
  poll 10 copied_text_is "$expected" \
    || fail "after the drop the edit view holds \"$text\", not \"$expected\""
  echo "dropped file converted: $text"
  # A click ends the selection, so the picture shows the edit view as a user sees it after the drop.
  xdotool mousemove "$ex" "$ey" click 1
  dropped_shot="$out/Corvane_demo-dropped.png"
  poll 10 "$screen_check" "$dropped_shot" "$X" "$Y" "$WIDTH" "$HEIGHT" "$scale" >/dev/null 2>&1 \
    || fail "the dialog lost its layout after the drop (see $dropped_shot)"

  # A right click opens the edit view's menu; its Select All offers the
  # whole text as the primary selection.
  xdotool mousemove "$ex" "$ey" click 3
  poll 10 menu_is_open || fail "a right click on the edit view opened no menu"
  "$screen_check" "$out/Corvane_demo-context-menu.png"
  xdotool key a
  poll 10 primary_is "$expected" || fail "after Select All the primary selection holds \"$text\", not \"$expected\""
  echo "Select All of the context menu offered the primary selection: $text"

  # Another window's primary selection, pasted with a middle click below the
  # text, lands at the text's end; Ctrl+Z takes it back.
  printf '; 16' | xclip -selection primary
  # The click waits until the other window owns the selection; before that
  # the edit view would paste its own.
  poll 10 primary_is "; 16" || fail "xclip did not take the primary selection"
  xdotool mousemove "$ex" "$ey" click 2
  poll 10 copied_text_is "$expected; 16" \
    || fail "after the middle click the edit view holds \"$text\", not \"$expected; 16\""
  echo "middle click pasted the primary selection: $text"
  xdotool key ctrl+z
  poll 10 copied_text_is "$expected" || fail "after Ctrl+Z the edit view holds \"$text\", not \"$expected\""
  echo "Ctrl+Z took the paste back"

  # The bases and the view by keys alone: F7 converts to octal, F9 shows the
  # file's text and back, and the context-menu key opens the edit view's
  # menu, whose To submenu (o) takes Dec (d) by its access key.
  xdotool key F7
  poll 10 copied_text_is "037207417654; 037207417655" || fail "after F7 the edit view holds \"$text\""
  xdotool key F9
  poll 10 copied_text_is "FA1E1FAC, FA1E1FAD" || fail "after F9 the edit view holds \"$text\""
  xdotool key F9 Menu
  poll 10 menu_is_open || fail "the context-menu key opened no menu"
  xdotool key o
  sleep 0.5
  "$screen_check" "$out/Corvane_demo-context-submenu.png"
  xdotool key d
  poll 10 copied_text_is "$expected" || fail "after the menu's To, Dec the edit view holds \"$text\""
  echo "keys alone switched to octal, to the original and back, and to decimal through the menu"

  # Ctrl+O opens the file chooser; a typed name and Enter open the file.
  printf 'FF' >"$work/open.txt"
  xdotool key ctrl+o
  poll 10 menu_is_open || fail "Ctrl+O opened no file chooser"
  sleep 1
  "$screen_check" "$out/Corvane_demo-file-chooser.png"
  xdotool type --delay 20 "$work/open.txt"
  xdotool key Return
  poll 10 copied_text_is "255" || fail "the opened file shows \"$text\", not \"255\""
  echo "Ctrl+O opened a file: $text"

  # Saving into a folder that does not exist says why in a message box.
  xdotool key ctrl+s
  poll 10 menu_is_open || fail "Ctrl+S opened no file chooser"
  xdotool type --delay 20 "$work/gone/saved.txt"
  xdotool key Return
  sleep 1
  poll 10 menu_is_open || fail "the failed save showed no message box"
  "$screen_check" "$out/Corvane_demo-save-error.png"
  xdotool key Return
  xdotool key ctrl+s
  poll 10 menu_is_open || fail "Ctrl+S opened no file chooser"
  xdotool type --delay 20 "$work/saved.txt"
  xdotool key Return
  poll 10 test -s "$work/saved.txt" || fail "Ctrl+S saved nothing"
  [ "$(cat "$work/saved.txt")" = 255 ] || fail "Ctrl+S saved \"$(cat "$work/saved.txt")\""
  echo "Ctrl+S saved the text shown"
fi

xdotool key Return
status=0
wait_for "$demo_pid" 10 || status=$?
[ "$status" = 0 ] || fail "Corvane_demo ended with status $status after Enter"
echo "Enter ended Corvane_demo with status 0"

if [ "$scale" = 1 ]; then
  # Corvane_demo FILE, as a file manager starts it, shows the file's
  # conversion; arguments after the first are ignored.
  "$demo" "$work/values.txt" "$work/missing.txt" >"$work/demo-file.log" 2>&1 &
  demo_pid=$!
  pids+=($demo_pid)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Corvane_demo$' | head -n 1) \
    || fail "no Corvane_demo window appeared for Corvane_demo FILE"
  poll 10 copied_text_is "$expected" || fail "Corvane_demo FILE shows \"$text\", not \"$expected\""
  echo "Corvane_demo FILE showed: $text"
  xdotool key Return
  status=0
  wait_for "$demo_pid" 10 || status=$?
  [ "$status" = 0 ] || fail "Corvane_demo FILE ended with status $status after Enter"
fi
