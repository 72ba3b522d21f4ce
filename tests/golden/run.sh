#!/usr/bin/env bash
# Runs one golden case twice with a fresh data folder and compares both logs with the
# expected log. With --record, writes the expected log instead (after checking the two runs agree).
# With --window, the second run goes through the window loop (on SDL's offscreen video driver, so
# no display is needed), paced by real time, and must log what the headless run logs.
# A case with a folder data/CASE starts each run on a copy of it as its data folder (a profile
# the run needs, instead of playing the way to it).
#   run.sh VORN_BINARY CASE [--record|--window]
set -euo pipefail
vorn="$1"
name="$2"
mode="${3:-compare}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
line="$(grep -E "^$name( |$)" "$here/cases.txt" || true)"
if [ -z "$line" ]; then
  echo "golden: no case '$name' in $here/cases.txt" >&2
  exit 2
fi
read -r -a args <<<"${line#"$name"}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd "$root"
for run in 1 2; do
  mkdir -p "$work/data$run"
  if [ -d "$here/data/$name" ]; then cp -R "$here/data/$name/." "$work/data$run/"; fi
  if [ "$mode" = "--window" ] && [ "$run" = 2 ]; then
    # The software renderer and no EGL: Mesa's GL stack leaks at exit and is unloaded before the
    # leak check could name it in a suppression.
    play() { SDL_RENDER_DRIVER=software SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1 "$vorn" "$@"; }
  else
    play() { "$vorn" --headless "$@"; }
  fi
  if ! XDG_DATA_HOME="$work/data$run" play "${args[@]}" --log "$work/run$run.log" 2>"$work/err$run.txt"; then
    echo "golden $name: run $run failed:" >&2
    cat "$work/err$run.txt" >&2
    exit 1
  fi
done
if ! cmp -s "$work/run1.log" "$work/run2.log"; then
  if [ "$mode" = "--window" ]; then
    echo "golden $name: the window run logs otherwise than the headless run:" >&2
  else
    echo "golden $name: two runs with the same seed and script differ:" >&2
  fi
  diff "$work/run1.log" "$work/run2.log" | head -40 >&2
  exit 1
fi
expected="$here/expected/$name.log"
if [ "$mode" = "--record" ]; then
  cp "$work/run1.log" "$expected"
  echo "golden $name: recorded $(wc -l <"$expected") lines"
  exit 0
fi
if [ ! -f "$expected" ]; then
  echo "golden $name: no expected log $expected (scripts/record-golden.sh writes it)" >&2
  exit 1
fi
if ! cmp -s "$expected" "$work/run1.log"; then
  echo "golden $name: the log differs from $expected:" >&2
  diff "$expected" "$work/run1.log" | head -60 >&2
  exit 1
fi
if [ "$mode" = "--window" ]; then
  echo "golden $name: $(wc -l <"$expected") lines as expected, headless and in a window"
else
  echo "golden $name: $(wc -l <"$expected") lines as expected, twice"
fi
