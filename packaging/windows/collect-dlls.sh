#!/usr/bin/env bash
# Copies beside a Windows program the DLLs it needs from the cross-built Qt and the MinGW
# runtime, and theirs in turn, found by reading each file's import table with objdump; what
# is found in neither place belongs to Windows itself. The windows platform plugin is loaded
# by Qt at run time, not imported, so it is copied first and walked the same way. The copies
# lose their debugging sections, which are most of their size.
#
# Usage: collect-dlls.sh QT_PREFIX FOLDER   (FOLDER holds ayurtest.exe)
set -euo pipefail

qt=$1
folder=$2
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
search=("$qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
        /usr/x86_64-w64-mingw32/lib)

mkdir -p "$folder/platforms"
"$strip" --strip-unneeded -o "$folder/platforms/qwindows.dll" "$qt/plugins/platforms/qwindows.dll"

queue=("$folder/ayurtest.exe" "$folder/platforms/qwindows.dll")
declare -A seen=()
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r dll; do
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    for directory in "${search[@]}"; do
      if [ -f "$directory/$dll" ]; then
        "$strip" --strip-unneeded -o "$folder/$dll" "$directory/$dll"
        queue+=("$folder/$dll")
        break
      fi
    done
  done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
