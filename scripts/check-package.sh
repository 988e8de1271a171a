#!/usr/bin/env bash
# Builds the Debian package from a build directory (by default build-tests/,
# which scripts/test.sh has built), checks it with lintian (any error or
# warning fails), unpacks it into a scratch root with dpkg -x, and runs the
# unpacked program: --help, --version, and the sample return printed to PDF
# and, through the window program, to images. CI runs it after
# scripts/test.sh.
#   scripts/check-package.sh [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tests}
cmake --build "$dir" -j"$(nproc)" --target orvane orvane_manual orvane_debug_symbols
rm -f "$dir"/orvane_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/orvane_*.deb)
echo "Package: $deb ($(stat -c %s "$deb") bytes)"

# lintian says that it runs as root; that remark is not one of its tags.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'root privileges' >&2) ||
  { echo "lintian finds errors or warnings in $deb" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for file in usr/bin/orvane usr/libexec/orvane/orvane-window usr/share/applications/orvane.desktop \
            usr/share/icons/hicolor/scalable/apps/orvane.svg \
            usr/share/mime/packages/orvane.xml usr/share/man/man1/orvane.1.gz \
            usr/share/doc/orvane/copyright usr/share/doc/orvane/changelog.gz; do
  [[ -f $root/$file ]] || { echo "missing from the package: /$file" >&2; exit 1; }
done

# Every package it depends on is a Debian package known here.
IFS=',' read -ra depends <<<"$(dpkg-deb -f "$deb" Depends)"
for depend in "${depends[@]}"; do
  name=$(awk '{print $1}' <<<"$depend")
  dpkg-query -W "$name" >/dev/null || { echo "unknown dependency: $name" >&2; exit 1; }
done

# The manual page reads in 80 columns.
wide=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/orvane.1.gz" 2>/dev/null | awk 'length > 80')
[[ -z $wide ]] || { echo "manual page lines wider than 80 columns:" >&2; echo "$wide" >&2; exit 1; }

program=$root/usr/bin/orvane
"$program" --help | grep -q 'orvane form' || { echo "orvane --help: no usage text" >&2; exit 1; }
[[ $("$program" --version) == "orvane $(dpkg-deb -f "$deb" Version)" ]] ||
  { echo "orvane --version does not name the package's version" >&2; exit 1; }
mkdir -p "$root/home" "$root/out"
HOME=$root/home QT_QPA_PLATFORM=offscreen \
  "$program" form -o "$root/out/sample.pdf" examples/sample-itr1-2011.xml
[[ $(head -c 5 "$root/out/sample.pdf") == %PDF- ]] || { echo "no PDF printed" >&2; exit 1; }
HOME=$root/home QT_QPA_PLATFORM=offscreen \
  "$program" form -o "$root/out/sample.png" examples/sample-itr1-2011.xml >/dev/null
[[ -f $root/out/sample-1.png ]] || { echo "no image printed by the window program" >&2; exit 1; }
echo "The unpacked package printed the sample: $(stat -c %s "$root/out/sample.pdf") bytes"
