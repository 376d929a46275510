#!/usr/bin/env bash
# Installs the Debian packages that the game, its tools and its tests need, and any named as arguments, that are missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    nlohmann-json3-dev libcurl4-openssl-dev libssl-dev ca-certificates libsqlite3-dev
    fonts-dejavu-core tzdata
    libgl1 libegl1 libgl1-mesa-dri xvfb xauth
    libbox2d-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
        missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
