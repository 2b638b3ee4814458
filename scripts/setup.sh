#!/usr/bin/env bash
# Installs what building, playing and testing need, with apt; does nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools libgl-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth3 timgm6mb-soundfont
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth
  appstream desktop-file-utils libxcb1-dev
  openbox xdotool x11-utils
  weston qt6-wayland
  dpkg-dev debhelper lintian
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
