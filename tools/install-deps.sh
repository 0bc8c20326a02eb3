#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
set -euo pipefail
packages=(
  cmake make g++ pkg-config
  libsfml-dev libgl1-mesa-dev libopenal-dev libx11-dev
  libcairo2-dev librsvg2-dev
  libgtest-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth xdotool imagemagick x11-utils bc
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
