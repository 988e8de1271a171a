#!/usr/bin/env bash
# Builds the libFuzzer harnesses into build-fuzz/ and runs one of them.
#   scripts/fuzz.sh return   [libFuzzer options...]   returns, seeded from tests/fixtures/
#   scripts/fuzz.sh template [libFuzzer options...]   templates, seeded from templates/
# e.g. scripts/fuzz.sh return -runs=1000000 -jobs=2 -workers=2
# New inputs collect in build-fuzz/corpus-<name>/; a crash is written to the
# current directory as crash-<hash> (replay it with build-fuzz/fuzz/<Harness> FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:?"say which harness: return or template"}
shift

scripts/install-fuzz-deps.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVANE_FUZZ=ON -DORVANE_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null

case $name in
  return)   harness=ReturnFuzzer; seeds=tests/fixtures ;;
  template) harness=TemplateFuzzer; seeds=templates ;;
  *) echo "unknown harness '$name': return or template" >&2; exit 2 ;;
esac
cmake --build build-fuzz -j2 --target "$harness"

# The element and attribute names of the seeds, as the fuzzer's dictionary.
dict=build-fuzz/$name.dict
find "$seeds" -name '*.xml' -exec grep -ohE '</?[A-Za-z_][A-Za-z0-9_:.-]*|[A-Za-z_][A-Za-z0-9_:-]*="' {} + |
  sort -u | sed 's/\\/\\\\/g; s/"/\\"/g; s/.*/"&"/' >"$dict"

corpus=build-fuzz/corpus-$name
mkdir -p "$corpus"
seed_dirs=("$seeds")
[[ $name == template ]] && seed_dirs+=(templates/fragments)
exec "build-fuzz/fuzz/$harness" -dict="$dict" "$@" "$corpus" "${seed_dirs[@]}"
