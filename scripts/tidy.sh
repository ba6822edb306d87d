#!/usr/bin/env bash
# usage: scripts/tidy.sh [regex of files, default 'src/|tools/|tests/'] [options of run-clang-tidy]
# Runs clang-tidy with the checks in .clang-tidy over the test build's sources. The test build is made
# with GCC and its precompiled headers, which clang cannot read, so the checks run on a copy of its
# compile database without them (a file that leans on a precompiled header for an include fails here).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/test/compile_commands.json ]] || cmake --preset test
mkdir -p build/tidy
python3 - build/test/compile_commands.json build/tidy/compile_commands.json <<'PY'
import json, re, sys
gcc_only = {"-Wno-restrict", "-Wno-maybe-uninitialized", "-Wno-stringop-overflow", "-Winvalid-pch"}
entries = []
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("cmake_pch.hxx.cxx"):
        continue
    command = re.sub(r" -include \S+/cmake_pch\.hxx", "", entry["command"])
    entry["command"] = " ".join(word for word in command.split(" ") if word not in gcc_only)
    entries.append(entry)
json.dump(entries, open(sys.argv[2], "w"), indent=1)
PY
files=${1:-'src/|tools/|tests/'}
shift || true
run-clang-tidy -quiet -p build/tidy -j 3 "$@" "$files"
