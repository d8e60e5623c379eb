#!/usr/bin/env bash
# Installs the Debian packages the build needs (as root), or prints the apt-get line.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libsqlite3-dev libbullet-dev lld
          libsdl2-dev libepoxy-dev libgl-dev libgl1-mesa-dri libfreetype-dev libfontconfig-dev
          fonts-dejavu-core fonts-nanum fonts-droid-fallback libpng-dev libsndfile1-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "missing packages; run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
