#!/usr/bin/env bash
# Turns every SVG listed in IN_DIR/manifest.json, and in each PART (a scene folder's art.json,
# its files relative to IN_DIR too), into OUT_DIR/<name>.png at the size the manifest gives
# (reference units, 1:1 with the 1080 x 1920 portrait canvas).
#
# Usage: tools/art/rasterise.sh IN_DIR OUT_DIR [PART...]
#
# Needs rsvg-convert (Debian package librsvg2-bin). The manifest is read line by line: every
# sprite object sits on one line of its own, as assets/art/README.md asks, so no JSON tool is
# needed. A sprite whose SVG is missing, or whose SVG root size disagrees with the manifest,
# is reported and counted; the script exits 1 if any sprite failed, after doing all the others.
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 IN_DIR OUT_DIR [PART...]" >&2
  exit 2
fi
in_dir=$1
out_dir=$2
shift 2
manifest=$in_dir/manifest.json

if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rasterise: rsvg-convert not found (install librsvg2-bin)" >&2
  exit 2
fi
for listed in "$manifest" "$@"; do
  if [ ! -f "$listed" ]; then
    echo "rasterise: no sprite list at $listed" >&2
    exit 2
  fi
done
mkdir -p "$out_dir"

# Prints the value of a string or number member of one manifest line.
field() {
  sed -n "s/.*\"$2\": *\"\{0,1\}\([^\",}]*\)\"\{0,1\}.*/\1/p" <<<"$1"
}

# Prints the value of a width or height attribute of the root <svg> element.
svg_attr() {
  tr '\n' ' ' <"$1" | sed -n "s/.*<svg[^>]* $2=\"\([0-9.]*\)\".*/\1/p"
}

count=0
failed=0
while IFS= read -r line; do
  case $line in *'"file":'*) ;; *) continue ;; esac
  name=$(field "$line" name)
  file=$(field "$line" file)
  width=$(field "$line" width)
  height=$(field "$line" height)
  src=$in_dir/$file
  if [ -z "$name" ] || [ -z "$file" ] || [ -z "$width" ] || [ -z "$height" ]; then
    echo "rasterise: cannot read sprite line: $line" >&2
    failed=$((failed + 1))
    continue
  fi
  if [ ! -f "$src" ]; then
    echo "rasterise: $name: missing $src" >&2
    failed=$((failed + 1))
    continue
  fi
  svg_w=$(svg_attr "$src" width)
  svg_h=$(svg_attr "$src" height)
  if [ "$svg_w" != "$width" ] || [ "$svg_h" != "$height" ]; then
    echo "rasterise: $name: $file is ${svg_w}x${svg_h}, manifest says ${width}x${height}" >&2
    failed=$((failed + 1))
    continue
  fi
  if ! rsvg-convert --width "$width" --height "$height" --format png \
      --output "$out_dir/$name.png" "$src"; then
    echo "rasterise: $name: rsvg-convert failed on $src" >&2
    failed=$((failed + 1))
    continue
  fi
  count=$((count + 1))
done < <(for listed in "$manifest" "$@"; do cat "$listed"; echo; done)

echo "rasterise: $count sprites written to $out_dir, $failed failed"
[ "$failed" -eq 0 ]
