#!/usr/bin/env python3
"""Draws the Corvane_demo program icon and writes every file made from it.

The picture: a blue tile reading "0x" (hexadecimal), overlapped at its lower
right by an ochre tile reading "10" (decimal), and a bent arrow leading from
the blue tile into the ochre one: one number written in one base becomes the
same number written in another.

Outputs, next to this script:
  Corvane_demo.ico                                   48, 32, 16 px at 4, 8, 24 bpp
  icons/hicolor/<N>x<N>/apps/corvane-demo.png        N = 16, 32, 48, 64, 128, 256
  icons/hicolor/scalable/apps/corvane-demo.svg       the same design as vectors

Standard library only. The build does not run this script; run it by hand after
changing the picture and commit what it writes.
"""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Colours (R, G, B), 0-255.
BLUE_TOP, BLUE_BOTTOM, BLUE_EDGE = (70, 116, 190), (40, 78, 148), (22, 44, 92)
OCHRE_TOP, OCHRE_BOTTOM, OCHRE_EDGE = (226, 214, 120), (205, 192, 86), (112, 98, 28)
INK_LIGHT = (255, 255, 255)      # text on the blue tile
INK_DARK = (52, 44, 10)          # text on the ochre tile
ARROW = (40, 78, 148)

PNG_SIZES = (16, 32, 48, 64, 128, 256)
ICO_SIZES = (48, 32, 16)
ICO_DEPTHS = (4, 8, 24)


# --------------------------------------------------------------------------
# Geometry. Every shape is a signed distance function (negative inside) in
# pixel units; a pixel is covered by clamp(0.5 - d) of the shape at its centre,
# which keeps edges on whole pixels sharp and smooths the rest.

def sd_round_rect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return d


def sd_polygon(points):
    """Convex or concave simple polygon."""
    pts = list(points)

    def d(x, y):
        best = float("inf")
        inside = False
        n = len(pts)
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return d


def sd_polyline(points, half_width):
    """Stroke of an open polyline with round joins and caps."""
    segs = list(zip(points, points[1:]))

    def d(x, y):
        best = float("inf")
        for (ax, ay), (bx, by) in segs:
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
        return best - half_width
    return d


def sd_minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


# --------------------------------------------------------------------------
# Glyphs, drawn as filled shapes so the PNGs and the SVG share one outline.
# Each returns a list of shapes: ("rrect", x0, y0, x1, y1, r), ("ring", outer
# rrect, inner rrect) or ("poly", points).

def glyph_zero(x, y, w, h, s, snap):
    r = w / 2
    return [("ring", (x, y, x + w, y + h, r), (x + s, y + s, x + w - s, y + h - s, max(r - s, 0.0)))]


def glyph_x(x, y, w, h, s, snap):
    # Lowercase x: two diagonals across the lower part of the box, a little
    # lighter than the digits' strokes so the crossing stays open.
    top = y + snap(h * 0.34)
    b = y + h
    dy = b - top
    k = 0.8 * s * math.hypot(w, dy) / dy / 2   # half the horizontal width of a diagonal
    return [("poly", [(x, top), (x + 2 * k, top), (x + w, b), (x + w - 2 * k, b)]),
            ("poly", [(x + w - 2 * k, top), (x + w, top), (x + 2 * k, b), (x, b)])]


def glyph_one(x, y, w, h, s, snap):
    stem_x = x + snap((w - s) / 2 + s * 0.25)
    foot0, foot1 = x + snap(w * 0.1), x + snap(w * 0.9)
    flag = [(stem_x, y), (stem_x + s * 0.2, y + s), (foot0 + s * 0.2, y + h * 0.3 + s * 0.5),
            (foot0, y + h * 0.3 - s * 0.5)]
    return [("rrect", stem_x, y, stem_x + s, y + h, 0.0),
            ("poly", flag),
            ("rrect", foot0, y + h - s, foot1, y + h, 0.0)]


GLYPHS = {"0": glyph_zero, "x": glyph_x, "1": glyph_one}


def shape_sdf(shape):
    if shape[0] == "rrect":
        return sd_round_rect(*shape[1:])
    if shape[0] == "ring":
        return sd_minus(sd_round_rect(*shape[1]), sd_round_rect(*shape[2]))
    return sd_polygon(shape[1])


def shape_bbox(shape):
    if shape[0] == "rrect":
        return shape[1:5]
    if shape[0] == "ring":
        return shape[1][:4]
    xs = [p[0] for p in shape[1]]
    ys = [p[1] for p in shape[1]]
    return min(xs), min(ys), max(xs), max(ys)


# Pixel glyphs for the 16-pixel icon, where outlines would blur: 3 x 5 cells.
PIXEL_GLYPHS = {
    "0": [".#.", "#.#", "#.#", "#.#", ".#."],
    "x": ["...", "...", "#.#", ".#.", "#.#"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
}
# The 16-pixel arrow, drawn from (0, 10): down, then right into the ochre tile.
PIXEL_ARROW = ["#...", "#.#.", "####", "..#."]


# --------------------------------------------------------------------------
# Layout: where the tiles, texts and arrow go at a given size.

def layout(n):
    """Returns the picture's parts in pixels for an n x n icon."""
    if n == 16:
        # Hand-placed on whole pixels; the texts and the arrow are pixel art.
        return dict(back=(0, 1, 12, 9), front=(4, 7, 16, 15), radius=2.0, edge=1.0,
                    pixel_art=True, back_text=(2, 2), front_text=(7, 9))
    u = n / 48.0
    # Up to 48 pixels, straight edges sit on whole pixels so they stay sharp.
    snap = (lambda v: float(round(v))) if n <= 48 else (lambda v: v)
    back = tuple(snap(v * u) for v in (0.5, 3, 33.5, 27))
    front = tuple(snap(v * u) for v in (14.5, 21, 47.5, 45))
    edge = max(1.0, snap(1.5 * u))
    stroke = snap(3 * u)
    gh = snap(13 * u)
    gw = snap(8.5 * u)
    gap = snap(2.5 * u)
    text_w = 2 * gw + gap
    bx = snap((back[0] + back[2]) / 2 - text_w / 2)
    by = snap((back[1] + front[1]) / 2 - gh / 2 + 0.3 * u)   # in the uncovered top band
    fx = snap((front[0] + front[2]) / 2 - text_w / 2 + 0.5 * u)
    fy = snap((front[1] + front[3]) / 2 - gh / 2)
    # Arrow: down from under the blue tile, a quarter turn, then right into the ochre tile.
    ax, ay = 4.5 * u, 37.5 * u
    turn = 3.5 * u
    arrow = [(ax, back[3] + 2.5 * u), (ax, ay - turn)]
    for i in range(1, 9):
        a = math.pi / 2 * i / 8
        arrow.append((ax + turn * (1 - math.cos(a)), ay - turn * (1 - math.sin(a))))
    tip = front[0] - 1.0 * u
    arrow.append((tip - 4.0 * u, ay))
    head = [(tip - 5.0 * u, ay - 4.5 * u), (tip, ay), (tip - 5.0 * u, ay + 4.5 * u)]
    return dict(back=back, front=front, radius=4.0 * u, edge=edge, pixel_art=False, snap=snap,
                stroke=stroke, gw=gw, gh=gh, gap=gap, back_text=(bx, by), front_text=(fx, fy),
                arrow=arrow, arrow_w=1.5 * u, head=head)


def text_shapes(text, L, pos):
    x, y = pos
    shapes = []
    for ch in text:
        shapes += GLYPHS[ch](x, y, L["gw"], L["gh"], L["stroke"], L["snap"])
        x += L["gw"] + L["gap"]
    return shapes


# --------------------------------------------------------------------------
# Raster drawing into premultiplied RGBA floats.

class Canvas:
    def __init__(self, n):
        self.n = n
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(n * n)]

    def fill(self, sdf, color, bbox=None):
        """color: (r, g, b) or a function of y giving (r, g, b)."""
        n = self.n
        if bbox is None:
            bbox = (0, 0, n, n)
        x0, y0 = max(0, int(math.floor(bbox[0])) - 1), max(0, int(math.floor(bbox[1])) - 1)
        x1, y1 = min(n, int(math.ceil(bbox[2])) + 1), min(n, int(math.ceil(bbox[3])) + 1)
        for py in range(y0, y1):
            cy = py + 0.5
            c = color(cy) if callable(color) else color
            for px in range(x0, x1):
                cov = min(1.0, max(0.0, 0.5 - sdf(px + 0.5, cy)))
                if cov <= 0.0:
                    continue
                p = self.px[py * n + px]
                keep = 1.0 - cov
                p[0] = c[0] / 255 * cov + p[0] * keep
                p[1] = c[1] / 255 * cov + p[1] * keep
                p[2] = c[2] / 255 * cov + p[2] * keep
                p[3] = cov + p[3] * keep

    def set_pixel(self, x, y, c):
        self.px[y * self.n + x] = [c[0] / 255, c[1] / 255, c[2] / 255, 1.0]

    def rgba(self):
        """Rows of (r, g, b, a) bytes, colour no longer premultiplied."""
        out = []
        for y in range(self.n):
            row = []
            for x in range(self.n):
                r, g, b, a = self.px[y * self.n + x]
                if a <= 0.0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(min(255, int(round(v / a * 255))) for v in (r, g, b)) +
                               (int(round(a * 255)),))
            out.append(row)
        return out


def lerp(c0, c1, t):
    t = min(1.0, max(0.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def draw_tile(cv, rect, radius, edge, top, bottom, edge_color):
    x0, y0, x1, y1 = rect
    cv.fill(sd_round_rect(x0, y0, x1, y1, radius), edge_color, rect)
    cv.fill(sd_round_rect(x0 + edge, y0 + edge, x1 - edge, y1 - edge, max(radius - edge, 0.5)),
            lambda y: lerp(top, bottom, (y - y0) / (y1 - y0)), rect)


def draw_pixel_art(cv, cells, x, y, color):
    for j, line in enumerate(cells):
        for i, cell in enumerate(line):
            if cell == "#":
                cv.set_pixel(x + i, y + j, color)


def draw_pixel_text(cv, text, x, y, color):
    for ch in text:
        draw_pixel_art(cv, PIXEL_GLYPHS[ch], x, y, color)
        x += 4


def render(n):
    L = layout(n)
    cv = Canvas(n)
    draw_tile(cv, L["back"], L["radius"], L["edge"], BLUE_TOP, BLUE_BOTTOM, BLUE_EDGE)
    draw_tile(cv, L["front"], L["radius"], L["edge"], OCHRE_TOP, OCHRE_BOTTOM, OCHRE_EDGE)
    if L["pixel_art"]:
        draw_pixel_text(cv, "0x", *L["back_text"], INK_LIGHT)
        draw_pixel_text(cv, "10", *L["front_text"], INK_DARK)
        draw_pixel_art(cv, PIXEL_ARROW, 0, 10, ARROW)
    else:
        for text, pos, ink in (("0x", L["back_text"], INK_LIGHT), ("10", L["front_text"], INK_DARK)):
            for shape in text_shapes(text, L, pos):
                cv.fill(shape_sdf(shape), ink, shape_bbox(shape))
        cv.fill(sd_polyline(L["arrow"], L["arrow_w"]), ARROW)
        cv.fill(sd_polygon(L["head"]), ARROW)
    return cv.rgba()


# --------------------------------------------------------------------------
# PNG

def png_bytes(rows, key=None):
    """RGBA PNG; with key, an RGB PNG (24 bits per pixel) in which the colour
    key stands for every pixel less than half covered."""
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for p in row:
            if key is None:
                raw.extend(p)
            elif p[3] < 128:
                raw.extend(key)
            else:
                # A shown pixel must not take the key colour; move it one step.
                raw.extend(p[:3] if p[:3] != key else (key[0], key[1], key[2] ^ 1))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", w, h, 8, 6 if key is None else 2, 0, 0, 0)
    trns = b"" if key is None else chunk(b"tRNS", struct.pack(">HHH", *key))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + trns +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# --------------------------------------------------------------------------
# ICO. The 4- and 8-bpp entries are device-independent bitmaps with a colour
# table and a 1-bpp AND mask; hidden pixels are black in the colour bitmap and
# set in the mask. The 24-bpp entries are PNG images in RGB with one transparent
# key colour: Qt's ico reader ignores the AND mask of 24-bpp bitmaps and would
# show those images on a black square. No entry has alpha, so a pixel is shown
# when at least half covered.

def opaque_pixels(rows):
    return [[p[3] >= 128 for p in row] for row in rows]


def median_cut(colors, k):
    """colors: dict (r, g, b) -> count. Returns at most k representative colours."""
    boxes = [list(colors.items())]
    while len(boxes) < k:
        # Split the box with the widest channel range, weighted by its pixel count.
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spread = max(max(c[0][ch] for c in box) - min(c[0][ch] for c in box) for ch in range(3))
            score = spread * sum(c[1] for c in box)
            if score > best_score:
                best, best_score = i, score
        if best is None:
            break
        box = boxes.pop(best)
        ch = max(range(3), key=lambda ch: max(c[0][ch] for c in box) - min(c[0][ch] for c in box))
        box.sort(key=lambda c: c[0][ch])
        total, acc, cut = sum(c[1] for c in box), 0, 1
        for j, c in enumerate(box):
            acc += c[1]
            if acc * 2 >= total:
                cut = min(max(j + 1, 1), len(box) - 1)
                break
        boxes += [box[:cut], box[cut:]]
    out = []
    for box in boxes:
        total = sum(c[1] for c in box)
        out.append(tuple(int(round(sum(c[0][ch] * c[1] for c in box) / total)) for ch in range(3)))
    return out


def palette_for(rows, bpp):
    """Index 0 is black, used by hidden pixels; the rest come from the picture."""
    mask = opaque_pixels(rows)
    counts = {}
    for row, mrow in zip(rows, mask):
        for p, shown in zip(row, mrow):
            if shown:
                counts[p[:3]] = counts.get(p[:3], 0) + 1
    size = 1 << bpp
    colors = list(counts) if len(counts) <= size - 1 else median_cut(counts, size - 1)
    pal = [(0, 0, 0)] + [c for c in colors if c != (0, 0, 0)]
    return pal + [(0, 0, 0)] * (size - len(pal))


def nearest(pal, c, cache):
    if c not in cache:
        cache[c] = min(range(1, len(pal)),
                       key=lambda i: sum((a - b) ** 2 for a, b in zip(pal[i], c)))
    return cache[c]


def pad4(b):
    return b + b"\0" * (-len(b) % 4)


def dib_entry(rows, bpp):
    """A 4- or 8-bpp bitmap entry and its colour count for the directory."""
    n = len(rows)
    mask = opaque_pixels(rows)
    pal = palette_for(rows, bpp)
    cache = {}
    colour_rows, mask_rows = [], []
    for row, mrow in zip(rows, mask):
        idx = [nearest(pal, p[:3], cache) if shown else 0 for p, shown in zip(row, mrow)]
        if bpp == 4:
            idx += [0] * (len(idx) % 2)
            line = bytes((idx[i] << 4) | idx[i + 1] for i in range(0, len(idx), 2))
        else:
            line = bytes(idx)
        colour_rows.append(pad4(line))
        bits = bytearray((n + 7) // 8)
        for x, shown in enumerate(mrow):
            if not shown:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(pad4(bytes(bits)))
    # Bitmaps are stored bottom row first.
    pixels = b"".join(reversed(colour_rows)) + b"".join(reversed(mask_rows))
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, bpp, 0, len(pixels), 0, 0,
                         len(pal), 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in pal)
    return header + table + pixels, len(pal) if bpp == 4 else 0


def ico_bytes(images):
    """images: list of (rows, bpp) in the order they are stored."""
    entries = []
    for rows, bpp in images:
        data, ncolors = dib_entry(rows, bpp) if bpp <= 8 else (png_bytes(rows, key=(0, 0, 0)), 0)
        entries.append((data, ncolors, len(rows), bpp))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for data, ncolors, n, bpp in entries:
        out += struct.pack("<BBBBHHII", n % 256, n % 256, ncolors, 0, 1, bpp, len(data), offset)
        offset += len(data)
    return out + b"".join(e[0] for e in entries)


# --------------------------------------------------------------------------
# SVG: the large layout as vectors, on a 48-unit grid.

def svg_text():
    n = 48
    L = layout(256)
    k = n / 256.0

    def f(v):
        return ("%.3f" % (v * k)).rstrip("0").rstrip(".")

    def rrect_path(x0, y0, x1, y1, r):
        if r <= 0:
            return "M%s %sH%sV%sH%sZ" % (f(x0), f(y0), f(x1), f(y1), f(x0))
        return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%s"
                "A%s %s 0 0 1 %s %sZ" % (
                    f(x0 + r), f(y0), f(x1 - r), f(r), f(r), f(x1), f(y0 + r), f(y1 - r),
                    f(r), f(r), f(x1 - r), f(y1), f(x0 + r), f(r), f(r), f(x0), f(y1 - r),
                    f(y0 + r), f(r), f(r), f(x0 + r), f(y0)))

    def shape_path(s):
        if s[0] == "rrect":
            return rrect_path(*s[1:])
        if s[0] == "ring":
            return rrect_path(*s[1]) + rrect_path(*s[2])
        return "M" + "L".join("%s %s" % (f(x), f(y)) for x, y in s[1]) + "Z"

    def hexc(c):
        return "#%02x%02x%02x" % c

    def tile(rect, edge_color, grad):
        x0, y0, x1, y1 = rect
        e, r = L["edge"], L["radius"]
        return ('  <path fill="%s" d="%s"/>\n  <path fill="url(#%s)" d="%s"/>\n' % (
            hexc(edge_color), rrect_path(x0, y0, x1, y1, r), grad,
            rrect_path(x0 + e, y0 + e, x1 - e, y1 - e, r - e)))

    def gradient(name, rect, top, bottom):
        return ('    <linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n'
                % (name, f(rect[1]), f(rect[3]), hexc(top), hexc(bottom)))

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           % (n, n, n, n),
           "  <title>Corvane Demo</title>\n  <defs>\n",
           gradient("blue", L["back"], BLUE_TOP, BLUE_BOTTOM),
           gradient("ochre", L["front"], OCHRE_TOP, OCHRE_BOTTOM),
           "  </defs>\n",
           tile(L["back"], BLUE_EDGE, "blue"),
           tile(L["front"], OCHRE_EDGE, "ochre")]
    for text, pos, ink in (("0x", L["back_text"], INK_LIGHT), ("10", L["front_text"], INK_DARK)):
        for s in text_shapes(text, L, pos):
            rule = ' fill-rule="evenodd"' if s[0] == "ring" else ""
            out.append('  <path fill="%s"%s d="%s"/>\n' % (hexc(ink), rule, shape_path(s)))
    out.append('  <path fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
               'stroke-linejoin="round" d="M%s"/>\n' % (
                   hexc(ARROW), f(2 * L["arrow_w"]),
                   "L".join("%s %s" % (f(x), f(y)) for x, y in L["arrow"])))
    out.append('  <path fill="%s" d="M%sZ"/>\n' % (
        hexc(ARROW), "L".join("%s %s" % (f(x), f(y)) for x, y in L["head"])))
    out.append("</svg>\n")
    return "".join(out)


# --------------------------------------------------------------------------

def write(path, data):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as fh:
        fh.write(data)
    print("wrote", path)


def main():
    rendered = {n: render(n) for n in sorted(set(PNG_SIZES) | set(ICO_SIZES))}
    for n in PNG_SIZES:
        write("icons/hicolor/%dx%d/apps/corvane-demo.png" % (n, n), png_bytes(rendered[n]))
    write("icons/hicolor/scalable/apps/corvane-demo.svg", svg_text().encode("ascii"))
    write("Corvane_demo.ico", ico_bytes([(rendered[n], bpp) for n in ICO_SIZES for bpp in ICO_DEPTHS]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
