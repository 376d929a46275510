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
CutShort)
    expect_failure "autoplay was stopped on the loading screen" --frames 30
    ;;
NoDisplay)
    env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR="$work" XDG_DATA_HOME="$data" "$program" | grep "Levels won: *3 of 3"
    [[ ! -e $data ]] || fail "the player's own data folder was used"
    ;;
*)
    fail "unknown case $2"
    ;;
esac
