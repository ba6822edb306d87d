#!/usr/bin/env bash
# usage: scripts/build.sh release|test [options of cmake --build]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
[[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
cmake --build --preset "$preset" "$@"
