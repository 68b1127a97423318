#!/usr/bin/env bash
# Installs what the project needs and is silent when all is there. With --ci it adds what only .ci/run uses.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev libpng-dev libx11-dev
    nlohmann-json3-dev libboost1.81-dev libfmt-dev libcli11-dev libglm-dev libutf8proc-dev libsodium-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-inter fonts-dejavu-core
)
if [[ ${1:-} == --ci ]]; then packages+=(git clang-format xvfb xauth xdotool); fi
# Node.js often comes from elsewhere than the system's packages; any npm will do.
command -v npm >/dev/null || packages+=(npm)

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    missing=()
    for tool in c++ cmake ninja pkg-config npm; do command -v "$tool" >/dev/null || missing+=("$tool"); done
    for library in sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz libpng \
        nlohmann_json fmt CLI11 libutf8proc libsodium gmock benchmark; do
        pkg-config --exists "$library" 2>/dev/null || missing+=("$library")
    done
    ((${#missing[@]})) || exit 0
    echo "Please install: ${missing[*]}. On Debian 12 the whole list is: ${packages[*]}." >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
