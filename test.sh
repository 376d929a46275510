#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset ci
cmake --build --preset ci --parallel "$(nproc)"
ctest --preset ci --output-on-failure --parallel "$(nproc)" "$@"
