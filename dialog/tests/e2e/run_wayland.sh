#!/usr/bin/env bash
# Runs Corvane_demo natively on Wayland: on a private weston compositor with
# its headless backend, on a socket of the test's own, with Qt's wayland
# platform. Weston's screenshooter takes a picture of the screen, and the
# screen check finds the dialog in it by its banner and checks the banner
# and the controls as the X11 run does. Weston's desktop shell draws no
# window frames, and Qt's own frame is left out (its border has the dialog's
# face colour), so that the dialog's edges are its window's. Skipped when
# weston or Qt's wayland platform is missing.
#
#   run_wayland.sh DEMO SCREEN_CHECK OUT_DIR
set -euo pipefail
demo=$1 screen_check=$2 out=$3

. "$(dirname "$0")/e2e_common.sh" "weston weston-screenshooter"

export XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=corvane-e2e
unset DISPLAY WAYLAND_SOCKET QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
# --debug lets a client that weston did not start take pictures of the screen.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
  --idle-time=0 --no-config --debug >"$work/weston.log" 2>&1 &
pids+=($!)
poll 10 test -S "$work/$WAYLAND_DISPLAY" || fail "weston did not start"

QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$demo" >"$work/demo.log" 2>&1 &
demo_pid=$!
pids+=($demo_pid)

# Takes a picture of the screen and checks it; the first paint comes some
# time after the window appears.
shot="$out/Corvane_demo-wayland.png"
picture_shows_the_dialog() {
  kill -0 "$demo_pid" 2>/dev/null || return 0
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$work"/wayland-screenshot-*.png "$shot" 2>/dev/null || return 1
  "$screen_check" --picture "$shot" 1 >"$work/check.log" 2>&1
}
poll 20 picture_shows_the_dialog || { cat "$work/check.log"; fail "the screen does not show the dialog as laid out (see $shot)"; }
if ! kill -0 "$demo_pid" 2>/dev/null; then
  status=0
  wait "$demo_pid" || status=$?
  if grep -q 'is not installed' "$work/demo.log"; then
    echo "SKIP: $(cat "$work/demo.log") (scripts/setup installs qt6-wayland)"
    exit 77
  fi
  fail "Corvane_demo ended with status $status on Wayland"
fi
head -n 1 "$work/check.log"
echo "screenshot: $shot"
# The headless compositor has no keyboard to press Enter with.
kill "$demo_pid"
echo "Corvane_demo ran on Wayland"
