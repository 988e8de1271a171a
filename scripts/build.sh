#!/usr/bin/env bash
# Configures and builds Orvane.
#   scripts/build.sh DIR [CMAKE-OPTION ...] [-- TARGET ...]
# configures DIR with the options (e.g. -DORVANE_WERROR=ON) and builds the
# targets named after "--", or everything. The executable is DIR/orvane.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
options=()
while (($#)) && [[ $1 != -- ]]; do
  options+=("$1")
  shift
done
targets=()
if (($#)); then
  shift
  for target in "$@"; do targets+=(--target "$target"); done
fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
