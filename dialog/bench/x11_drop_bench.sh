#!/usr/bin/env bash
# A drop of a large file on Corvane_demo's edit view under a private Xvfb
# server, made as the end-to-end test makes it: from a drag-source program,
# with the mouse moved by xdotool. It measures the time from letting go of
# the mouse until the edit view shows the conversion on the screen, and the
# program's peak memory (VmHWM), beside the memory it held before the drop.
# The file holds hexadecimal values as the offscreen drop benchmark's does.
# Each run starts the program afresh; several programs take turns, run by
# run, so that they meet the same load of the machine.
#
#   x11_drop_bench.sh DRAG_SOURCE PAINT_WATCH MEGABYTES RUNS DEMO...
#
# e.g. dialog/bench/x11_drop_bench.sh build/release/bin/corvane_drag_source \
#        build/release/bin/corvane_paint_watch 100 5 build/release/bin/Corvane_demo
set -euo pipefail
drag_source=$1 paint_watch=$2 megabytes=$3 runs=$4
shift 4
demos=("$@")
[ ${#demos[@]} -gt 0 ] || { echo "usage: $0 DRAG_SOURCE PAINT_WATCH MEGABYTES RUNS DEMO..." >&2; exit 2; }

. "$(dirname "$0")/../tests/e2e/e2e_common.sh" "Xvfb xdotool"

# Hexadecimal values separated by ", ", with a line end after every eighth.
file="$work/values.txt"
awk -v bytes=$(( megabytes << 20 )) 'BEGIN {
  value = 4196278188; size = 0
  for (i = 1; size < bytes; ++i) {
    separator = i % 8 == 0 ? "\n" : ", "
    printf "%08X%s", value, separator
    size += 8 + length(separator)
    value = (value * 1664525 + 1013904223) % 4294967296
  }
}' >"$file"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
poll 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# A field of /proc/PID/status, in megabytes.
status_mb() {
  awk -v field="$2:" '$1 == field { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

# Drags from the drag source to the middle of the edit view and lets go;
# prints the microseconds from letting go until the edit view changed on the
# screen, or fails when it did not change.
drag_and_drop() {
  xdotool mousemove 80 80 mousedown 1 sleep 0.1 mousemove $(( (80 + ex) / 2 )) $(( (80 + ey) / 2 )) \
    sleep 0.1 mousemove "$ex" "$ey" sleep 0.3
  # The watch takes its first picture while the drag rests on the edit view.
  coproc watch { "$paint_watch" "$wx" "$wy" "$ww" "$wh" 10; }
  read -r ready <&"${watch[0]}" || ready=
  [ "$ready" = ready ] || return 1
  local start=${EPOCHREALTIME/./}
  xdotool mouseup 1
  read -r painted <&"${watch[0]}" || painted=unchanged
  wait "$watch_PID" 2>/dev/null || true
  [ "$painted" != unchanged ] && echo $(( painted - start ))
}

# One drop on a fresh DEMO; prints the milliseconds to the paint and the memory.
measure() {
  local demo=$1
  "$demo" >"$work/demo.log" 2>&1 &
  demo_pid=$!
  pids+=($demo_pid)
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$demo_pid" --name '^Corvane_demo$' | head -n 1) \
    || fail "no Corvane_demo window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The edit view lies at 68, 5 and 309 x 194 dialog units below the
  # 60-pixel banner; the drop goes to its middle, and the watch looks at its
  # first lines, away from the mouse.
  read -r ex ey wx wy ww wh < <(awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    printf "%d %d %d %d %d %d\n", x + w * 222.5 / 381, y + 60 + (h - 60) * 102 / 219,
      x + w * 72 / 381, y + 60 + (h - 60) * 8 / 219, w * 200 / 381, (h - 60) * 24 / 219 }')
  "$drag_source" "$file" 20 20 >"$work/drag.log" 2>&1 &
  drag_pid=$!
  pids+=($drag_pid)
  timeout 10 xdotool search --sync --onlyvisible --name '^corvane_drag_source$' >/dev/null \
    || fail "the drag source did not appear"
  # The first paints of the dialog come a while after it is mapped.
  sleep 1
  local before elapsed=
  before=$(status_mb "$demo_pid" VmRSS)
  # A press that comes before the source can take it starts no drag, so the
  # gesture is made again until the source reports a drop.
  for _ in 1 2 3; do
    elapsed=$(drag_and_drop) && break
    grep -q '^drop' "$work/drag.log" && fail "the drop was made, but the edit view did not change"
  done
  [ -n "$elapsed" ] || fail "no drop reached the drag source"
  printf '%s: painted after %d ms, peak %s MB (%.2f x the file), %s MB before the drop\n' \
    "$demo" $(( elapsed / 1000 )) "$(status_mb "$demo_pid" VmHWM)" \
    "$(awk -v p="$(status_mb "$demo_pid" VmHWM)" -v m="$megabytes" 'BEGIN { print p / m }')" "$before"
  kill "$demo_pid" "$drag_pid" 2>/dev/null || true
  wait "$demo_pid" "$drag_pid" 2>/dev/null || true
}

echo "file: $megabytes MB of hexadecimal values"
for run in $(seq "$runs"); do
  for demo in "${demos[@]}"; do
    echo -n "run $run, "
    measure "$demo"
  done
done
