#!/usr/bin/env bash
# Installs the Debian packages Orvane builds and runs with; skips what is already there.
#   scripts/install-deps.sh           what building and printing need
#   scripts/install-deps.sh --tests   and what the tests need besides
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-image-formats-plugins
  libpugixml-dev libfreetype-dev libfontconfig-dev libharfbuzz-dev libpng-dev libdeflate-dev
  libxlsxwriter-dev libminizip-dev libgif-dev libcurl4-openssl-dev cups-client
  fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
)
if [[ ${1:-} == --tests ]]; then
  packages+=(libgtest-dev xvfb xauth poppler-utils python3-fonttools opentype-sanitizer zlib1g-dev
            lintian man-db)
  # Readers of the exports written by others, and a mail server for the mail.
  packages+=(python3-openpyxl python3-odf unrtf imagemagick python3-aiosmtpd)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null ||
      { echo "Run this as root (there is no sudo here) to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
