#!/usr/bin/env bash
# Builds the fuzz targets and runs each from its committed corpus for SECONDS (default 120), all at once.
# New inputs go to a scratch folder, never into fuzz/corpus. A finding fails the run and prints its input.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(stored_records room_loader remote_config content_catalog)

scripts/install-packages.sh
scripts/install-packages.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {
    local target=$1
    mkdir -p "$scratch/$target/new" "$scratch/$target/found"
    build-fuzz/fuzz_"$target" "$scratch/$target/new" "fuzz/corpus/$target" -dict="fuzz/dict/$target.dict" \
        -max_total_time="$seconds" -timeout=30 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$scratch/$target/found/" >"$scratch/$target/log" 2>&1
}

for target in "${targets[@]}"; do run "$target" & done
wait
failed=0
for target in "${targets[@]}"; do
    log=$scratch/$target/log
    summary=$(grep -E "^#[0-9]+[[:space:]]+DONE" "$log" | tail -n 1 || true)
    speed=$(grep -oE 'average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || true)
    echo "$target: ${summary:-no DONE line} (${speed:-?} exec/s)"
    found=("$scratch/$target/found"/*)
    if [[ -e ${found[0]} || -z $summary ]]; then
        failed=1
        echo "FINDING in $target:"
        grep -E '^(Broken:|==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 20 || tail -n 40 "$log"
        for input in "${found[@]}"; do
            [[ -e $input ]] || continue
            echo "--- input $(basename "$input") ($(stat -c %s "$input") bytes):"
            od -An -c "$input" | head -n 40
        done
    fi
done
exit "$failed"
