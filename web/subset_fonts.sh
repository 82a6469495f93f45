#!/bin/sh
# subset_fonts.sh ROOT PAGE OUT: the Liberation faces the page uses, cut down to the characters
# of the test's texts, the help and the page, as WOFF2 files in OUT.
set -eu
root=$1 page=$2 out=$3
# Liberation 2: fonts-liberation2's folder on Debian 12; on Debian 13 that package is empty and
# fonts-liberation itself holds version 2.
fonts=/usr/share/fonts/truetype/liberation2
[ -e "$fonts/LiberationSans-Regular.ttf" ] || fonts=/usr/share/fonts/truetype/liberation
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every character of the engine's texts and the page (the help is in it), and printable ASCII.
python3 - "$root/engine/statement_texts.cpp" "$page" > "$work/text.txt" <<'PY'
import sys
chars = {chr(c) for c in range(0x20, 0x7f)}
for name in sys.argv[1:]:
    with open(name, encoding="utf-8") as f:
        chars.update(c for c in f.read() if c.isprintable())
print("".join(sorted(chars)))
PY
# Only the title is set in the serif face.
printf '%s' 'ОПРЕДЕЛИТЕ ВАШ АЮРВЕДИЧЕСКИЙ ТИП' > "$work/serif.txt"

subset() {  # face, text file, output name
  /usr/bin/python3 -m fontTools.subset "$fonts/$1.ttf" --text-file="$2" \
    --layout-features='kern,liga' --drop-tables+=FFTM --no-hinting --desubroutinize --name-IDs='0,1,2,3,4,5,6,13' \
    --output-file="$work/$3.ttf"
  woff2_compress "$work/$3.ttf" > /dev/null 2>&1
  mv "$work/$3.woff2" "$out/$3.woff2"
}
subset LiberationSans-Regular "$work/text.txt" sans-regular
subset LiberationSans-Bold "$work/text.txt" sans-bold
subset LiberationSerif-Bold "$work/serif.txt" serif-bold
