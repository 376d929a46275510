#!/usr/bin/env bash
# Lets the real program play by itself on a fresh data folder. Usage: autoplay.sh PROGRAM CASE
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

play() { "$program" --headless --autoplay --reset --data-dir "$data" "$@"; }

fail() {
    echo "$1" >&2
    exit 1
}

# The record is stored as plain JSON, and a clean quit leaves it in the database's main file.
expect_saved_level() { grep -aq "\"LevelIndex\":$1," "$data/prefs.db" || fail "the saved LevelIndex is not $1"; }

# The last committed text of the record, also while it is still in the write-ahead log after a kill.
saved_number() { grep -aoh "\"$1\":[0-9]*" "$data"/prefs.db* | tail -n 1 | cut -d: -f2; }

# Plays until two wins are claimed, stops the game with the signal, and checks that the next start plays on from there.
expect_kept_after() {
    "$program" --headless --autoplay --levels 6 --reset --seed 3 --data-dir "$data" >/dev/null 2>&1 &
    local game=$!
    until [[ $(saved_number LevelIndex) -ge 2 && $(saved_number CoinCount) -ge 40 ]]; do
        kill -0 $game 2>/dev/null || fail "the game ended before its second claimed win"
        sleep 0.05
    done
    kill "-$1" $game
    wait $game || true
    local coins=$(saved_number CoinCount)
    "$program" --headless --autoplay --levels 1 --seed 3 --data-dir "$data" >"$work/summary"
    grep "Levels won: *1 of 1" "$work/summary" || fail "the next start did not play on"
    expect_saved_level 3
    (($(saved_number CoinCount) >= coins + 20)) || fail "the coins of the first two wins were lost"
    [[ -n $(ls "$data/cache/bundles") ]] || fail "the downloaded levels were lost"
}

expect_failure() {
    local message=$1
    shift
    if play "$@" 2>"$work/errors"; then fail "the run was reported as a success"; fi
    grep "^talvoren: $message" "$work/errors" || fail "no message '$message' in: $(tail -n 5 "$work/errors")"
}

case $2 in
ThreeLevelsTwice)
    play --levels 3 --seed 7 >"$work/first"
    play --levels 3 --seed 7 >"$work/second"
    diff "$work/first" "$work/second"
    grep "Levels won: *3 of 3" "$work/second"
    expect_saved_level 3
    [[ $(head -c 4 "$data/screenshot.png") == $'\x89PNG' ]] || fail "the screenshot is not a PNG"
    # --reset starts the event file afresh, so the second run's first open is the only one.
    [[ $(grep -c '"name":"af_first_open"' "$data/events.jsonl") == 1 ]] || fail "events.jsonl has not one first open"
    ;;
TwelveLevels)
    # Every first clear plays the level map's sticking sequence before the next level is started.
    play --levels 12 --seed 7 >"$work/first"
    play --levels 12 --seed 7 >"$work/second"
    diff "$work/first" "$work/second"
    grep "Levels won: *12 of 12" "$work/second"
    expect_saved_level 12
    # The download popup reports its end at error level, whatever the outcome.
    if grep -i '^\[error\]' "$data/talvoren.log"* | grep -v "Download ALl Level"; then fail "errors were logged"; fi
    ;;
Stall)
    expect_failure "autoplay stalled on " --levels 2 --set content.remote="$work/nowhere"
    expect_saved_level 1
    ;;
Unsaved)
    # A data folder that cannot be made: the game plays on, but its summary must not pass for a saved one.
    touch "$work/file"
    data=$work/file/data
    expect_failure "the progress could not be saved" --levels 1 >"$work/summary"
    grep "Progress: *NOT SAVED" "$work/summary" || fail "the summary does not say that nothing was saved"
    ;;
Killed)
    expect_kept_after KILL
    ;;
HungUp)
    expect_kept_after HUP
    ;;
RefusedSetting)
    # Outside its range, as a value that is not of its type, a setting stops the run before it starts.
    for setting in autoplay.stall_seconds=1e308 autoplay.stall_seconds=0 ads.seconds=1e308 log.level=loud; do
        status=0
        play --set "$setting" 2>"$work/errors" || status=$?
        ((status == 2)) || fail "--set $setting ended with $status, not 2"
        grep -q "^talvoren: --set $setting was refused" "$work/errors" || fail "no refusal of $setting"
    done
    ;;
CutShort)
    expect_failure "autoplay was stopped on the loading screen" --frames 30
    ;;
NoDisplay)
    env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$work" XDG_DATA_HOME="$data" "$program" 2>"$work/terminal" |
        grep "Levels won: *3 of 3"
    [[ ! -e $data ]] || fail "the player's own data folder was used"
    # A handful of log lines on the terminal (the sanitizers' own report aside); the log file holds every one.
    logged=$(grep -c '^\[' "$work/terminal" || true)
    ((logged <= 8)) || fail "the terminal had $logged log lines: $(cat "$work/terminal")"
    line="No sticker option found!"
    shown=$(grep -c "^\[warning\] $line\$" "$work/terminal" || true)
    more=$(sed -n "s/^\[warning\] $line \.\.\. and \([0-9]*\) more like it in talvoren\.log\$/\1/p" "$work/terminal")
    kept=$(grep -c "^\[warning\] $line\$" "$work"/talvoren-*/talvoren.log)
    ((shown + ${more:-0} == kept)) || fail "the terminal stands for $shown + ${more:-0} lines of '$line', the log holds $kept"
    ;;
*)
    fail "unknown case $2"
    ;;
esac
