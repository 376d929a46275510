#!/usr/bin/env bash
# Prints, in one run, how the game compares with what this machine does at best: start-up against a bare SDL program,
# peak memory against the same, a panning frame against a still one, and a cold room load against one PNG decode.
# Figures move a lot between runs on a shared machine; only the ratios within one run count.
# GAME and GAME_BENCH may name other builds of the game and its benchmarks (to measure an older commit side by side).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh time linux-perf heaptrack valgrind jq
cmake --preset default >/dev/null
cmake --build --preset default --parallel "$(nproc)" >/dev/null
bare=build/bare_sdl
# shellcheck disable=SC2046
cc -O2 -Wall -o "$bare" bench/bare/BareSdl.c $(pkg-config --cflags --libs sdl2)
game=${GAME:-build/talvoren}
game_bench=${GAME_BENCH:-build/talvoren_bench}
pairs=${PAIRS:-7}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds of wall time of one command, its output dropped.
elapsed_ms() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident memory of one command in MB.
peak_mb() { /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1 && awk '{ printf "%.0f\n", $1 / 1024 }' "$work/rss"; }

fresh() { rm -rf "$work/data" && mkdir "$work/data" && echo "$work/data"; }

# A figure that a build's benchmarks do not give shows as a dash.
row() {
    awk -v w="$1" -v o="$2" -v b="$3" -v g="$4" 'BEGIN {
        if (o == "" || b == "") printf "%-44s %9s %9s %7s   %s\n", w, (o == "" ? "-" : sprintf("%.1f", o)),
            (b == "" ? "-" : sprintf("%.1f", b)), "-", g
        else printf "%-44s %9.1f %9.1f %7.2f   %s\n", w, o, b, o / b, g
    }'
}

# A first start on a fresh data folder, and the start of a returning player, whose folder has seen one.
first_frame=(--headless --set headless.draw=true --frames 1)
mkdir "$work/returning"
"$game" "${first_frame[@]}" --data-dir "$work/returning" >/dev/null 2>&1
for ((i = 0; i < pairs; ++i)); do
    elapsed_ms "$game" "${first_frame[@]}" --data-dir "$(fresh)" >>"$work/first_start"
    elapsed_ms "$bare" >>"$work/bare_start"
    elapsed_ms "$game" "${first_frame[@]}" --data-dir "$work/returning" >>"$work/returning_start"
done

bare_mb=$(peak_mb "$bare")
for levels in 3 18 36; do
    peak_mb "$game" --headless --autoplay --levels "$levels" --seed 1 --data-dir "$(fresh)" >"$work/levels_$levels"
done

"$game_bench" --benchmark_filter='FrameOfTheLargestRoomWithAFoldRunning|LoadLargestRoomCold|DecodeOneScreenSizedPng' \
    --benchmark_repetitions="$pairs" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null >"$work/bench.json"
bench_ms() {
    jq -r --arg name "$1" '.benchmarks[] | select(.run_name == $name + "/real_time" and .aggregate_name == "median")
        | .real_time * {"ns": 1e-6, "us": 1e-3, "ms": 1}[.time_unit]' "$work/bench.json"
}

printf '%-44s %9s %9s %7s   %s\n' "what" "ours" "best" "ratio" "goal"
for start in first returning; do
    row "$start start to first frame and quit (ms)" "$(median <"$work/${start}_start")" \
        "$(median <"$work/bare_start")" "ratio at most 1.5"
done
for levels in 3 18 36; do
    row "peak memory, $levels levels (MB)" "$(cat "$work/levels_$levels")" "$bare_mb" "at most bare + 60 MB"
done
row "peak memory, 18 levels against 3 (MB)" "$(cat "$work/levels_18")" "$(cat "$work/levels_3")" "at most 3 levels + 15 MB"
row "panning frame against still frame (ms)" "$(bench_ms FrameOfTheLargestRoomWithAFoldRunningWhilePanning)" \
    "$(bench_ms FrameOfTheLargestRoomWithAFoldRunning)" "ratio at most 1.25"
row "largest room cold against one PNG (ms)" "$(bench_ms LoadLargestRoomCold)" "$(bench_ms DecodeOneScreenSizedPng)" \
    "ours under 80 ms"
