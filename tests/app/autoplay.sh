#!/usr/bin/env bash
# The autoplayer on the day levels: it wins with at most one mower, the same seed gives the
# same log twice, the profile it plays with stays in its own data folder, and without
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
# The winning half of the first act's table (docs/ARCHITECTURE.md, "The first act"): every day
# level won on three seeds with the deck a player owns there and at most one mower. Two runs at
# a time; each is checked once both have ended.
cases=()
for level in 1 2 3 4 5 6 7 8 9 10; do
  for seed in 3 7 11; do cases+=("FrontYard$level.$seed"); done
done
check() {
  local played="$1" lines line
  lines="$(grep -cE "$result" "$work/$played.log")"
  [ "$lines" = 1 ] || fail "$played: $lines result lines"
  line="$(grep -E "$result" "$work/$played.log" | cut -d' ' -f3-)"
  grep -qE "^autoplay won .* mowers=[01] " <<<"$line" || fail "$played: $line"
  echo "$played: $line"
}
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  pair=("${cases[@]:i:2}")
  for played in "${pair[@]}"; do
    run "$played" --level "levels/day/${played%.*}.json" --seed "${played##*.}" &
  done
  wait
  for played in "${pair[@]}"; do check "$played"; done
done
run again --level levels/day/FrontYard1.json --seed 7
cmp -s "$work/FrontYard1.7.log" "$work/again.log" || fail "two runs with one seed logged otherwise"
# The player's own data folder gets no profile from it.
[ -z "$(ls -A "$XDG_DATA_HOME")" ] || fail "the autoplayer wrote into the player's data folder"
out="$("$vorn" --headless --frames 10 --autoplay 2>&1)"
[ $? = 2 ] && grep -qF -- "--autoplay needs --level FILE" <<<"$out" || fail "--autoplay without a level: $out"
[ "$failures" = 0 ] || exit 1
