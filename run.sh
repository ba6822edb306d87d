#!/usr/bin/env bash
# Installs what is missing, builds Veruvu and starts it. Options go to the program: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/install-packages.sh"
"$root/scripts/build.sh" release
exec "$root/build/release/veruvu" "$@"
