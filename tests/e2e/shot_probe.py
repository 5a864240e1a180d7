#!/usr/bin/python3
"""Pixel measurements on a window shot, all in one pass over the picture.

    shot_probe.py SHOT PROBE...

Coordinates are those of the shot (the launcher's 800x520 client area for
e2e_window_shot). Each PROBE is NAME=KIND,ARGS and prints "NAME value":
  pixel,X,Y                 "R G B"
  count,X,Y,W,H,R,G,B,TOL   pixels of the rectangle within TOL of the colour
  rmse,X,Y,FILE             root mean square difference (0..1) between the
                            region under FILE's picture placed at X,Y and FILE
  patterns,X,Y,W,H          distinct non-empty columns of near-white pixels:
                            a row of identical "no glyph" boxes has a
                            handful, real letters many
  words,X,Y,W,H,G           the text lines inside the rectangle on a grey
                            ground of level G, each as its words' left-right
                            pixel extents: "l-r,l-r|l-r,..." (a word ends
                            at three columns without ink)
"""
import sys
from PIL import Image, ImageChops, ImageStat

shot = Image.open(sys.argv[1]).convert("RGB")
px = shot.load()

def ink(p, ground):
    # Every highlight colour and black has one channel at 0, so the lowest
    # channel measures how much of the pixel a glyph covers.
    return max(0.0, (ground - min(p)) / ground)

for probe in sys.argv[2:]:
    name, spec = probe.split("=", 1)
    kind, *a = spec.split(",")
    if kind == "pixel":
        value = " ".join(map(str, px[int(a[0]), int(a[1])]))
    elif kind == "count":
        x, y, w, h, r, g, b, tol = map(int, a)
        value = sum(1 for yy in range(y, y + h) for xx in range(x, x + w)
                    if abs(px[xx, yy][0] - r) <= tol and abs(px[xx, yy][1] - g) <= tol
                    and abs(px[xx, yy][2] - b) <= tol)
    elif kind == "rmse":
        x, y = int(a[0]), int(a[1])
        ref = Image.open(",".join(a[2:])).convert("RGB")
        diff = ImageChops.difference(shot.crop((x, y, x + ref.width, y + ref.height)), ref)
        rms = ImageStat.Stat(diff).rms
        value = "%.4f" % ((sum(v * v for v in rms) / 3) ** 0.5 / 255)
    elif kind == "words":
        x, y, w, h, ground = map(int, a)
        rows = [sum(ink(px[xx, yy], ground) for xx in range(x, x + w)) > 0.5 for yy in range(y, y + h)]
        lines, start = [], None
        for i, inked in enumerate(rows + [False]):
            if inked and start is None:
                start = i
            elif not inked and start is not None:
                lines.append((y + start, y + i))
                start = None
        out = []
        for top, bottom in lines:
            columns = [sum(ink(px[xx, yy], ground) for yy in range(top, bottom)) > 0.15 for xx in range(x, x + w)]
            words, left, gap = [], None, 0
            for i, inked in enumerate(columns + [False] * 3):
                if inked:
                    if left is None:
                        left = i
                    right, gap = i, 0
                elif left is not None:
                    gap += 1
                    if gap >= 3:
                        words.append("%d-%d" % (x + left, x + right))
                        left = None
            out.append(",".join(words))
        value = "|".join(out)
    elif kind == "patterns":
        x, y, w, h = map(int, a)
        seen = set()
        for xx in range(x, x + w):
            column = "".join("1" if min(px[xx, yy]) >= 215 else "0" for yy in range(y, y + h))
            if "1" in column:
                seen.add(column)
        value = len(seen)
    else:
        value = "unknown-probe"
    print(name, value)
