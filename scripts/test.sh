#!/usr/bin/env bash
# Installs what is needed, builds the program and the tests with warnings as
# errors into build-tests/ (beside the build/ of print-sample.sh), and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh build-tests -DORVANE_WERROR=ON
cd build-tests
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300
