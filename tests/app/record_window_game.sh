#!/usr/bin/env bash
# Plays the window game of the app.replays test as a player would, under Xvfb with xdotool
# (clicks, a wheel scroll, a right click, a focus loss to a second window and back), and writes
# what it recorded and logged over the test's fixtures (or into OUT_DIR). Run it again when the
# first act's third level or its chooser changes; app.replays then replays the new script headless.
#   record_window_game.sh VORN_BINARY [OUT_DIR]
set -euo pipefail
vorn="$(realpath "$1")"
out="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here/../.."
for tool in Xvfb xdotool xmessage xxd; do
  command -v "$tool" >/dev/null || { echo "record_window_game.sh needs $tool"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The player: the profile a fresh autoplayer has on arriving at the level.
export XDG_DATA_HOME="$work/home"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$vorn" --headless --autoplay --frames 1 \
  --level levels/day/FrontYard3.json --record "$work/profile.txt" >/dev/null 2>&1
grep '^file ' "$work/profile.txt" | grep -v '\.bak ' | while read -r _ path hex; do
  mkdir -p "$(dirname "$XDG_DATA_HOME/Vorn/Vorn/$path")"
  xxd -r -p <<<"$hex" >"$XDG_DATA_HOME/Vorn/Vorn/$path"
done
# A screen the size of the window, so the window stands at 0,0 and the clicks below hit it.
display=:$(((RANDOM % 400) + 100))
Xvfb "$display" -screen 0 1066x600x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
env -u SDL_VIDEODRIVER "$vorn" --level levels/day/FrontYard3.json --seed 5 --record "$work/script.txt" --log "$work/window.log" \
  >"$work/stdout" 2>"$work/stderr" &
game=$!
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.7; }
sleep 8
click 290 280 5            # the wheel over the chooser's page
click 119 235              # sunflower, shooter, nut
click 52 235
click 186 235
click 290 415              # start
sleep 8
click 120 45               # a sunflower at the back of the middle row
click 190 361
click 178 45               # the shooter armed, then dropped by the right button
click 600 300 3
click 178 45
click 328 361
sleep 2
xmessage -geometry +700+500 elsewhere &
other=$!
sleep 1
xdotool windowfocus "$(xdotool search --pid "$other" | head -1)"
sleep 1.5
xdotool windowfocus "$(xdotool search --pid "$game" | head -1)"
kill "$other"
sleep 1
click 532 404              # back to the game from the pause the focus loss brought
sleep 6
kill -TERM "$game"
wait "$game" || { echo "the window game failed:"; tail -5 "$work/stderr"; exit 1; }
if [ -n "$out" ]; then
  cp "$work/script.txt" "$out/script.txt"
  cp "$work/window.log" "$out/window.log"
  exit 0
fi
grep -q "hud.paused_in_background" "$work/window.log" || { echo "the focus loss paused nothing"; exit 1; }
cp "$work/script.txt" tests/app/fixtures/window_game.txt
cp "$work/window.log" tests/app/fixtures/window_game.log
echo "recorded $(grep -c '^at ' tests/app/fixtures/window_game.txt) inputs over $(tail -1 tests/app/fixtures/window_game.log | cut -d' ' -f1) frames"
