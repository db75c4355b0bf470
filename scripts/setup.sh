#!/usr/bin/env bash
# Installs, with apt-get, whatever Quorda needs to build and test that this
# machine does not have yet. Safe to run again: installed packages are skipped.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-serialport-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  pulseaudio pulseaudio-utils
  xvfb xauth x11-utils xdotool xclip imagemagick
  libwmf-bin fonts-urw-base35 socat sox fonts-dejavu-core python3 python3-numpy gawk
  librsvg2-bin poppler-utils desktop-file-utils appstream shared-mime-info libglib2.0-bin groff-base
  clang libclang-rt-14-dev
  libsndfile1-dev sndfile-programs opus-tools
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
