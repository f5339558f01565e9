#!/usr/bin/env python3
"""Writes the photo booth's Mochi pictures (assets/art/photo/mochi_*.svg): Mochi assembled from
its parts in assets/art/mochi (placed by manifest.json as tools/art/make_preview.sh places them),
each part's drawing copied in, with a pose of its own (swapped eyes and mouth, a turned arm) and
props drawn with it (a party hat, sunglasses, a heart, a crown).

The written files stand alone (no links to other files), so the build rasterises them like any
other art. Run it again after changing Mochi's parts:

    tools/art/make_photo_mochi.py assets/art
"""
import json
import os
import re
import sys

WIDTH, HEIGHT = 900, 1060
ROOT = (450, 1010)  # Mochi's root (between the feet, on the floor) on the picture

PARTY_HAT = """
  <g transform="rotate(12 470 300)">
    <clipPath id="hat"><path d="M360 318L470 48L580 318Z"/></clipPath>
    <path d="M360 318L470 48L580 318Z" fill="#9B82F5"/>
    <g clip-path="url(#hat)" fill="#FFD25A">
      <path d="M300 250L640 190V222L300 282Z"/><path d="M300 150L640 90V122L300 182Z"/>
    </g>
    <circle cx="420" cy="230" r="12" fill="#8ED6C8"/><circle cx="505" cy="160" r="10" fill="#FF9DB6"/>
    <circle cx="530" cy="270" r="11" fill="#FFF8EC"/>
    <path d="M360 318L470 48L580 318Z" fill="none" stroke="#6C5BC7" stroke-width="8" stroke-linejoin="round"/>
    <path d="M352 318Q470 350 588 318" fill="none" stroke="#FFB27A" stroke-width="22" stroke-linecap="round"/>
    <circle cx="470" cy="46" r="34" fill="#FF7FA0" stroke="#D8708F" stroke-width="6"/>
    <circle cx="460" cy="36" r="9" fill="#FFFFFF" opacity="0.8"/>
  </g>
  <g stroke-width="10" stroke-linecap="round">
    <path d="M120 300l30 24" stroke="#FFD25A"/><path d="M780 240l-24 34" stroke="#8ED6C8"/>
    <path d="M90 520l36 -6" stroke="#B9B3E8"/><path d="M800 480l34 12" stroke="#FF9DB6"/>
  </g>
  <circle cx="170" cy="200" r="12" fill="#FFB27A"/><circle cx="740" cy="360" r="12" fill="#9B82F5"/>
"""

SUNGLASSES = """
  <g>
    <path d="M270 500H630" stroke="#3A2438" stroke-width="16" stroke-linecap="round"/>
    <rect x="266" y="482" width="168" height="118" rx="48" fill="#3A2438"/>
    <rect x="466" y="482" width="168" height="118" rx="48" fill="#3A2438"/>
    <path d="M430 520Q450 502 470 520" fill="none" stroke="#3A2438" stroke-width="14"/>
    <path d="M292 516L330 500M300 548L370 508" stroke="#9B82F5" stroke-width="10" stroke-linecap="round" opacity="0.9"/>
    <path d="M492 516L530 500M500 548L570 508" stroke="#9B82F5" stroke-width="10" stroke-linecap="round" opacity="0.9"/>
    <path d="M180 470L266 500M720 470L634 500" stroke="#3A2438" stroke-width="12" stroke-linecap="round"/>
  </g>
  <path d="M760 250l14 34l34 14l-34 14l-14 34l-14 -34l-34 -14l34 -14z" fill="#FFD25A"/>
"""

WAVE_LINES = """
  <g fill="none" stroke="#F6A3BA" stroke-width="12" stroke-linecap="round">
    <path d="M800 560Q830 610 812 660"/><path d="M845 520Q890 600 860 690"/>
  </g>
"""

HEART = """
  <g transform="translate(450 880) scale(0.85)">
    <path d="M0 110C-40 70 -160 10 -160 -70C-160 -130 -110 -160 -70 -160C-30 -160 -10 -130 0 -105C10 -130 30 -160 70 -160C110 -160 160 -130 160 -70C160 10 40 70 0 110Z" fill="#FF7FA0" stroke="#D8708F" stroke-width="10" stroke-linejoin="round"/>
    <path d="M-110 -90C-108 -118 -86 -134 -62 -132" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" opacity="0.8"/>
  </g>
"""

SMALL_HEARTS = """
  <g fill="#FF9DB6">
    <path d="M150 300c-10 -12 -40 -24 -40 -46c0 -14 12 -22 22 -22c8 0 14 6 18 12c4 -6 10 -12 18 -12c10 0 22 8 22 22c0 22 -30 34 -40 46z"/>
    <path d="M760 220c-8 -10 -32 -20 -32 -38c0 -12 10 -18 18 -18c6 0 12 4 14 10c2 -6 8 -10 14 -10c8 0 18 6 18 18c0 18 -24 28 -32 38z"/>
  </g>
"""

CROWN = """
  <g transform="rotate(-6 450 300)">
    <path d="M330 320L310 150L385 230L450 120L515 230L590 150L570 320Z" fill="#FFD25A" stroke="#E09A2E" stroke-width="10" stroke-linejoin="round"/>
    <path d="M330 320H570" stroke="#E09A2E" stroke-width="10"/>
    <rect x="326" y="286" width="248" height="40" rx="14" fill="#FFB84D" stroke="#E09A2E" stroke-width="8"/>
    <circle cx="450" cy="250" r="20" fill="#FF7FA0"/><circle cx="380" cy="262" r="14" fill="#8ED6C8"/>
    <circle cx="520" cy="262" r="14" fill="#9B82F5"/>
    <circle cx="310" cy="148" r="14" fill="#FFF8EC"/><circle cx="450" cy="118" r="16" fill="#FFF8EC"/>
    <circle cx="590" cy="148" r="14" fill="#FFF8EC"/>
    <path d="M350 206L366 290" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.7"/>
  </g>
  <g fill="#FFD25A">
    <path d="M180 250l10 24l24 10l-24 10l-10 24l-10 -24l-24 -10l24 -10z"/>
    <path d="M730 200l12 28l28 12l-28 12l-12 28l-12 -28l-28 -12l28 -12z"/>
  </g>
"""

# name: (swaps of default parts, {part: (degrees turned about its pivot, z drawn at)},
#        [(z, svg of a prop)])
POSES = {
    "mochi_party": (["mochi_eye_happy_left", "mochi_eye_happy_right", "mochi_mouth_open_small"], {},
                    [(20, PARTY_HAT)]),
    "mochi_sunglasses": ([], {}, [(20, SUNGLASSES)]),
    "mochi_wave": (["mochi_mouth_open_medium"], {"mochi_arm_right": (-105, 10)}, [(20, WAVE_LINES)]),
    "mochi_heart": (["mochi_eye_happy_left", "mochi_eye_happy_right"],
                    {"mochi_arm_left": (-55, 10), "mochi_arm_right": (55, 10)},
                    [(5.5, HEART), (20, SMALL_HEARTS)]),
    "mochi_crown": (["mochi_mouth_open_small"], {}, [(20, CROWN)]),
}


def parts(art):
    with open(os.path.join(art, "manifest.json"), encoding="utf-8") as f:
        sprites = json.load(f)["sprites"]
    return [s for s in sprites if s["name"].startswith("mochi_") and "offset" in s]


def inline(art, part, index):
    """The part's drawing at its place, its ids made unique."""
    with open(os.path.join(art, part["file"]), encoding="utf-8") as f:
        text = f.read()
    inner = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    inner = re.sub(r"</svg>\s*$", "", inner)
    inner = re.sub(r"<!--.*?-->", "", inner, flags=re.S)
    prefix = "p%d_" % index
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), inner)
    w, h = part["width"], part["height"]
    px = ROOT[0] + part["offset"][0]
    py = ROOT[1] + part["offset"][1]
    x = px - part["pivot"][0] * w
    y = py - part["pivot"][1] * h
    # Every part's viewBox is its size, so a shift places it.
    return (px, py), '<g transform="translate(%g %g)">%s</g>' % (x, y, inner.strip())


def pose_svg(art, name, swaps, turns, props):
    all_parts = parts(art)
    slot = lambda p: (tuple(p["offset"]), p["z"])
    taken = {slot(p) for p in all_parts if p["name"] in swaps}
    chosen = [p for p in all_parts
              if p["name"] != "mochi_shadow" and
              (p["name"] in swaps or (p.get("default") and slot(p) not in taken))]
    layers = []
    for index, part in enumerate(chosen):
        pivot, drawing = inline(art, part, index)
        z = part["z"]
        if part["name"] in turns:
            turn, z = turns[part["name"]]
            drawing = '<g transform="rotate(%g %g %g)">%s</g>' % (turn, pivot[0], pivot[1], drawing)
        layers.append((z, drawing))
    layers += props
    layers.sort(key=lambda layer: layer[0])
    body = "\n  ".join(d for _, d in layers)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "  <!-- Photo booth picture '%s', written by tools/art/make_photo_mochi.py from Mochi's\n"
            "       parts. Pivot at the centre. -->\n  %s\n</svg>\n" % (WIDTH, HEIGHT, WIDTH, HEIGHT,
                                                                    name, body))


def main():
    if len(sys.argv) != 2:
        print("usage: make_photo_mochi.py ART_DIR", file=sys.stderr)
        return 2
    art = sys.argv[1]
    os.makedirs(os.path.join(art, "photo"), exist_ok=True)
    for name, (swaps, turns, props) in POSES.items():
        with open(os.path.join(art, "photo", name + ".svg"), "w", encoding="utf-8") as f:
            f.write(pose_svg(art, name, swaps, turns, props))
    return 0


if __name__ == "__main__":
    sys.exit(main())
