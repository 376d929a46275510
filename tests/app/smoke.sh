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
    # Xvfb picks a free display itself and names it once it listens, so runs side by side never race for one.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$data/display" 2>"$data/xvfb.log" &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
    for _ in $(seq 600); do
        [[ -s $data/display ]] || ! kill -0 $xvfb 2>/dev/null && break
        sleep 0.1
    done
    [[ -s $data/display ]] || { cat "$data/xvfb.log"; exit 1; }
    DISPLAY=:$(<"$data/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --frames 30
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
