#!/usr/bin/env bash
# Builds the Debian package from a build directory (by default build-tests/,
# which scripts/test.sh has built), unpacks it into a scratch root with
# dpkg -x, and runs the unpacked program: --help, and the sample return
# printed to PDF. CI runs it after scripts/test.sh.
#   scripts/check-package.sh [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tests}
cmake --build "$dir" -j"$(nproc)" --target orvane orvane_manual
rm -f "$dir"/orvane_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/orvane_*.deb)
echo "Package: $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for file in usr/bin/orvane usr/share/applications/orvane.desktop \
            usr/share/icons/hicolor/scalable/apps/orvane.svg \
            usr/share/mime/packages/orvane.xml usr/share/man/man1/orvane.1; do
  [[ -f $root/$file ]] || { echo "missing from the package: /$file" >&2; exit 1; }
done

# Every package it depends on is a Debian package known here.
IFS=',' read -ra depends <<<"$(dpkg-deb -f "$deb" Depends)"
for depend in "${depends[@]}"; do
  name=$(awk '{print $1}' <<<"$depend")
  dpkg-query -W "$name" >/dev/null || { echo "unknown dependency: $name" >&2; exit 1; }
done

program=$root/usr/bin/orvane
"$program" --help | grep -q 'orvane form' || { echo "orvane --help: no usage text" >&2; exit 1; }
mkdir -p "$root/home" "$root/out"
HOME=$root/home QT_QPA_PLATFORM=offscreen \
  "$program" form -o "$root/out/sample.pdf" examples/sample-itr1-2011.xml
[[ $(head -c 5 "$root/out/sample.pdf") == %PDF- ]] || { echo "no PDF printed" >&2; exit 1; }
echo "The unpacked package printed the sample: $(stat -c %s "$root/out/sample.pdf") bytes"
