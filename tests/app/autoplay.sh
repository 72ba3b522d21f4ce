#!/usr/bin/env bash
# The autoplayer on the day levels: every day level is won with the owned deck on three seeds
# using at most one mower (and a level is won with a deck it is given), a run that does nothing
# after the chooser loses, the same seed gives the same log twice, the profile it plays with
# stays in its own data folder, and without a level, or with a packet the chooser does not show,
# it refuses.
#   autoplay.sh VORN_BINARY
vorn="$(realpath "$1")"
source "$(dirname "${BASH_SOURCE[0]}")/headless_runs.sh"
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
  # The mowers it reports are the mowers that ran.
  [ "$(grep -c ' mower.run ' "$work/$played.log")" = "$(sed -E 's/.* mowers=([0-9]+) .*/\1/' <<<"$line")" ] ||
    fail "$played: the mowers reported are not the mowers that ran"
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
# A deck by name: the packets named go to the bank first, in that order.
run deck --level levels/day/FrontYard3.json --seed 7 --deck BeanSprout,Sunflower
[ "$(grep ' to_bank' "$work/deck.log" | head -2 | cut -d' ' -f4 | tr '\n' ' ')" = "BeanSprout Sunflower " ] ||
  fail "--deck: $(grep ' to_bank' "$work/deck.log" | cut -d' ' -f4 | tr '\n' ' ')"
grep -qE "$result" "$work/deck.log" || fail "--deck: no result line"
out="$("$vorn" --headless --autoplay --frames 2000 --level levels/day/FrontYard3.json --deck Nothing 2>&1)"
[ $? = 1 ] && grep -qF "'Nothing', which the chooser does not show" <<<"$out" || fail "--deck Nothing: $out"
# Doing nothing once the battle starts loses: the autoplayer's own run, replayed up to the start.
# On the fifth level, the belt level: nothing planted from the belt loses it.
run idle-source --level levels/day/FrontYard5.json --seed 7 --frames 1500 --record "$work/idle-source.txt"
start="$(grep -m1 ' battle.start ' "$work/idle-source.log" | cut -d' ' -f1)"
awk -v start="$start" '$1 == "frames" { next } $1 != "at" || $2 <= start' "$work/idle-source.txt" >"$work/idle.txt"
"$vorn" --headless --frames $cap --level levels/day/FrontYard5.json --script "$work/idle.txt" \
  --log "$work/idle.log" 2>/dev/null
grep -q ' battle.defeat ' "$work/idle.log" && ! grep -q ' battle.win ' "$work/idle.log" ||
  fail "a run doing nothing did not lose: $(tail -2 "$work/idle.log")"
run again --level levels/day/FrontYard1.json --seed 7
cmp -s "$work/FrontYard1.7.log" "$work/again.log" || fail "two runs with one seed logged otherwise"
# The player's own data folder gets no profile from it.
[ -z "$(ls -A "$XDG_DATA_HOME")" ] || fail "the autoplayer wrote into the player's data folder"
out="$("$vorn" --headless --frames 10 --autoplay 2>&1)"
[ $? = 2 ] && grep -qF -- "--autoplay needs --level FILE" <<<"$out" || fail "--autoplay without a level: $out"
[ "$failures" = 0 ] || exit 1
