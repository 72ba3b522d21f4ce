#!/usr/bin/env bash
# A window game played now under Xvfb (record_window_game.sh: clicks, a wheel scroll, a right
# click, a focus loss to a second window) replays headless to the log the window wrote, whatever
# its clicks met on a slow machine. Skipped (77) where Xvfb or xdotool is missing; app.replays
# replays the committed recording everywhere.
#   window_replay.sh VORN_BINARY
vorn="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/headless_runs.sh"
mkdir -p "$work/played"
bash tests/app/record_window_game.sh "$vorn" "$work/played"
code=$?
[ "$code" = 77 ] && exit 77
[ "$code" = 0 ] || fail "the window game did not record"
for input in '^at [0-9]* rclick ' '^at [0-9]* wheel ' '^at [0-9]* focus lost$' '^at [0-9]* focus back$' '^at [0-9]* press '; do
  grep -q "$input" "$work/played/script.txt" || fail "the recording holds no '$input'"
done
"$vorn" --headless --level levels/day/FrontYard3.json --script "$work/played/script.txt" \
  --log "$work/replay.log" 2>"$work/replay.err" || fail "the replay failed: $(head -3 "$work/replay.err")"
diff "$work/played/window.log" "$work/replay.log" >"$work/diff" || fail "the window game replayed otherwise:
$(head -20 "$work/diff")"
[ "$failures" = 0 ] || exit 1
