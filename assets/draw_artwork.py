#!/usr/bin/python3
"""Draws every picture of the start program's window into this folder.

Run with Debian's interpreter (it has PIL):  /usr/bin/python3 assets/draw_artwork.py
Everything is drawn from fixed numbers, so a rerun gives byte-identical files.
After writing, the script reopens each file and checks its size, format and a
few pixels that the window's labels and click areas rely on.
"""
import io
import math
import os
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # supersampling factor for anti-aliased shapes

FONT_DIRS = {
    "liberation": "/usr/share/fonts/truetype/liberation",
    "nanum": "/usr/share/fonts/truetype/nanum",
    "dejavu": "/usr/share/fonts/truetype/dejavu",
}
SANS = ("liberation", "LiberationSans-Regular.ttf")
SANS_BOLD = ("liberation", "LiberationSans-Bold.ttf")
TITLE_BOLD = ("nanum", "NanumSquareB.ttf")
TITLE_LIGHT = ("nanum", "NanumSquareR.ttf")

# Colours the window's layout depends on.
GROUND_TOP = (25, 142, 175)
GROUND_BOTTOM = (7, 42, 100)
PANEL_BOTTOM = (230, 230, 230)
RULE_BLUE = (196, 223, 250)
BOX_GREY = (183, 183, 183)
WELCOME_LINE = (25, 115, 142)
WELCOME_LINE_KV35 = (68, 98, 100)

PANEL = (225, 46, 547, 427)  # left, top, width, height
SEPARATOR_ROWS = (178, 208, 242, 270, 303, 335, 366)
SEPARATOR_X = (26, 224)
MENU_ROWS = ((27, 158, 201, 24), (27, 190, 201, 24), (27, 221, 201, 24),
             (27, 283, 201, 24), (27, 313, 201, 24), (26, 344, 201, 24))
LOGO_PLACE = (19, 42, 180, 100)
HIGHLIGHT_PLACE = (0, 367, 225, 56)

JPEG_QUALITY = 90


def font(face, size):
    family, name = face
    path = os.path.join(FONT_DIRS[family], name)
    if not os.path.exists(path):
        sys.exit(f"missing font {path}: install the Debian package fonts-{family}")
    return ImageFont.truetype(path, size)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c0, c1, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c0, c1))


def clamp01(t):
    return 0.0 if t < 0 else 1.0 if t > 1 else t


def smoothstep(e0, e1, x):
    t = clamp01((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def vertical_gradient(w, h, c0, c1, y0=0, y1=None):
    """Rows y0..y1 run from c0 to c1; rows outside keep the end colours."""
    if y1 is None:
        y1 = h - 1
    col = Image.new("RGB", (1, h))
    for y in range(h):
        col.putpixel((0, y), mix(c0, c1, clamp01((y - y0) / max(1, y1 - y0))))
    return col.resize((w, h), Image.NEAREST)


def horizontal_gradient(w, h, c0, c1):
    row = Image.new("RGB", (w, 1))
    for x in range(w):
        row.putpixel((x, 0), mix(c0, c1, x / max(1, w - 1)))
    return row.resize((w, h), Image.NEAREST)


def paste_gradient(img, box, c0, c1):
    """Fills box (l, t, r, b inclusive) with a vertical gradient."""
    l, t, r, b = box
    img.paste(vertical_gradient(r - l + 1, b - t + 1, c0, c1), (l, t))


def shape_layer(w, h, draw_fn):
    """An RGBA layer w x h whose shapes draw_fn paints at SS times the size,
    so that edges come out anti-aliased. draw_fn gets (draw, s) where s(v)
    scales a coordinate."""
    big = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    draw_fn(d, lambda v: v * SS)
    return big.resize((w, h), Image.BOX)


def shape_mask(w, h, draw_fn):
    big = Image.new("L", (w * SS, h * SS), 0)
    d = ImageDraw.Draw(big)
    draw_fn(d, lambda v: v * SS)
    return big.resize((w, h), Image.BOX)


def fill_through(img, fill, mask, offset=(0, 0)):
    """Paints colour or image `fill` onto img where the L mask says."""
    if isinstance(fill, tuple):
        fill = Image.new("RGB", mask.size, fill)
    img.paste(fill, offset, mask)


def scale_mask(mask, factor):
    return mask.point(lambda v: min(255, int(v * factor)))


def text_mask(text, face, size, tracking=0.0):
    """Mask of a line of text, tightly cropped to its ink; letters spaced by
    `tracking` extra pixels."""
    f = font(face, size)
    widths = [f.getlength(ch) for ch in text]
    total = sum(widths) + tracking * (len(text) - 1)
    asc, desc = f.getmetrics()
    m = Image.new("L", (int(total) + size * 2, asc + desc + size), 0)
    d = ImageDraw.Draw(m)
    x = size
    for ch, cw in zip(text, widths):
        d.text((x, size // 2), ch, font=f, fill=255)
        x += cw + tracking
    bbox = m.getbbox()
    return m.crop(bbox)


# --------------------------------------------------------------------------
# The window background


def sweep_light(x, y):
    """Strength 0..1 of the light sweeps in the upper left: arcs of circles
    round a centre above and left of the window, brightest along their middle
    and fading out before the menu rows so the white menu text stays legible."""
    if x > 560 or y > 330:
        return 0.0
    cx, cy = -170.0, -210.0
    d = math.hypot(x - cx, y - cy)
    ang = math.atan2(y - cy, x - cx)  # radians, 0 = right, pi/2 = down
    along = math.exp(-((ang - 0.80) / 0.42) ** 2)
    total = 0.0
    for r, w_in, w_out, a in ((300, 10, 38, 0.20), (372, 6, 24, 0.14),
                              (452, 14, 60, 0.12), (520, 4, 16, 0.08)):
        if d < r:
            band = math.exp(-((r - d) / w_in) ** 2)
        else:
            band = math.exp(-((d - r) / w_out) ** 2)
        total += a * band
    # a broad glow in the corner itself
    total += 0.10 * math.exp(-((x / 260.0) ** 2 + (y / 150.0) ** 2))
    calm = 1.0 - 0.85 * smoothstep(110, 175, y)
    return total * along * calm if total * along > 0 else 0.0


def draw_ground(w=800, h=520):
    img = Image.new("RGB", (w, h))
    data = []
    white = (255, 255, 255)
    for y in range(h):
        base = mix(GROUND_TOP, GROUND_BOTTOM, y / (h - 1))
        for x in range(w):
            s = sweep_light(x, y)
            data.append(mix(base, white, s) if s > 0.002 else base)
    img.putdata(data)
    return img


def draw_panel(img):
    l, t, w, h = PANEL
    shadow = Image.new("L", img.size, 0)
    ImageDraw.Draw(shadow).rectangle((l + 1, t + 2, l + w + 1, t + h + 2), fill=150)
    shadow = shadow.filter(ImageFilter.GaussianBlur(3))
    img.paste((3, 20, 52), (0, 0), shadow)
    paste_gradient(img, (l, t, l + w - 1, t + h - 1), (255, 255, 255), PANEL_BOTTOM)


def draw_separators(img):
    x0, x1 = SEPARATOR_X
    for y in SEPARATOR_ROWS:
        for x in range(x0, x1 + 1):
            c = img.getpixel((x, y))
            img.putpixel((x, y), mix(c, (255, 255, 255), 0.42))
        # a faint dark line underneath gives the light line an etched look
        for x in range(x0, x1 + 1):
            c = img.getpixel((x, y + 1))
            img.putpixel((x, y + 1), mix(c, (0, 10, 40), 0.18))


def draw_mark(size, ring, pulse, ground=None, pad=0.0, stroke=0.13):
    """The maker's mark: an open ring with a pulse line running out of its
    opening. Returns an RGBA image size x size."""
    def paint(d, s):
        n = size
        p = pad * n
        if ground is not None:
            d.rounded_rectangle((s(0), s(0), s(n) - 1, s(n) - 1), radius=s(n * 0.22),
                                fill=ground)
        m = p + n * 0.08
        box = (s(m), s(m), s(n - m), s(n - m))
        wid = max(1, int(s(n * stroke)))
        d.arc(box, start=40, end=320, fill=ring, width=wid)
        c = n / 2
        pts = [(c - n * 0.24, c), (c - n * 0.13, c), (c - n * 0.04, c - n * 0.22),
               (c + n * 0.06, c + n * 0.20), (c + n * 0.14, c), (n - m + n * 0.02, c)]
        d.line([(s(a), s(b)) for a, b in pts], fill=pulse, width=max(1, int(s(n * 0.09))),
               joint="curve")
    return shape_layer(size, size, paint)


def draw_close_button(img):
    l, t, r, b = 705, 19, 770, 36
    w, h = r - l + 1, b - t + 1
    face = vertical_gradient(w, h, (34, 56, 104), (8, 22, 58))
    mask = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (0, 0, s(w) - 1, s(h) - 1), radius=s(8), fill=255))
    img.paste(face, (l, t), mask)
    # a thin light rim along the top edge
    rim = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (0, 0, s(w) - 1, s(h) - 1), radius=s(8), outline=255, width=round(s(1))))
    rim_top = vertical_gradient(w, h, (110,) * 3, (0,) * 3).convert("L")
    img.paste((150, 190, 230), (l, t), ImageChops.multiply(rim, rim_top))
    # the cross
    cross = shape_mask(w, h, lambda d, s: (
        d.line((s(9), s(5.5), s(15), s(11.5)), fill=255, width=round(s(1.6))),
        d.line((s(15), s(5.5), s(9), s(11.5)), fill=255, width=round(s(1.6)))))
    img.paste((255, 255, 255), (l, t), cross)
    label = text_mask("CLOSE", SANS_BOLD, 10, tracking=0.6)
    tx = l + 21 + (w - 21 - 5 - label.width) // 2
    ty = t + (h - label.height) // 2
    img.paste((255, 255, 255), (tx, ty), label)


def draw_maker_logo(img):
    """Mark and name within x 656-769, y 487-497."""
    big = draw_mark(44, (255, 255, 255, 255), (255, 214, 20, 255), stroke=0.17)
    mark = big.resize((11, 11), Image.BOX)
    # the name ends at the strip's right edge with cap height 11; the mark
    # stands just before it
    right = 769
    name = text_mask("CORVANE", SANS_BOLD, 15, tracking=1.8)
    if name.height > 11:
        name = name.resize((round(name.width * 11 / name.height), 11), Image.LANCZOS)
    y = 487 + (11 - name.height) // 2
    img.paste(mark, (max(656, right - name.width + 1 - 17), 487), mark)
    img.paste((255, 255, 255), (right - name.width + 1, y), name)


def draw_reader_banner(img, highlight):
    """Bullet (or, highlighted, a yellow check mark), the reader's name and a
    download badge, all within x 35-167, y 377-422."""
    name = text_mask("Get Adobe Reader", SANS_BOLD, 13)
    nx, ny = 50, 378
    if highlight:
        glow = Image.new("L", img.size, 0)
        glow.paste(name, (nx, ny))
        glow = scale_mask(glow.filter(ImageFilter.MaxFilter(5)).filter(
            ImageFilter.GaussianBlur(4.5)), 0.75)
        img.paste((255, 226, 110), (0, 0), glow)
        check = shape_mask(14, 14, lambda d, s: d.line(
            [(s(2), s(7.5)), (s(5.5), s(11)), (s(12), s(2.5))], fill=255, width=round(s(2.6)),
            joint="curve"))
        img.paste((40, 40, 0), (35, 378), scale_mask(check.filter(ImageFilter.GaussianBlur(0.8)), 0.5))
        img.paste((255, 214, 20), (35, 377), check)
    else:
        bullet = shape_mask(10, 10, lambda d, s: d.ellipse(
            (s(2), s(2), s(8), s(8)), fill=255))
        img.paste((255, 255, 255), (36, 379), bullet)
    img.paste((255, 255, 255), (nx, ny), name)

    # the download badge: a red tag with a down arrow and the word DOWNLOAD
    bl, bt, br, bb = 50, 398, 150, 421
    w, h = br - bl + 1, bb - bt + 1
    tag = vertical_gradient(w, h, (232, 48, 40), (170, 12, 16))
    outline = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (0, 0, s(w) - 1, s(h) - 1), radius=s(4), fill=255))
    inner = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (s(1), s(1), s(w - 1) - 1, s(h - 1) - 1), radius=s(3), fill=255))
    img.paste((250, 235, 230), (bl, bt), outline)
    img.paste(tag, (bl, bt), inner)
    arrow = shape_mask(16, h, lambda d, s: (
        d.rectangle((s(6), s(5), s(10), s(11)), fill=255),
        d.polygon([(s(3), s(11)), (s(13), s(11)), (s(8), s(17))], fill=255),
        d.rectangle((s(3), s(18.5), s(13), s(19.7)), fill=255)))
    img.paste((255, 255, 255), (bl + 4, bt), arrow)
    word = text_mask("DOWNLOAD", SANS_BOLD, 10, tracking=0.8)
    img.paste((255, 255, 255), (bl + 22 + (w - 26 - word.width) // 2, bt + (h - word.height) // 2), word)


def draw_background():
    """Returns (background, highlight) images."""
    img = draw_ground()
    draw_panel(img)
    draw_separators(img)
    draw_close_button(img)
    draw_maker_logo(img)
    plain = img.copy()
    draw_reader_banner(plain, highlight=False)
    lit = img.copy()
    draw_reader_banner(lit, highlight=True)
    l, t, w, h = HIGHLIGHT_PLACE
    return plain, lit.crop((l, t, l + w, t + h))


# --------------------------------------------------------------------------
# Content panel pictures (picture coordinates)


def draw_rule(img, x0, x1):
    d = ImageDraw.Draw(img)
    d.rectangle((x0, 27, x1, 28), fill=RULE_BLUE)


def draw_page_template():
    img = Image.new("RGB", (547, 427), (255, 255, 255))
    draw_rule(img, 228, 525)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 379, 546, 426), fill=PANEL_BOTTOM)
    d.rectangle((22, 111, 525, 378), outline=BOX_GREY, fill=(255, 255, 255))
    return img


def draw_band_page(rule_end):
    img = Image.new("RGB", (547, 427), (255, 255, 255))
    draw_rule(img, 227, rule_end)
    paste_gradient(img, (0, 130, 546, 308), (246, 246, 246), (230, 230, 230))
    paste_gradient(img, (0, 309, 546, 426), (237, 237, 237), (230, 230, 230))
    return img


def draw_document_icon(img):
    """A document with a speech bubble holding ! and ?, within x 29-173,
    y 152-290."""
    l, t, r, b = 29, 152, 173, 290
    w, h = r - l + 1, b - t + 1
    sub = img.crop((l, t, r + 1, b + 1))
    # the sheet
    sx0, sy0, sx1, sy1, fold = 8, 20, 92, 132, 22
    sheet_poly = [(sx0, sy0), (sx1 - fold, sy0), (sx1, sy0 + fold), (sx1, sy1), (sx0, sy1)]
    shadow = shape_mask(w, h, lambda d, s: d.polygon(
        [(s(x + 3), s(y + 3)) for x, y in sheet_poly], fill=255))
    sub.paste((120, 120, 120), (0, 0), scale_mask(shadow.filter(ImageFilter.GaussianBlur(2.5)), 0.45))
    edge = shape_mask(w, h, lambda d, s: d.polygon(
        [(s(x), s(y)) for x, y in sheet_poly], fill=255))
    sub.paste((150, 160, 172), (0, 0), edge)
    inner = shape_mask(w, h, lambda d, s: d.polygon(
        [(s(sx0 + 1), s(sy0 + 1)), (s(sx1 - fold - 0.4), s(sy0 + 1)), (s(sx1 - 1), s(sy0 + fold + 0.4)),
         (s(sx1 - 1), s(sy1 - 1)), (s(sx0 + 1), s(sy1 - 1))], fill=255))
    sub.paste(vertical_gradient(w, h, (255, 255, 255), (236, 240, 245)), (0, 0), inner)
    flap = shape_mask(w, h, lambda d, s: d.polygon(
        [(s(sx1 - fold), s(sy0)), (s(sx1 - fold), s(sy0 + fold)), (s(sx1), s(sy0 + fold))], fill=255))
    sub.paste((214, 222, 232), (0, 0), flap)
    flap_edge = shape_mask(w, h, lambda d, s: d.line(
        [(s(sx1 - fold), s(sy0)), (s(sx1 - fold), s(sy0 + fold)), (s(sx1), s(sy0 + fold))],
        fill=255, width=round(s(1))))
    sub.paste((150, 160, 172), (0, 0), flap_edge)
    # text lines on the sheet
    d = ImageDraw.Draw(sub)
    d.rectangle((sx0 + 10, sy0 + 12, sx0 + 44, sy0 + 15), fill=(40, 110, 180))
    lines = [(sy0 + 30, 62), (sy0 + 38, 70), (sy0 + 46, 56), (sy0 + 54, 70), (sy0 + 62, 66),
             (sy0 + 70, 48), (sy0 + 82, 70), (sy0 + 90, 60), (sy0 + 98, 40)]
    for y, length in lines:
        d.rectangle((sx0 + 10, y, sx0 + 10 + length - 1, y + 1), fill=(196, 204, 214))
    # the speech bubble, overlapping the sheet's upper right
    bx0, by0, bx1, by1 = 66, 2, 142, 60
    bubble_shape = lambda d, s, o=0: (
        d.rounded_rectangle((s(bx0 + o), s(by0 + o), s(bx1 + o), s(by1 + o)), radius=s(14), fill=255),
        d.polygon([(s(bx0 + 18 + o), s(by1 - 4 + o)), (s(bx0 + 36 + o), s(by1 - 4 + o)),
                   (s(bx0 + 8 + o), s(by1 + 16 + o))], fill=255))
    bshadow = shape_mask(w, h, lambda d, s: bubble_shape(d, s, 3))
    sub.paste((80, 80, 80), (0, 0), scale_mask(bshadow.filter(ImageFilter.GaussianBlur(2.5)), 0.4))
    bmask = shape_mask(w, h, lambda d, s: bubble_shape(d, s))
    sub.paste(vertical_gradient(w, h, (255, 170, 60), (226, 100, 20), by0, by1 + 16), (0, 0), bmask)
    gloss = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (s(bx0 + 3), s(by0 + 2), s(bx1 - 3), s(by0 + 24)), radius=s(12), fill=255))
    sub.paste((255, 255, 255), (0, 0), scale_mask(gloss, 0.22))
    marks = text_mask("!?", SANS_BOLD, 38, tracking=2)
    mx = bx0 + (bx1 - bx0 + 1 - marks.width) // 2
    my = by0 + (by1 - by0 + 1 - marks.height) // 2
    sub.paste((150, 60, 0), (mx + 1, my + 1), scale_mask(marks, 0.5))
    sub.paste((255, 255, 255), (mx, my), marks)
    img.paste(sub, (l, t))


def draw_view_button(img):
    l, t, r, b = 258, 251, 348, 277
    w, h = r - l + 1, b - t + 1
    outer = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (0, 0, s(w) - 1, s(h) - 1), radius=s(5), fill=255))
    inner = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (s(1), s(1), s(w - 1) - 1, s(h - 1) - 1), radius=s(4), fill=255))
    img.paste((22, 72, 140), (l, t), outer)
    img.paste(vertical_gradient(w, h, (86, 156, 226), (26, 96, 180)), (l, t), inner)
    gloss = shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        (s(2), s(1.5), s(w - 2), s(h / 2)), radius=s(4), fill=255))
    img.paste((255, 255, 255), (l, t), scale_mask(gloss, 0.18))
    word = text_mask("VIEW", SANS_BOLD, 13, tracking=1.2)
    wx = l + (w - word.width) // 2
    wy = t + (h - word.height) // 2
    img.paste((10, 50, 110), (wx + 1, wy + 1), scale_mask(word, 0.6))
    img.paste((255, 255, 255), (wx, wy), word)


def draw_manual_page():
    img = draw_band_page(525)
    draw_document_icon(img)
    draw_view_button(img)
    return img


def draw_modules_page():
    return draw_band_page(495)


def draw_button_face():
    img = horizontal_gradient(97, 24, (255, 255, 255), PANEL_BOTTOM)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 96, 23), outline=BOX_GREY)
    d.rectangle((26, 5, 65, 17), fill=(255, 255, 255))
    return img


def draw_page_icon():
    """A floppy disk with a blue arrow pointing down, on white."""
    n = 60
    img = Image.new("RGB", (n, n), (255, 255, 255))
    # disk body
    body = [(6, 10), (44, 10), (52, 18), (52, 54), (6, 54)]
    shadow = shape_mask(n, n, lambda d, s: d.polygon([(s(x + 2), s(y + 2)) for x, y in body], fill=255))
    img.paste((150, 150, 150), (0, 0), scale_mask(shadow.filter(ImageFilter.GaussianBlur(1.6)), 0.5))
    bmask = shape_mask(n, n, lambda d, s: d.polygon([(s(x), s(y)) for x, y in body], fill=255))
    img.paste(vertical_gradient(n, n, (84, 92, 104), (44, 50, 60), 10, 54), (0, 0), bmask)
    # metal shutter at the top
    shutter = shape_mask(n, n, lambda d, s: d.rectangle((s(16), s(10), s(40), s(25)), fill=255))
    img.paste(vertical_gradient(n, n, (222, 226, 232), (170, 176, 186), 10, 25), (0, 0), shutter)
    slot = shape_mask(n, n, lambda d, s: d.rectangle((s(32), s(13), s(37), s(22)), fill=255))
    img.paste((70, 76, 86), (0, 0), slot)
    # paper label
    label = shape_mask(n, n, lambda d, s: d.rounded_rectangle((s(12), s(33), s(46), s(54)),
                                                               radius=s(1.5), fill=255))
    img.paste((250, 250, 248), (0, 0), label)
    d = ImageDraw.Draw(img)
    for y in (38, 42, 46):
        d.line((15, y, 42, y), fill=(200, 205, 214))
    # the arrow, overlapping the label, pointing down
    arrow = [(24, 16), (34, 16), (34, 36), (42, 36), (29, 52), (16, 36), (24, 36)]
    ashadow = shape_mask(n, n, lambda d, s: d.polygon([(s(x + 1.5), s(y + 1.5)) for x, y in arrow], fill=255))
    img.paste((20, 30, 60), (0, 0), scale_mask(ashadow.filter(ImageFilter.GaussianBlur(1.2)), 0.55))
    aedge = shape_mask(n, n, lambda d, s: d.polygon([(s(x), s(y)) for x, y in arrow], fill=255))
    img.paste((14, 70, 160), (0, 0), aedge)
    ainner = shape_mask(n, n, lambda d, s: d.polygon(
        [(s(25), s(17)), (s(33), s(17)), (s(33), s(37)), (s(39.6), s(37)), (s(29), s(50.3)),
         (s(18.4), s(37)), (s(25), s(37))], fill=255))
    img.paste(vertical_gradient(n, n, (110, 180, 250), (30, 110, 220), 16, 52), (0, 0), ainner)
    return img


# --------------------------------------------------------------------------
# Product logos and welcome art

PRODUCTS = {
    # key: (title, title suffix, logo tag line, welcome subtitle)
    "orvex": ("ORVEX", "", "BLOOD PRESSURE", "Blood Pressure Data Management"),
    "pelandis": ("PELANDIS", "", "BODY COMPOSITION", "Body Composition Data Management"),
    "kv35": ("KV 35", "Manager", "AMBULATORY BP", "Ambulatory Blood Pressure Data Management"),
    "meridan": ("MERIDAN", "", "NETWORK EDITION", "Networked Body Composition Data Management"),
}


def fit_title(text, face, max_w, max_h, tracking_ratio=0.06):
    size = 80
    while size > 8:
        m = text_mask(text, face, size, tracking=size * tracking_ratio)
        if m.width <= max_w and m.height <= max_h:
            return m
        size -= 1
    return text_mask(text, face, 8)


def draw_logo(ground, key):
    title, suffix, tag, _ = PRODUCTS[key]
    img = ground.copy()
    w, h = img.size
    tagm = text_mask(tag, SANS_BOLD, 10, tracking=1.6)
    suffixm = text_mask(suffix, TITLE_LIGHT, 15, tracking=0.3) if suffix else None
    room = 156 - (5 + suffixm.width if suffixm else 0)
    name = fit_title(title, TITLE_BOLD, room, 30)
    line_w = name.width + (5 + suffixm.width if suffixm else 0)
    x = (w - line_w) // 2
    y = 26
    glow = Image.new("L", img.size, 0)
    glow.paste(name, (x, y))
    img.paste((5, 30, 70), (1, 2), scale_mask(glow.filter(ImageFilter.GaussianBlur(2.2)), 0.55))
    img.paste((255, 255, 255), (x, y), name)
    if suffixm:
        img.paste((205, 238, 250), (x + name.width + 5, y + name.height - suffixm.height), suffixm)
    # a short light rule between name and tag line
    ry = y + name.height + 10
    rule = Image.new("L", (line_w, 1), 0)
    for i in range(line_w):
        rule.putpixel((i, 0), int(170 * math.sin(math.pi * (i + 0.5) / line_w)))
    img.paste((200, 235, 250), (x, ry), rule)
    img.paste((190, 228, 245), ((w - tagm.width) // 2, ry + 7), tagm)
    return img


def pulse_line_mask(w, h, amplitude):
    """A flat line with one heartbeat in its middle, thin and anti-aliased."""
    c = w / 2
    mid = h / 2
    pts = [(0, mid), (c - 40, mid), (c - 30, mid - amplitude * 0.25), (c - 22, mid),
           (c - 12, mid), (c - 6, mid + amplitude * 0.25), (c + 2, mid - amplitude),
           (c + 10, mid + amplitude * 0.55), (c + 16, mid), (c + 30, mid),
           (c + 38, mid - amplitude * 0.3), (c + 48, mid), (w, mid)]
    m = shape_mask(w, h, lambda d, s: d.line([(s(x), s(y)) for x, y in pts], fill=255,
                                             width=round(s(1.6)), joint="curve"))
    fade = Image.new("L", (w, 1))
    for i in range(w):
        fade.putpixel((i, 0), int(255 * math.sin(math.pi * (i + 0.5) / w) ** 0.6))
    return ImageChops.multiply(m, fade.resize((w, h)))


def draw_welcome(key):
    title, suffix, _, subtitle = PRODUCTS[key]
    w, h = 546, 428
    accent = WELCOME_LINE_KV35 if key == "kv35" else WELCOME_LINE
    deep = (40, 62, 66) if key == "kv35" else GROUND_BOTTOM
    img = vertical_gradient(w, h, (255, 255, 255), PANEL_BOTTOM)
    # the line along the top edge; KV 35's fades to lighter ends
    for x in range(w):
        if key == "kv35":
            t = abs(x - (w - 1) / 2) / ((w - 1) / 2)
            img.putpixel((x, 0), mix(WELCOME_LINE_KV35, (150, 172, 174), t ** 2))
        else:
            img.putpixel((x, 0), WELCOME_LINE)
    name = fit_title(title, TITLE_BOLD, 360, 62, tracking_ratio=0.05)
    suffixm = text_mask(suffix, TITLE_LIGHT, 34, tracking=1) if suffix else None
    line_w = name.width + (12 + suffixm.width if suffixm else 0)
    x = (w - line_w) // 2
    y = 150
    shadow = Image.new("L", (w, h), 0)
    shadow.paste(name, (x, y))
    img.paste((120, 130, 140), (2, 3), scale_mask(shadow.filter(ImageFilter.GaussianBlur(3)), 0.35))
    img.paste(vertical_gradient(name.width, name.height, accent, deep), (x, y), name)
    if suffixm:
        img.paste(mix(accent, (255, 255, 255), 0.15), (x + name.width + 12, y + name.height - suffixm.height), suffixm)
    pulse = pulse_line_mask(380, 40, 16)
    img.paste(accent, ((w - 380) // 2, y + name.height + 6), pulse)
    sub = text_mask(subtitle, SANS, 15, tracking=0.8)
    img.paste((88, 98, 108), ((w - sub.width) // 2, y + name.height + 54), sub)
    return img


# --------------------------------------------------------------------------
# The program icon


def icon_image(size):
    ground = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    grad = vertical_gradient(size, size, (40, 160, 196), GROUND_BOTTOM).convert("RGBA")
    shape = shape_mask(size, size, lambda d, s: d.rounded_rectangle(
        (0, 0, s(size) - 1, s(size) - 1), radius=s(size * 0.2), fill=255))
    ground.paste(grad, (0, 0), shape)
    inset = size // 8
    mark = draw_mark(size - 2 * inset, (255, 255, 255, 255), (255, 214, 20, 255))
    ground.alpha_composite(mark, (inset, inset))
    return ground


def dib_entry(img, bpp):
    """An icon image as a device-independent bitmap: header, colour rows
    bottom-up, then the 1-bit transparency mask (set bit = see-through)."""
    w, h = img.size
    px = img.load()
    stride = ((w * bpp // 8) + 3) & ~3
    colour = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b, a = px[x, y]
            if bpp == 24:
                row += bytes((b, g, r)) if a >= 128 else bytes((0, 0, 0))
            else:
                row += bytes((b, g, r, a))
        row += bytes(stride - len(row))
        colour += row
    mstride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mstride)
        for x in range(w):
            if px[x, y][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bpp, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def flatten_edges(img):
    """For the 24-bit image, whose mask is all-or-nothing, blend half-covered
    edge pixels with a neutral grey so the rim does not look jagged."""
    out = img.copy()
    px = out.load()
    for y in range(img.height):
        for x in range(img.width):
            r, g, b, a = px[x, y]
            if 0 < a < 255:
                t = a / 255
                px[x, y] = (int(lerp(192, r, t)), int(lerp(192, g, t)), int(lerp(192, b, t)),
                            255 if a >= 128 else 0)
    return out


def write_icon(path):
    entries = []
    img32 = flatten_edges(icon_image(32))
    entries.append((32, 24, dib_entry(img32, 24)))
    entries.append((48, 32, dib_entry(icon_image(48), 32)))
    buf = io.BytesIO()
    icon_image(256).save(buf, "PNG", optimize=True)
    entries.append((256, 32, buf.getvalue()))
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for size, bpp, data in entries:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, bpp, len(data), offset)
        offset += len(data)
    for _, _, data in entries:
        out += data
    with open(path, "wb") as f:
        f.write(out)
    return img32


# --------------------------------------------------------------------------
# Writing and checking


def save_jpeg(img, name, progressive=False):
    img.convert("RGB").save(os.path.join(HERE, name), "JPEG", quality=JPEG_QUALITY,
                            subsampling=0, progressive=progressive, optimize=not progressive)


def save_bmp(img, name):
    img.convert("RGB").save(os.path.join(HERE, name), "BMP")


def close(c, want, tol=10):
    return all(abs(a - b) <= tol for a, b in zip(c, want))


def check(cond, what):
    if not cond:
        sys.exit(f"check failed: {what}")


def check_outputs():
    sizes = {
        "background.jpg": (800, 520), "reader_highlight.jpg": (225, 56),
        "page_template.jpg": (547, 427), "manual_page.jpg": (547, 427),
        "modules_page.jpg": (547, 427), "button_face.jpg": (97, 24),
        "page_icon.jpg": (60, 60), "logo_orvex.bmp": (180, 100),
        "logo_pelandis.bmp": (180, 100), "logo_kv35.bmp": (180, 100),
        "logo_meridan.jpg": (180, 100), "welcome_orvex.bmp": (546, 428),
        "welcome_pelandis.bmp": (546, 428), "welcome_kv35.bmp": (546, 428),
        "welcome_meridan.jpg": (546, 428),
    }
    pics = {}
    for name, size in sizes.items():
        path = os.path.join(HERE, name)
        im = Image.open(path)
        check(im.size == size, f"{name} is {im.size}, wants {size}")
        if name.endswith(".jpg"):
            check(im.format == "JPEG" and im.mode == "RGB", f"{name} is {im.format} {im.mode}")
            # JFIF marks the three components as YCbCr
            check(im.layers == 3 and "jfif" in im.info, f"{name} is not three-component YCbCr")
            prog = bool(im.info.get("progressive") or im.info.get("progression"))
            check(prog == (name == "reader_highlight.jpg"), f"{name} progressive={prog}")
        else:
            with open(path, "rb") as f:
                head = f.read(54)
            bpp, compression = struct.unpack_from("<HI", head, 28)
            check(head[:2] == b"BM" and bpp == 24 and compression == 0,
                  f"{name} is not an uncompressed 24-bit BMP")
        pics[name] = im.convert("RGB")

    bg = pics["background.jpg"]
    px = bg.getpixel
    check(close(px((228, 49)), (255, 255, 255), 12), "panel top left white")
    check(close(px((768, 49)), (255, 255, 255), 12), "panel top right white")
    check(close(px((500, 471)), PANEL_BOTTOM), "panel bottom grey")
    check(close(px((400, 2)), GROUND_TOP, 14), "ground top colour")
    check(close(px((400, 518)), GROUND_BOTTOM, 8), "ground bottom colour")
    check(close(px((100, 518)), GROUND_BOTTOM, 8), "ground bottom colour left")
    for y in SEPARATOR_ROWS:
        for x in (30, 120, 220):
            above = px((x, y - 2))
            line = px((x, y))
            check(sum(line) - sum(above) > 120, f"separator at {x},{y} is not lighter ({line} vs {above})")
    for l, t, w, h in MENU_ROWS:
        for y in range(t, t + 14):  # where the menu text sits
            for x in range(l + 2, l + w - 2, 3):
                if y in SEPARATOR_ROWS or y - 1 in SEPARATOR_ROWS:
                    continue
                r, g, b = px((x, y))
                check(r < 150 and g < 200, f"menu row too light at {x},{y}: {(r, g, b)}")
    # the three drawn buttons have ink where their click labels lie
    close_bar = px((740, 21))
    check(close_bar[2] < 130 and sum(close_bar) < 300, f"close bar not dark navy: {close_bar}")
    check(max(sum(px((x, y))) for x in range(725, 765) for y in range(22, 34)) > 650, "CLOSE lettering")
    check(max(sum(px((x, y))) for x in range(672, 769) for y in range(487, 498)) > 700, "maker name")
    check(all(sum(px((x, y))) < 600 for x in range(640, 790) for y in (484, 500)),
          "maker logo strays outside its strip")
    check(max(sum(px((x, y))) for x in range(50, 150) for y in range(378, 392)) > 720, "reader name")
    red = px((120, 402))
    check(red[0] > 150 and red[1] < 90, f"download badge red: {red}")
    # the logos lie on the same ground as the background's upper left
    for name in ("logo_orvex.bmp", "logo_pelandis.bmp", "logo_kv35.bmp", "logo_meridan.jpg"):
        logo = pics[name]
        for x, y in ((0, 0), (179, 0), (0, 99), (179, 99), (90, 2), (3, 50), (176, 50)):
            check(close(logo.getpixel((x, y)), px((19 + x, 42 + y)), 8),
                  f"{name} at {x},{y} does not match the background")

    hl = pics["reader_highlight.jpg"]
    check(close(hl.getpixel((5, 5)), px((5, 372)), 8), "highlight ground matches the background")
    check(close(hl.getpixel((200, 50)), px((200, 417)), 8), "highlight ground lower right")
    yellow = max((hl.getpixel((x, y)) for x in range(35, 49) for y in range(10, 24)),
                 key=lambda c: c[0] + c[1] - 2 * c[2])
    check(yellow[0] > 200 and yellow[1] > 170 and yellow[2] < 120, f"check mark not yellow: {yellow}")
    glow_here = hl.getpixel((48, 20))
    glow_base = px((48, 387))
    check(sum(glow_here) > sum(glow_base) + 60, "no glow round the reader's name")

    pt = pics["page_template.jpg"]
    check(close(pt.getpixel((300, 27)), RULE_BLUE, 8) and close(pt.getpixel((300, 28)), RULE_BLUE, 8), "template rule")
    check(close(pt.getpixel((300, 25)), (255, 255, 255), 6) and close(pt.getpixel((300, 30)), (255, 255, 255), 6),
          "template rule is 2 px")
    check(close(pt.getpixel((226, 27)), (255, 255, 255), 8), "template rule starts at 228")
    for x, y in ((22, 200), (525, 200), (300, 111), (300, 378)):
        check(close(pt.getpixel((x, y)), BOX_GREY, 10), f"template box border at {x},{y}")
    check(close(pt.getpixel((300, 250)), (255, 255, 255), 4), "template box inside white")
    check(close(pt.getpixel((300, 400)), PANEL_BOTTOM, 4), "template ground below the box")
    check(close(pt.getpixel((600 - 225, 432 - 46)), PANEL_BOTTOM, 4), "template has no button")

    for name, rule_end in (("manual_page.jpg", 525), ("modules_page.jpg", 495)):
        p = pics[name]
        check(close(p.getpixel((rule_end - 2, 27)), RULE_BLUE, 8), f"{name} rule")
        check(close(p.getpixel((rule_end + 3, 27)), (255, 255, 255), 8), f"{name} rule ends at {rule_end}")
        check(close(p.getpixel((500, 131)), (246, 246, 246), 4), f"{name} band top")
        check(close(p.getpixel((500, 307)), (230, 230, 230), 4), f"{name} band bottom")
        check(close(p.getpixel((500, 310)), (237, 237, 237), 4), f"{name} ground below band")
        check(close(p.getpixel((500, 425)), (230, 230, 230), 4), f"{name} ground bottom")
        check(close(p.getpixel((100, 100)), (255, 255, 255), 4), f"{name} white ground")
    mp = pics["manual_page.jpg"]
    for x in range(200, 520, 4):
        for y in range(145, 245, 4):
            want = mix((246, 246, 246), (230, 230, 230), (y - 130) / 178)
            check(close(mp.getpixel((x, y)), want, 6), f"guidance area not plain at {x},{y}")
    view = mp.getpixel((262, 264))
    check(view[2] > 140 and view[0] < 110, f"VIEW button not blue: {view}")
    check(max(sum(mp.getpixel((x, 264))) for x in range(280, 330)) > 700, "VIEW lettering")
    icon_ink = [mp.getpixel((x, y)) for x in range(29, 174, 3) for y in range(152, 291, 3)]
    check(any(c[0] > 200 and c[2] < 120 for c in icon_ink), "speech bubble")
    mod = pics["modules_page.jpg"]
    check(close(mod.getpixel((100, 220)), mix((246,) * 3, (230,) * 3, 90 / 178), 4), "modules band plain")

    bf = pics["button_face.jpg"]
    for x, y in ((0, 12), (96, 12), (48, 0), (48, 23)):
        check(close(bf.getpixel((x, y)), BOX_GREY, 12), f"button face border at {x},{y}")
    check(close(bf.getpixel((2, 2)), (255, 255, 255), 8), "button face white at left")
    check(close(bf.getpixel((94, 2)), PANEL_BOTTOM, 8), "button face grey at right")
    check(close(bf.getpixel((60, 10)), (255, 255, 255), 5), "button face inset white")
    check(sum(bf.getpixel((70, 10))) < sum(bf.getpixel((60, 10))) - 12, "button inset edge")

    pi = pics["page_icon.jpg"]
    check(close(pi.getpixel((1, 1)), (255, 255, 255), 6), "page icon on white")
    arrow = pi.getpixel((29, 44))
    check(arrow[2] > 180 and arrow[0] < 120, f"page icon arrow not blue: {arrow}")

    for key in PRODUCTS:
        name = f"welcome_{key}." + ("jpg" if key == "meridan" else "bmp")
        wa = pics[name]
        line = WELCOME_LINE_KV35 if key == "kv35" else WELCOME_LINE
        check(close(wa.getpixel((273, 0)), line, 6), f"{name} top line")
        check(close(wa.getpixel((5, 3)), (255, 255, 255), 6), f"{name} white top")
        check(close(wa.getpixel((5, 427)), PANEL_BOTTOM, 6), f"{name} grey bottom")
        mid = [wa.getpixel((x, y)) for x in range(150, 400, 2) for y in range(150, 215, 2)]
        check(min(sum(c) for c in mid) < 400, f"{name} has no title lettering in the middle")

    with open(os.path.join(HERE, "start.ico"), "rb") as f:
        ico = f.read()
    _, kind, count = struct.unpack_from("<HHH", ico, 0)
    check(kind == 1 and count == 3, "icon directory")
    found = {}
    for i in range(count):
        w, h, _, _, planes, bpp, size, off = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        found[w or 256] = (bpp, size, off)
        check(off + size <= len(ico), "icon entry inside the file")
    check(found.get(32, (0,))[0] == 24, "32 x 32 image is 24-bit")
    check(48 in found and 256 in found, "48 and 256 images present")
    bpp32, size32, off32 = found[32]
    hdr = struct.unpack_from("<IiiHHI", ico, off32)
    check(hdr[0] == 40 and hdr[1] == 32 and hdr[2] == 64 and hdr[4] == 24, "32 x 32 DIB header")
    check(size32 == 40 + 32 * 32 * 3 + 32 * 4, "32 x 32 DIB size")
    check(ico[found[256][2]:found[256][2] + 8] == b"\x89PNG\r\n\x1a\n", "256 image is PNG")
    ico_img = Image.open(os.path.join(HERE, "start.ico"))
    check(ico_img.size[0] in (32, 48, 256), "icon readable")


def main():
    background, highlight = draw_background()
    save_jpeg(background, "background.jpg")
    save_jpeg(highlight, "reader_highlight.jpg", progressive=True)
    save_jpeg(draw_page_template(), "page_template.jpg")
    save_jpeg(draw_manual_page(), "manual_page.jpg")
    save_jpeg(draw_modules_page(), "modules_page.jpg")
    save_jpeg(draw_button_face(), "button_face.jpg")
    save_jpeg(draw_page_icon(), "page_icon.jpg")

    l, t, w, h = LOGO_PLACE
    # the logos are drawn on the background's ground before it went through
    # JPEG, so they match it there to within JPEG's own rounding
    bare = draw_ground()
    logo_ground = bare.crop((l, t, l + w, t + h))
    for key in PRODUCTS:
        logo = draw_logo(logo_ground, key)
        welcome = draw_welcome(key)
        if key == "meridan":
            save_jpeg(logo, "logo_meridan.jpg")
            save_jpeg(welcome, "welcome_meridan.jpg")
        else:
            save_bmp(logo, f"logo_{key}.bmp")
            save_bmp(welcome, f"welcome_{key}.bmp")
    write_icon(os.path.join(HERE, "start.ico"))
    if "--preview" in sys.argv:
        write_preview(sys.argv[sys.argv.index("--preview") + 1])
    check_outputs()
    print("artwork written and checked")


def write_preview(path):
    """One PNG with the window as it looks at start-up and every other picture."""
    bg = Image.open(os.path.join(HERE, "background.jpg")).convert("RGB")
    win = bg.copy()
    win.paste(Image.open(os.path.join(HERE, "logo_orvex.bmp")), (19, 42))
    win.paste(Image.open(os.path.join(HERE, "welcome_orvex.bmp")), (225, 46))
    d = ImageDraw.Draw(win)
    menu_font = font(SANS_BOLD, 13)
    for (l, t, _, _), text in zip(MENU_ROWS, ("Installation Check", "Database Engine Install",
                                              "ORVEX Install", "USB Driver", "Manual", "Add-on Modules")):
        d.text((l, t), text, font=menu_font, fill=(255, 255, 255))
    page = bg.copy()
    page.paste(Image.open(os.path.join(HERE, "page_template.jpg")), (225, 46))
    page.paste(Image.open(os.path.join(HERE, "reader_highlight.jpg")), (0, 367))
    page.paste(Image.open(os.path.join(HERE, "page_icon.jpg")), (240, 85))
    face = Image.open(os.path.join(HERE, "button_face.jpg"))
    page.paste(face, (548, 432))
    page.paste(face, (652, 432))
    page.paste(Image.open(os.path.join(HERE, "logo_meridan.jpg")), (19, 42))
    man = bg.copy()
    man.paste(Image.open(os.path.join(HERE, "manual_page.jpg")), (225, 46))
    man.paste(Image.open(os.path.join(HERE, "logo_kv35.bmp")), (19, 42))
    mod = bg.copy()
    mod.paste(Image.open(os.path.join(HERE, "modules_page.jpg")), (225, 46))
    mod.paste(Image.open(os.path.join(HERE, "logo_pelandis.bmp")), (19, 42))
    for x in (328, 463, 585):
        mod.paste(face, (x, 240))
    sheet = Image.new("RGB", (1600, 1040 + 440), (60, 60, 60))
    sheet.paste(win, (0, 0))
    sheet.paste(page, (800, 0))
    sheet.paste(man, (0, 520))
    sheet.paste(mod, (800, 520))
    x = 0
    for name in ("welcome_pelandis.bmp", "welcome_kv35.bmp"):
        sheet.paste(Image.open(os.path.join(HERE, name)), (x, 1045))
        x += 550
    ico = Image.open(os.path.join(HERE, "start.ico"))
    ico.size = (256, 256)
    sheet.paste(ico.convert("RGBA"), (1110, 1045), ico.convert("RGBA"))
    ico.size = (48, 48)
    sheet.paste(ico.convert("RGBA"), (1380, 1045), ico.convert("RGBA"))
    ico.size = (32, 32)
    sheet.paste(ico.convert("RGBA"), (1450, 1045), ico.convert("RGBA"))
    sheet.save(path)


if __name__ == "__main__":
    main()
