#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
scripts/build.sh test
ctest --preset test --parallel "$(nproc)" "$@"
