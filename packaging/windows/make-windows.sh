#!/usr/bin/env bash
# Builds the Windows program and its two downloads: the cross Qt (built once and cached),
# the program against it, a folder laid out for Windows, then the zip and the installer.
#
# Usage: make-windows.sh EXPORT_ICONS OUTPUT_DIR
#   EXPORT_ICONS: this machine's build of the icon tool, which draws the program's icon
#   OUTPUT_DIR: receives ayurtest-win64.zip and ayurtest-setup.exe
# The tools it needs are installed by `make windows`.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
SOURCE=$(cd "$HERE/../.." && pwd)
export_icons=$1
output=$(mkdir -p "$2" && cd "$2" && pwd)

qt=$("$HERE/build-cross-qt.sh" | tail -n1)

"$export_icons" --ico "$output/ayurtest.ico"

cross=$output/cmake
# A build made against another Qt starts again.
grep -qF "$qt/" "$cross/CMakeCache.txt" 2>/dev/null || rm -rf "$cross"
"$qt/bin/qt-cmake" -S "$SOURCE" -B "$cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DAYURTEST_ICON="$output/ayurtest.ico" >/dev/null
cmake --build "$cross"

# The folder as it is unpacked: the program's files, then the DLLs they import.
stage=$output/stage
folder=$stage/ayurtest
rm -rf "$stage"
cmake --install "$cross" --prefix "$folder" --strip >/dev/null
"$HERE/collect-dlls.sh" "$qt" "$folder"

zip=$output/ayurtest-win64.zip
rm -f "$zip"
(cd "$stage" && cmake -E tar cf "$zip" --format=zip ayurtest)

# What the installer puts down and what its uninstaller takes away: these files and folders,
# nothing else.
windows_path() { printf '%s' "$1" | tr / '\\'; }
(
  cd "$folder"
  find . -type d | sort | while read -r dir; do
    printf 'SetOutPath "$INSTDIR%s"\n' "$(windows_path "${dir#.}")"
    find "$dir" -maxdepth 1 -type f | sort | while read -r file; do
      printf 'File "%s"\n' "$folder/${file#./}"
    done
  done >"$cross/installer-files.nsh"
  printf 'SetOutPath "$INSTDIR"\n' >>"$cross/installer-files.nsh"
  find . -type f | sort | while read -r file; do
    printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "${file#./}")"
  done >"$cross/uninstaller-files.nsh"
  find . -mindepth 1 -type d | sort -r | while read -r dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "${dir#./}")"
  done >>"$cross/uninstaller-files.nsh"
)
makensis -V2 -INPUTCHARSET UTF8 "$cross/installer.nsi"
mv -f "$cross/ayurtest-setup.exe" "$output/"

ls -l "$zip" "$output/ayurtest-setup.exe"
