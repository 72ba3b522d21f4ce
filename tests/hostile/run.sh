#!/usr/bin/env bash
# Hostile inputs, one a row: each must end in a named refusal (exit code and message), never a
# crash or a hang. Usage: run.sh VORN
set -u
vorn=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/data
data=$XDG_DATA_HOME/Vorn/Vorn
mkdir -p "$data" "$work/content/scenes"
failed=0
nest() { python3 -c "import sys; n=int(sys.argv[1]); print(sys.argv[2]*n + sys.argv[3]*n)" "$@"; }

# name | expected exit code | text the output must hold | command
check() {
    local name=$1 code=$2 text=$3
    shift 3
    local out
    out=$(timeout 60 "$@" 2>&1)
    local got=$?
    if [[ $got -ne $code ]] || [[ $out != *"$text"* ]]; then
        echo "FAIL $name: exit $got (expected $code), output: ${out:0:300}"
        failed=1
    else
        echo "ok   $name"
    fi
}

printf 'at 1 speed nan\n' >"$work/nan.txt"
printf 'at 9223372036854775807 click 1 1\n' >"$work/huge.txt"
printf 'at 1 click nan inf\n' >"$work/naninf.txt"
printf 'at 1 drag 0 0 1 1 1000000000\n' >"$work/drag.txt"
run=("$vorn" --headless --frames 5)
check script-speed-nan 2 "nan.txt:1:" "${run[@]}" --script "$work/nan.txt"
check script-huge-frame 2 "huge.txt:1:" "${run[@]}" --script "$work/huge.txt"
check script-click-nan 2 "naninf.txt:1:" "${run[@]}" --script "$work/naninf.txt"
check script-drag-count 2 "drag.txt:1:" "${run[@]}" --script "$work/drag.txt"
check frames-range 2 "--frames needs" "$vorn" --headless --frames 9223372036854775808
check seed-negative 2 "--seed needs" "${run[@]}" --seed -5
check seed-range 2 "--seed needs" "${run[@]}" --seed 18446744073709551616

nest 7000 '{"name": "N", "children": [' ']}' >"$work/content/scenes/Deep.json"
check deep-scene 1 "nested deeper than" "$vorn" --check-content --content "$work/content"
# A number too large for a double is a JSON fault of its own kind, in every reader.
mkdir -p "$work/bignum/scenes" "$work/bignum/clips"
echo '{"objects": [1e99999]}' >"$work/bignum/scenes/Big.json"
check huge-number-scene 1 "number overflow" "$vorn" --check-content --content "$work/bignum"
rm "$work/bignum/scenes/Big.json"
echo '{"sequences": [{"name": "A", "length": 1e99999}]}' >"$work/bignum/clips/big.clip.json"
check huge-number-clip 1 "number overflow" "$vorn" --check-content --content "$work/bignum"
check missing-content 2 "no content folder at" "$vorn" --check-content --content "$work/none"

check log-full-device 2 "cannot write the log" "${run[@]}" --log /dev/full
check screenshot-full-device 1 "No space left" "${run[@]}" --screenshot /dev/full

# Stored settings the start reads: refused by name, the run goes on with defaults to its end and
# then exits 1, as every headless run that logged an error does.
battle=("$vorn" --headless --level levels/day/FrontYard2.json --frames 5)
(echo -n '{"a": '; nest 100000 '[' ']'; echo '}') >"$data/settings.json"
check deep-settings 1 "is damaged" "${battle[@]}"
rm -rf "$data"/settings.json*
mkfifo "$data/settings.json"
check fifo-settings 1 "not a regular file" "${battle[@]}"
rm -rf "$data"/settings.json*
ln -s /dev/zero "$data/settings.json"
check zero-settings 1 "not a regular file" "${battle[@]}"
rm -rf "$data"/settings.json*

# A won level saves the current profile (a record of an older format, rewritten at the save).
# Whatever stands in the save's way, the save must not write through it nor lose a byte.
players=$data/Players
record=$players/profile-_e5_b0_8f_e6_98_8e_20_4ding
fixture=$(dirname "$0")/../game/rules/profiles/fixtures/player_v1.bin
win=("$vorn" --headless --level levels/day/FrontYard1.json --frames 12300 --seed 7 --log -
     --script "$(dirname "$0")/win_with_profile.txt")
profile() {
    rm -rf "$data"
    mkdir -p "$players"
    printf '{"Players": "小明 Ming"}\n' >"$data/settings.json"
    cp "$fixture" "$1"
}
# name | path that must hold the fixture's bytes afterwards
unchanged() {
    if ! cmp -s "$fixture" "$2"; then
        echo "FAIL $1: $2 lost the profile's bytes"
        failed=1
    fi
}

profile "$record"
echo 'outside the data folder' >"$work/outside"
ln -s "$work/outside" "$record.tmp"
check tmp-link-outside 0 "battle.saved ok" "${win[@]}"
[[ $(cat "$work/outside") == 'outside the data folder' ]] || { echo "FAIL tmp-link-outside: written through"; failed=1; }
unchanged tmp-link-outside "$record.bak"

# The folder is set aside under a free name, the record restored from its backup is saved again.
profile "$record.bak"
mkdir -p "$record/inside"
echo kept >"$record/inside/file"
check folder-as-record 1 "battle.saved ok" "${win[@]}"
[[ $(cat "$record.damaged/inside/file" 2>/dev/null) == kept ]] || { echo "FAIL folder-as-record: folder lost"; failed=1; }
unchanged folder-as-record "$record.bak"

profile "$record"
mkdir -p "$record.bak/inside"
check folder-as-backup 1 "battle.saved ok" "${win[@]}"
[[ -d $record.bak.damaged/inside ]] || { echo "FAIL folder-as-backup: folder lost"; failed=1; }
unchanged folder-as-backup "$record.bak"
rm -rf "$data"

exit $failed
