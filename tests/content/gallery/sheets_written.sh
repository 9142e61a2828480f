#!/bin/sh
# The gallery writes the named sheets, and none is a blank picture: a PNG of one flat colour
# compresses to a few kilobytes, a sheet of drawn tiles to far more.
#   sheets_written.sh TOOL SHEET...
set -e
tool="$1"
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$tool" "$dir" "$@"
for sheet in "$@"; do
    file="$dir/$sheet.png"
    [ "$sheet" = sounds ] && { ls "$dir"/sounds/*.wav >/dev/null || { echo "no sounds written"; exit 1; }; continue; }
    [ -f "$file" ] || { echo "missing $sheet.png"; exit 1; }
    size=$(wc -c <"$file")
    [ "$size" -gt 40000 ] || { echo "$sheet.png is only $size bytes: blank?"; exit 1; }
    head -c 8 "$file" | od -An -c | grep -q 'P   N   G' || { echo "$sheet.png is not a PNG"; exit 1; }
done
echo "sheets written: $*"
