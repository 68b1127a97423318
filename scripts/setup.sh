#!/usr/bin/env bash
# Installs what the project needs and is silent when all is there. With --ci it adds what only .ci/run uses.
set -euo pipefail

# The libraries that are built for a processor, this one's, and with --ci 64-bit ARM's too.
libraries=(
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libharfbuzz-dev libpng-dev libx11-dev
    libboost1.81-dev libfmt-dev libutf8proc-dev libsodium-dev libgtest-dev libgmock-dev libbenchmark-dev
)
packages=(
    g++ cmake ninja-build ccache pkg-config ca-certificates "${libraries[@]}"
    nlohmann-json3-dev libcli11-dev libglm-dev
    fonts-inter fonts-dejavu-core
)
[[ ${1:-} == --ci ]] && ci=true || ci=false
if $ci; then
    packages+=(git clang-format xvfb xauth xdotool qemu-user crossbuild-essential-arm64 "${libraries[@]/%/:arm64}")
    # SDL2_mixer's JACK for arm64, named so that apt takes the one the native side may have already.
    packages+=(libjack-dev:arm64)
fi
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

as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
if $ci && ! dpkg --print-foreign-architectures | grep -qx arm64; then "${as_root[@]}" dpkg --add-architecture arm64; fi

installed() { [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]; }
native=$(dpkg --print-architecture)
missing=()
for package in "${packages[@]}"; do
    # A name without an architecture is this processor's package, or the one for every processor.
    if [[ $package == *:* ]]; then
        installed "$package" || missing+=("$package")
    else
        installed "$package:$native" || installed "$package:all" || missing+=("$package")
    fi
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
