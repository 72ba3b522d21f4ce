#!/usr/bin/env bash
# The autoplayer on the day levels: each run ends on its own with one result line, the same seed
# gives the same log twice, the profile it plays with stays in its own data folder, and without
# a level it refuses to start.
#   autoplay.sh VORN_BINARY
set -uo pipefail
vorn="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here/../.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"
mkdir -p "$XDG_DATA_HOME"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
result='^[0-9]+ [0-9.]+ autoplay (won|lost) time=[0-9.]+ mowers=[0-9]+ sun=[0-9]+ plants_lost=[0-9]+$'
cap=40000
# run NAME ARGS...: one autoplayed run into $work/NAME.log.
run() {
  local name="$1"
  shift
  "$vorn" --headless --autoplay --frames $cap "$@" --log "$work/$name.log" 2>"$work/$name.err" ||
    fail "$name exited non-zero: $(head -3 "$work/$name.err")"
}
for level in FrontYard1 FrontYard3 FrontYard4; do
  for seed in 3 7 11; do
    name="$level.$seed"
    run "$name" --level "levels/day/$level.json" --seed $seed
    lines="$(grep -cE "$result" "$work/$name.log")"
    [ "$lines" = 1 ] || fail "$name: $lines result lines"
    grep -q "run_end frames=$cap" "$work/$name.log" && fail "$name: the run did not end on its own"
    echo "$name: $(grep -E "$result" "$work/$name.log" | cut -d' ' -f3-)"
  done
done
run again --level levels/day/FrontYard1.json --seed 7
cmp -s "$work/FrontYard1.7.log" "$work/again.log" || fail "two runs with one seed logged otherwise"
# The player's own data folder gets no profile from it.
[ -z "$(ls -A "$XDG_DATA_HOME")" ] || fail "the autoplayer wrote into the player's data folder"
out="$("$vorn" --headless --frames 10 --autoplay 2>&1)"
[ $? = 2 ] && grep -qF -- "--autoplay needs --level FILE" <<<"$out" || fail "--autoplay without a level: $out"
[ "$failures" = 0 ] || exit 1
