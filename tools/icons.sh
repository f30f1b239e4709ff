#!/usr/bin/env bash
# Draws the program's small pictures (window and tray icon, toolbar tools)
# and writes them as XPM sources under app/res/, which are compiled in.
# Needs ImageMagick and the WenQuanYi font; re-run after changing a picture.
set -euo pipefail
cd "$(dirname "$0")/.."
out=app/res
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cjk=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
latin=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# The window and tray icon: 禄 on a green tile.
convert -size 32x32 xc:none -fill '#4f8a2b' -stroke '#2f5a17' -draw 'roundrectangle 1,1 30,30 6,6' \
  -font "$cjk" -pointsize 23 -fill white -stroke none -gravity center -annotate +0+0 '禄' "$tmp/lumak.png"

# Memos: a ruled page with a folded corner.
convert -size 19x20 xc:none -fill white -stroke '#505050' \
  -draw 'polygon 3,1 12,1 15,4 15,18 3,18' -fill '#d0d0d0' -draw 'polygon 12,1 12,4 15,4' \
  -stroke '#3a6fc4' -draw 'line 5,7 13,7' -draw 'line 5,10 13,10' -draw 'line 5,13 13,13' \
  -draw 'line 5,16 10,16' "$tmp/memo.png"

# Plans: a calendar leaf with a tick.
convert -size 19x20 xc:none -fill white -stroke '#505050' -draw 'rectangle 1,3 17,18' \
  -fill '#c83c32' -draw 'rectangle 1,3 17,7' -stroke '#303030' -draw 'line 5,1 5,5' -draw 'line 13,1 13,5' \
  -stroke '#2f8a2b' -strokewidth 2 -fill none -draw 'polyline 5,12 8,15 14,9' "$tmp/plan.png"

# Contacts: head and shoulders.
convert -size 19x20 xc:none -fill '#3a6fc4' -stroke '#24477f' -draw 'roundrectangle 2,12 16,19 4,4' \
  -fill '#f2c69b' -stroke '#9a6a3a' -draw 'circle 9,6 9,2' "$tmp/contact.png"

# Income and expenses: a coin with the yuan sign.
convert -size 16x20 xc:none -fill '#f0c030' -stroke '#a07010' -draw 'circle 7.5,10 7.5,3' \
  -font "$latin" -pointsize 10 -fill '#6a4a00' -stroke none -gravity center -annotate +0+0 '¥' "$tmp/finance.png"

for name in lumak memo plan contact finance; do
  convert "$tmp/$name.png" "$tmp/$name.xpm"
  # A constant array under the picture's own name.
  sed -e "s/^static const char \*[A-Za-z0-9_]*\[\] = {/static const char* const ${name}_xpm[] = {/" \
      -e '1s/.*/\/* XPM *\//' "$tmp/$name.xpm" > "$out/$name.xpm"
done
