#!/usr/bin/env bash
# Writes an SVG that assembles Mochi from the parts in IN_DIR/manifest.json, each placed so
# that its pivot lands on root + offset. The resting pose uses the parts marked
# "default": true; every NAME given replaces the default part that has the same offset and z
# (for example mochi_eye_closed_left replaces mochi_eye_open_left).
#
# Usage: tools/art/make_preview.sh IN_DIR OUT_SVG [NAME...]
#
# The written file refers to the parts by their paths relative to IN_DIR, so write it into
# IN_DIR (assets/art/preview_mochi.svg) or copy the parts next to it.
set -eu

if [ $# -lt 2 ]; then
  echo "usage: $0 IN_DIR OUT_SVG [NAME...]" >&2
  exit 2
fi
in_dir=$1
out=$2
shift 2

# Preview canvas and where Mochi's root sits on it.
canvas_w=880
canvas_h=940
root_x=440
root_y=890

awk -v swaps="$*" -v cw="$canvas_w" -v ch="$canvas_h" -v rx="$root_x" -v ry="$root_y" '
function str(line, key,   m) {
  if (match(line, "\"" key "\": *\"[^\"]*\"")) {
    m = substr(line, RSTART, RLENGTH); sub(/^[^:]*: *"/, "", m); sub(/"$/, "", m); return m
  }
  return ""
}
function num(line, key,   m) {
  if (match(line, "\"" key "\": *-?[0-9.]+")) {
    m = substr(line, RSTART, RLENGTH); sub(/^[^:]*: */, "", m); return m + 0
  }
  return ""
}
function pair(line, key, which,   m, parts) {
  if (match(line, "\"" key "\": *\\[ *-?[0-9.]+ *, *-?[0-9.]+ *\\]")) {
    m = substr(line, RSTART, RLENGTH); sub(/^[^\[]*\[/, "", m); sub(/\]$/, "", m)
    split(m, parts, ","); return parts[which] + 0
  }
  return ""
}
BEGIN { n = split(swaps, wanted, " "); for (i = 1; i <= n; i++) want[wanted[i]] = 1 }
/"offset":/ {
  k++
  name[k] = str($0, "name"); file[k] = str($0, "file")
  w[k] = num($0, "width"); h[k] = num($0, "height")
  px[k] = pair($0, "pivot", 1); py[k] = pair($0, "pivot", 2)
  ox[k] = pair($0, "offset", 1); oy[k] = pair($0, "offset", 2)
  z[k] = num($0, "z"); def[k] = ($0 ~ /"default": *true/)
  slot[k] = ox[k] "," oy[k] "," z[k]
}
END {
  for (i = 1; i <= k; i++) if (name[i] in want) { taken[slot[i]] = 1; use[i] = 1; found[name[i]] = 1 }
  for (i = 1; i <= k; i++) if (def[i] && !(slot[i] in taken)) use[i] = 1
  for (s in want) if (!(s in found)) { print "make_preview: unknown part " s > "/dev/stderr"; bad = 1 }
  if (bad) exit 1
  printf "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n", cw, ch, cw, ch
  printf "  <!-- Written by tools/art/make_preview.sh from manifest.json; root at (%d, %d). -->\n", rx, ry
  printf "  <rect width=\"%d\" height=\"%d\" fill=\"#E9F6F3\"/>\n", cw, ch
  printf "  <rect y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#F6DDB4\"/>\n", ry - 20, cw, ch - ry + 20
  for (zz = 0; zz <= 20; zz++)
    for (i = 1; i <= k; i++)
      if (use[i] && z[i] == zz)
        printf "  <image x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" xlink:href=\"%s\"/><!-- %s -->\n", \
          rx + ox[i] - px[i] * w[i], ry + oy[i] - py[i] * h[i], w[i], h[i], file[i], name[i]
  printf "  <path d=\"M%d %dh24M%d %dv24\" stroke=\"#3A2438\" stroke-width=\"2\" opacity=\"0.5\"/>\n", rx - 12, ry, rx, ry - 12
  print "</svg>"
}' "$in_dir/manifest.json" >"$out"
