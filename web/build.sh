#!/bin/sh
# Builds the web edition into OUT (default build-web): OUT/site/, a static folder to serve as it
# is, and OUT/ayurtest-web.zip of the same. Also OUT/node/engine.cjs, the same bindings for Node,
# which the checks compare with the native engine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-web}" && cd "${1:-$root/build-web}" && pwd)
site=$out/site
objects=$out/objects

# Debian's emscripten finds acorn in /usr/share/nodejs, where a Node not from Debian does not look.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

rm -rf "$site" "$out/node"
mkdir -p "$site/fonts" "$objects" "$out/node"

# The engine and its bindings, compiled once and linked twice: for the page as an ES module,
# for Node as CommonJS. No eval: the page's policy allows WebAssembly and nothing else.
cflags="-std=c++20 -O2 -Wall -Wextra -Wpedantic -I$root/engine"
for source in engine/statement_bank.cpp engine/statement_texts.cpp engine/test_run.cpp \
              web/engine_bindings.cpp; do
  object=$objects/$(basename "$source" .cpp).o
  if [ ! -e "$object" ] || [ "$root/$source" -nt "$object" ] || \
     [ "$root/engine/statement_bank.h" -nt "$object" ] || [ "$root/engine/test_run.h" -nt "$object" ]; then
    em++ $cflags -c "$root/$source" -o "$object"
  fi
done
link="--bind -O2 -sMODULARIZE=1 -sEXPORT_NAME=loadEngine -sDYNAMIC_EXECUTION=0 \
      -sINITIAL_MEMORY=1MB -sTOTAL_STACK=64KB -sALLOW_MEMORY_GROWTH=0"
em++ $objects/*.o $link -sENVIRONMENT=web -sEXPORT_ES6=1 -o "$site/engine.js"
em++ $objects/*.o $link -sENVIRONMENT=node -o "$out/node/engine.cjs"

# The page, with the help's text in it: it must work with the network gone after load.
python3 "$root/web/help_to_html.py" "$root/ui/help/Zarmi.hlp" "$root/web/index.html" \
  > "$site/index.html"
cp "$root/web/app.js" "$root/web/dialogs.js" "$root/web/keys.js" "$root/web/style.css" \
   "$root/web/icon.svg" "$root/web/manifest.webmanifest" "$site/"

# The Liberation faces cut down to the characters the texts use, as WOFF2.
"$root/web/subset_fonts.sh" "$root" "$site/index.html" "$site/fonts"

rm -f "$out/ayurtest-web.zip"
(cd "$site" && python3 -m zipfile -c "$out/ayurtest-web.zip" .)
echo "web edition: $site and $out/ayurtest-web.zip"
