#!/usr/bin/env bash
# Installs the release build into a scratch prefix and checks that the program starts from elsewhere, with
# its files, desktop entry and icon where the desktop looks for them.
set -euo pipefail
build=$(realpath "$(dirname "$0")/../build/release")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd / && "$prefix/bin/veruvu" --version)
for file in share/veruvu/theme/theme.xml share/veruvu/ui/login_ui.xml share/veruvu/sound/click.mp3 \
    share/applications/veruvu.desktop share/icons/hicolor/256x256/apps/veruvu.png; do
    [[ -f $prefix/$file ]] || { echo "the install lacks $file" >&2; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/veruvu.desktop"
fi
