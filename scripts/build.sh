#!/usr/bin/env bash
# usage: scripts/build.sh release|test|checked [options of cmake --build]
# release: the app; test: with the sanitizers and the tests; checked: optimised like release, with the
# standard library's assertions and the tests, for long runs such as the monkey's
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
[[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
cmake --build --preset "$preset" "$@"
