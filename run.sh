#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; --help lists them.
# Without a display the game plays three levels by itself, on a temporary data folder, and prints a summary.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh"
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target talvoren --parallel "$(nproc)")
exec "$root/build/talvoren" "$@"
