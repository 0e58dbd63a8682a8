#!/usr/bin/env bash
# Runs a command on its own virtual 1366 x 768 X display under the openbox window
# manager, with Qt's xcb platform, and returns the command's exit code. Windows there
# get a real frame, placed and reported by the window manager after they are shown,
# which the offscreen platform does not show.
#   run-with-window-manager.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ "${1:-}" != "--on-display" ]; then
  [ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
  exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" --on-display "$@"
fi
shift

openbox >/dev/null 2>&1 &
window_manager=$!
trap 'kill "$window_manager" 2>/dev/null || true; wait "$window_manager" 2>/dev/null || true' EXIT

# The window manager is up once it names its check window on the root window.
window_manager_up() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
for _ in $(seq 100); do
  window_manager_up && break
  kill -0 "$window_manager" 2>/dev/null || break
  sleep 0.1
done
if ! window_manager_up; then
  echo "$0: openbox did not start on display $DISPLAY" >&2
  exit 1
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
