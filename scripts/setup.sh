#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the practice-table demo need.
# Quick when they are all there already: it only calls apt-get for missing packages.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6network6 qt6-qpa-plugins
  qt6-httpserver-dev qt6-websockets-dev
  libx11-dev libxext-dev libxtst-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth openbox xdotool x11-utils
  x11-apps
  fonts-dejavu-core
  clang libfuzzer-14-dev clang-format
  # The settings tests make and mount a small file system of their own.
  e2fsprogs mount
  chromium firefox-esr
  # Benchmarks only: the peer of the template search, and the table of figures.
  libopencv-imgproc-dev python3
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
