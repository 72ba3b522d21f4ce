#!/usr/bin/env bash
# Replays: a window game recorded under Xvfb (clicks, a wheel scroll, a right click, a focus loss
# that pauses the battle) replays headless to the log the window wrote; an autoplayed run recorded
# with --record replays without --autoplay to its log; a replay plays in a data folder of its own,
# and refuses a seed other than the one recorded (a script of its own still needs --frames). The window game is a committed fixture
# (tests/app/fixtures/window_game.*, made by record_window_game.sh), so no X server is needed here.
#   replays.sh VORN_BINARY
vorn="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/headless_runs.sh"
fixture=tests/app/fixtures/window_game
"$vorn" --headless --level levels/day/FrontYard3.json --script "$fixture.txt" --log "$work/window.log" \
  2>"$work/window.err" || fail "the window game's replay failed: $(head -3 "$work/window.err")"
diff "$fixture.log" "$work/window.log" >"$work/window.diff" || fail "the window game replayed otherwise:
$(head -20 "$work/window.diff")"
for shown in ' hotkey.drop packet' ' hud.paused_in_background' ' plant.planted BeanSprout'; do
  grep -q "$shown" "$fixture.log" || fail "the window game shows no$shown"
done

# The autoplayer's run and its replay: the same log but for the autoplayer's own lines (the
# profile it makes before the run starts, and its result).
"$vorn" --headless --autoplay --frames 40000 --level levels/day/FrontYard3.json --seed 11 \
  --record "$work/auto.txt" --log "$work/auto.log" 2>"$work/auto.err" || fail "the autoplayed run failed"
"$vorn" --headless --frames 40000 --level levels/day/FrontYard3.json --script "$work/auto.txt" \
  --log "$work/replay.log" 2>"$work/replay.err" || fail "its replay failed: $(head -3 "$work/replay.err")"
own() { sed -n '/ run_start /,$p' "$1" | grep -v ' autoplay '; }
diff <(own "$work/auto.log") <(own "$work/replay.log") >"$work/auto.diff" ||
  fail "the autoplayed run replayed otherwise:
$(head -20 "$work/auto.diff")"
grep -q ' battle.win ' "$work/replay.log" || fail "the replay did not win as the autoplayer did"
[ -z "$(ls -A "$XDG_DATA_HOME")" ] || fail "a replay wrote into the player's data folder"
out="$("$vorn" --headless --level levels/day/FrontYard3.json --script "$work/auto.txt" --seed 12 2>&1)"
[ $? = 2 ] && grep -qF "recorded with seed 11" <<<"$out" || fail "another seed: $out"
# A script of its own has no length: headless it still needs --frames.
printf 'at 5 note hi\n' >"$work/plain.txt"
out="$("$vorn" --headless --level levels/day/FrontYard3.json --script "$work/plain.txt" 2>&1)"
[ $? = 2 ] && grep -qF -- "--headless needs --frames N" <<<"$out" || fail "a plain script without --frames: $out"
[ "$failures" = 0 ] || exit 1
