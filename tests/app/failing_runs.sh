#!/usr/bin/env bash
# Runs that cannot start end at once with a non-zero code and say why, headless and in a window
# (where the reason also goes to a message box; with no display reachable the box is skipped).
#   failing_runs.sh VORN_BINARY
set -uo pipefail
vorn="$1"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1
unset DISPLAY WAYLAND_DISPLAY
export XDG_DATA_HOME="$(mktemp -d)"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
failures=0
# expect WANTED_TEXT ARGS...: the run exits 1 or 2 (not a crash, not a hang) and names the fault.
expect() {
  local wanted="$1"
  shift
  local out code
  out="$(timeout 60 "$vorn" "$@" 2>&1)"
  code=$?
  if [ "$code" != 1 ] && [ "$code" != 2 ]; then
    echo "FAIL: vorn $* exited $code"
    failures=$((failures + 1))
  elif ! grep -qF -- "$wanted" <<<"$out"; then
    echo "FAIL: vorn $* did not say '$wanted':"
    echo "$out" | head -5
    failures=$((failures + 1))
  fi
}
expect "no content folder at '/nonexistent'" --headless --frames 10 --content /nonexistent
expect "no content folder at '/nonexistent'" --frames 10 --content /nonexistent
expect "scene 'NoSuchScene' not found" --frames 10 --scene NoSuchScene
exit $((failures > 0))
