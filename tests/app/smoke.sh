#!/usr/bin/env bash
# Runs the real program on a fresh data folder. Usage: smoke.sh PROGRAM CASE
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log=$data/talvoren.log

case $2 in
Headless)
    "$program" --data-dir "$data" --headless --frames 30 --set headless.draw=true
    ;;
NoDisplay)
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --data-dir "$data" --frames 30 | grep "no display"
    ;;
Window)
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a "$program" --data-dir "$data" --frames 30
    ;;
Signal|HangUp)
    "$program" --data-dir "$data" --headless &
    until grep -qs "Started" "$log" || ! kill -0 $!; do sleep 0.1; done
    [[ $2 == Signal ]] && kill -TERM $! || kill -HUP $!
    wait $!
    ;;
esac

grep "Quit after" "$log"
if grep -i '^\[error\]' "$log"; then exit 1; fi
