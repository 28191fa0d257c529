#!/usr/bin/env python3
"""Writes the nine part drawings of the development page and the seven section drawings
of the profile page as SVG files.

    python3 assets/drawings/make_drawings.py        # rewrites drawing1..9.svg and section1..12.svg here

A developer's tool, not part of the build: the SVG files it writes are the
committed assets. Only the Python standard library is used.

Every drawing is a shop sketch in one style: the part's sheet as a blue double
line (its two faces, the bends as concentric arcs around the inner bend
radius), black dimension and extension lines with filled arrowheads, black
letters, all on a light grey ground. The page shows each drawing scaled down
(see SHOWN_SCALE, from drawings.csv), so lines, arrows and letters are sized for that scale: a
letter comes out at about the size of the page's own "L", "H" captions.

Only what Qt Svg (SVG Tiny 1.2) draws cleanly is used: path, line, circle,
rect, polygon and text; arrowheads are polygons, centre lines are dashed.
"""

import csv
import math
import os

BACKGROUND = "rgb(197,194,197)"
OUTLINE = "#0000ff"
INK = "#000000"
FONT = "DejaVu Sans, Arial, sans-serif"

# A capital letter's middle lies this far above its baseline, in em. Letters
# set beside a line (rather than above it) are lowered by this much so that
# they stand level with it.
CAP_MIDDLE = 0.36

# Drawing number -> (width, height) of the drawing, and the scale its letters and
# lines are sized for (see drawings.csv, which also gives the size the page shows it at).
def read_table():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "drawings.csv"), newline="", encoding="utf-8") as f:
        rows = csv.DictReader(line for line in f if not line.startswith("#"))
        return {int(r["drawing"]): r for r in rows}


TABLE = read_table()
SIZE = {n: (int(r["width"]), int(r["height"])) for n, r in TABLE.items()}
SHOWN_SCALE = {n: float(r["line_scale"]) for n, r in TABLE.items()}


def fmt(v):
    """A coordinate as short text: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def unit(dx, dy):
    n = math.hypot(dx, dy)
    return dx / n, dy / n


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy - r * math.sin(a)


class Drawing:
    def __init__(self, number, size=None, scale=None):
        self.number = number
        self.width, self.height = size or SIZE[number]
        k = self.scale = scale or SHOWN_SCALE[number]
        # Sizes in drawing units chosen for what the page shows on screen.
        self.font = round(21 / k)            # letter height (em) ~21 px shown
        self.outline_w = round(2.1 / k, 1)    # sheet faces ~2 px shown
        self.thin_w = round(1.0 / k, 1)      # dimension/extension lines ~1 px
        self.arrow_len = round(10 / k, 1)    # arrowheads ~10 x 4.5 px
        self.arrow_half = round(2.3 / k, 1)
        self.overshoot = round(5 / k)        # extension line past the dim line
        self.cap_drop = self.font * CAP_MIDDLE
        self.items = []

    # ---- primitives -------------------------------------------------------
    def add(self, text):
        self.items.append(text)

    def line(self, x1, y1, x2, y2, width=None, dash=None, colour=INK):
        w = self.thin_w if width is None else width
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
                 f'stroke="{colour}" stroke-width="{fmt(w)}"{extra}/>')

    @property
    def centre_dash(self):
        """Dash-dot pattern of axis lines: long dash, gap, dot, gap (~18, 3, 2,
        3 px as shown)."""
        k = self.scale
        long_dash, gap, dot = round(18 / k), round(3 / k), round(2 / k)
        return f"{long_dash},{gap},{dot},{gap}"

    def centre_line(self, x1, y1, x2, y2):
        """Dash-dotted axis line, as drawn through the centre of a curl or a ring."""
        self.line(x1, y1, x2, y2, dash=self.centre_dash)

    def polygon(self, pts):
        """A solid black polygon: arrowheads, weld metal."""
        self.add('<polygon points="' + " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
                 + f'" fill="{INK}" stroke="none"/>')

    def arrow(self, tx, ty, dx, dy):
        """A filled arrowhead whose tip is (tx, ty), pointing along (dx, dy)."""
        ux, uy = unit(dx, dy)
        bx, by = tx - ux * self.arrow_len, ty - uy * self.arrow_len
        nx, ny = -uy * self.arrow_half, ux * self.arrow_half
        self.polygon([(tx, ty), (bx + nx, by + ny), (bx - nx, by - ny)])

    def letter(self, x, y, text, anchor="middle", ident=None, size=None):
        """A dimension letter or a note; (x, y) is the baseline point."""
        ident = ident or "dim-" + text
        size = size or self.font
        self.add(f'<text id="{ident}" x="{fmt(x)}" y="{fmt(y)}" font-family="{FONT}" '
                 f'font-size="{size}" fill="{INK}" '
                 f'text-anchor="{anchor}">{text}</text>')

    def sheet(self, path_d):
        self.add(f'<path d="{path_d}" fill="none" stroke="{OUTLINE}" '
                 f'stroke-width="{fmt(self.outline_w)}" stroke-linejoin="miter"/>')

    def circle(self, cx, cy, r, colour=OUTLINE, width=None, dash=None):
        w = self.outline_w if width is None else width
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" '
                 f'stroke="{colour}" stroke-width="{fmt(w)}"{extra}/>')

    # ---- dimensions -------------------------------------------------------
    def dim(self, x1, y1, x2, y2):
        """A dimension line between two points with arrowheads pointing outwards
        to both ends (the usual case, when there is room between them)."""
        self.line(x1, y1, x2, y2)
        self.arrow(x1, y1, x1 - x2, y1 - y2)
        self.arrow(x2, y2, x2 - x1, y2 - y1)

    def dim_outside(self, x1, y1, x2, y2, tail):
        """A dimension too small for arrows between its ends (a thickness): the
        arrows come from outside, pointing at each other, with tails of the
        given length; the dimension line runs through."""
        ux, uy = unit(x2 - x1, y2 - y1)
        self.line(x1 - ux * tail, y1 - uy * tail, x2 + ux * tail, y2 + uy * tail)
        self.arrow(x1, y1, ux, uy)
        self.arrow(x2, y2, -ux, -uy)

    def extension(self, x1, y1, x2, y2):
        """Extension line from a point of the part (x1, y1) to just past the
        dimension line at (x2, y2). A dimension taken to a bent (rounded)
        corner is taken to the sharp corner the two outer faces would make:
        its extension line starts where the face runs into the bend and goes
        on along the face, through that corner."""
        ux, uy = unit(x2 - x1, y2 - y1)
        self.line(x1, y1, x2 + ux * self.overshoot, y2 + uy * self.overshoot)

    def radius(self, cx, cy, r, angle_deg, leader):
        """Radius of a bend: the line starts at the arc's centre, its arrowhead
        touches the arc (the inner face) at the given angle (degrees, counted
        counter-clockwise from the right as seen on the drawing). The line goes
        on from the centre, away from the arc, by `leader` units. Returns the
        leader's free end."""
        a = math.radians(angle_deg)
        tx, ty = arc_point(cx, cy, r, angle_deg)
        ex, ey = arc_point(cx, cy, -leader, angle_deg)   # beyond the centre
        self.line(ex, ey, tx, ty)
        self.arrow(tx, ty, math.cos(a), -math.sin(a))
        return ex, ey

    # The usual dimensions of a sheet part, each with its letter. Extension
    # lines go in the order their part points are given; the dimension line
    # itself always runs left to right or top to bottom.
    def dim_horizontal(self, y, feet, text, rise, letter_x=None):
        """Horizontal dimension line at height y between the part points
        `feet`, each carried to it by a vertical extension line. The letter
        stands `rise` above the line, over its middle unless letter_x moves it
        clear of something else."""
        for fx, fy in feet:
            self.extension(fx, fy, fx, y)
        xa, xb = sorted(fx for fx, _ in feet)
        self.dim(xa, y, xb, y)
        if letter_x is None:
            letter_x = (xa + xb) / 2
        self.letter(letter_x, y - rise, text)

    def dim_vertical(self, x, feet, text, gap, anchor="start", drop=None):
        """Vertical dimension line at x between the part points `feet`, each
        carried to it by a horizontal extension line. The letter reads
        beside the line's middle, `gap` to its right (anchor "start") or
        left ("end"), level with it unless `drop` says otherwise."""
        for fx, fy in feet:
            self.extension(fx, fy, x, fy)
        ya, yb = sorted(fy for _, fy in feet)
        self.dim(x, ya, x, yb)
        lx = x + gap if anchor == "start" else x - gap
        self.letter(lx, (ya + yb) / 2 + (self.cap_drop if drop is None else drop),
                    text, anchor=anchor)

    def thickness(self, x, y1, y2, from_x, tail, letter_at, lower_extension=True):
        """S: the sheet's thickness at a free end, faces y1 (upper) and y2,
        taken out to x by extension lines from from_x. The lower extension
        line is left out where another dimension's extension line already
        runs along that face. The letter sits off the upper arrow's tail."""
        self.extension(from_x, y1, x, y1)
        if lower_extension:
            self.extension(from_x, y2, x, y2)
        self.dim_outside(x, y1, x, y2, tail)
        self.letter(*letter_at, "S", anchor="end")

    def radius_label(self, cx, cy, r, angle_deg, leader, shelf, letter_at, anchor="middle"):
        """R: a bend's radius whose leader turns into a horizontal shelf
        `shelf` units long (negative: to the left); letter_at is the letter's
        offset from where the shelf starts."""
        ex, ey = self.radius(cx, cy, r, angle_deg, leader)
        self.line(ex, ey, ex + shelf, ey)
        self.letter(ex + letter_at[0], ey + letter_at[1], "R", anchor=anchor)

    # ---- output -----------------------------------------------------------
    def svg(self):
        w, h = self.width, self.height
        head = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'<rect x="0" y="0" width="{w}" height="{h}" fill="{BACKGROUND}" stroke="none"/>\n')
        return head + "\n".join(self.items) + "\n</svg>\n"


# ---- the sheet: a strip of constant thickness bent at its corners -------------

def strip(points, t, r):
    """Outline of a bent strip as one closed SVG path (both faces and the two
    end faces). `points` is the strip's mid-line as a polyline; every corner
    becomes a bend whose inner face has radius r, the outer face r + t, both
    around one centre."""
    rc = r + t / 2.0
    n = len(points)
    dirs = [unit(points[i + 1][0] - points[i][0], points[i + 1][1] - points[i][1])
            for i in range(n - 1)]

    def normal(d):
        return -d[1], d[0]

    def face(off):
        """Segments of the face lying `off` units along each segment's normal:
        a list of ('L', x, y) and ('A', radius, sweep, x, y)."""
        n0 = normal(dirs[0])
        out = [("M", points[0][0] + n0[0] * off, points[0][1] + n0[1] * off)]
        for k in range(1, n - 1):
            d1, d2 = dirs[k - 1], dirs[k]
            cross = d1[0] * d2[1] - d1[1] * d2[0]
            turn = math.acos(max(-1.0, min(1.0, d1[0] * d2[0] + d1[1] * d2[1])))
            tlen = rc * math.tan(turn / 2)
            px, py = points[k]
            n1, n2 = normal(d1), normal(d2)
            ax, ay = px - d1[0] * tlen + n1[0] * off, py - d1[1] * tlen + n1[1] * off
            bx, by = px + d2[0] * tlen + n2[0] * off, py + d2[1] * tlen + n2[1] * off
            side = 1 if cross > 0 else -1
            radius = rc - side * off
            out.append(("L", ax, ay))
            out.append(("A", radius, 1 if cross > 0 else 0, bx, by))
        nl = normal(dirs[-1])
        out.append(("L", points[-1][0] + nl[0] * off, points[-1][1] + nl[1] * off))
        return out

    def reverse(segs):
        pts = [(s[-2], s[-1]) for s in segs]
        out = [("M",) + pts[-1]]
        for i in range(len(segs) - 1, 0, -1):
            s = segs[i]
            x, y = pts[i - 1]
            if s[0] == "A":
                out.append(("A", s[1], 1 - s[2], x, y))
            else:
                out.append(("L", x, y))
        return out

    def emit(segs, first):
        parts = []
        for s in segs:
            if s[0] == "M":
                parts.append(("M " if first else "L ") + f"{fmt(s[1])} {fmt(s[2])}")
            elif s[0] == "L":
                parts.append(f"L {fmt(s[1])} {fmt(s[2])}")
            else:
                parts.append(f"A {fmt(s[1])} {fmt(s[1])} 0 0 {s[2]} {fmt(s[3])} {fmt(s[4])}")
        return parts

    a = face(+t / 2.0)
    b = reverse(face(-t / 2.0))
    return " ".join(emit(a, True) + emit(b, False) + ["Z"])


# ---- the nine drawings --------------------------------------------------------

def drawing1():
    """One bend: horizontal leg along the bottom, vertical leg rising at its right end."""
    d = Drawing(1)
    t, r = 24, 44
    x0 = 175          # free end of the horizontal leg
    xo = 600          # outer face of the vertical leg
    yb = 405          # outer (lower) face of the horizontal leg
    ytop = 85         # free end of the vertical leg
    d.sheet(strip([(x0, yb - t / 2), (xo - t / 2, yb - t / 2), (xo - t / 2, ytop)], t, r))

    # L: free end of the horizontal leg to the outer face of the vertical leg.
    d.dim_horizontal(485, [(x0, yb + 6), (xo, yb - t - r)], "L", rise=14)

    # L1: outer (lower) face of the horizontal leg to the free end of the vertical leg.
    d.dim_vertical(690, [(xo - t - r, yb), (xo + 6, ytop)], "L1", gap=18)

    # R: from the bend's centre to its inner face.
    d.radius_label(xo - t - r, yb - t - r, r, -45, leader=95, shelf=-70, letter_at=(-35, -12))

    # S: the sheet's thickness at the free end of the horizontal leg.
    xs = 125
    d.thickness(xs, yb - t, yb, from_x=x0 - 6, tail=55, letter_at=(xs - 16, yb - t - 30))
    return d


def drawing2():
    """U channel open downwards: a web on top, a leg hanging from each end."""
    d = Drawing(2)
    t, r = 20, 32
    xl, xr = 215, 735      # outer faces of the legs
    yt = 62                # outer (upper) face of the web
    yb = 242               # free ends of the legs
    d.sheet(strip([(xl + t / 2, yb), (xl + t / 2, yt + t / 2),
                   (xr - t / 2, yt + t / 2), (xr - t / 2, yb)], t, r))

    # L1: inner width between the legs' inner faces, drawn between the legs.
    yl1 = 205
    d.dim(xl + t, yl1, xr - t, yl1)
    d.letter((xl + xr) / 2 + 40, yl1 - 14, "L1")

    # H: free ends of the legs to the web's outer face, to the right of the part.
    d.dim_vertical(815, [(xr - t - r, yt), (xr + 6, yb)], "H", gap=16)

    # R: inside of the left bend.
    d.radius_label(xl + t + r, yt + t + r, r, 135, leader=62, shelf=60, letter_at=(30, -10))
    return d


def drawing3():
    """Z offset: upper flange from the left, vertical web, lower flange to the right."""
    d = Drawing(3)
    t, r = 18, 28
    x0 = 120           # free end of the upper flange
    xw = 420           # right face of the web
    x1 = 720           # free end of the lower flange
    yt = 94            # upper face of the upper flange
    yb = 208           # lower face of the lower flange
    d.sheet(strip([(x0, yt + t / 2), (xw - t / 2, yt + t / 2),
                   (xw - t / 2, yb - t / 2), (x1, yb - t / 2)], t, r))

    # L1: free end of the upper flange to the web's right face, above the part.
    d.dim_horizontal(68, [(x0, yt - 5), (xw, yt + t + r)], "L1", rise=10)

    # L: overall length, the two free ends, below the part.
    d.dim_horizontal(250, [(x0, yt + t + 5), (x1, yb + 5)], "L", rise=12, letter_x=x0 + 130)

    # H: overall height, to the right of the part.
    d.dim_vertical(820, [(xw - t - r, yt), (x1 + 5, yb)], "H", gap=14)

    # R: inside of the upper bend.
    d.radius_label(xw - t - r, yt + t + r, r, 45, leader=55, shelf=-55, letter_at=(-28, -10))

    # S: thickness at the free end of the lower flange; its lower face is
    # already carried out by the extension line of H.
    xs = 760
    d.thickness(xs, yb - t, yb, from_x=x1 + 5, tail=40, letter_at=(xs - 12, yb - t - 22),
                lower_extension=False)
    return d


def drawing4():
    """Three bends: short left leg hanging down, top web, right web going down,
    lower flange running to the right."""
    d = Drawing(4)
    t, r = 14, 22
    xl = 140           # outer (left) face of the left leg
    xr = 420           # outer (right) face of the right web
    x1 = 555           # free end of the lower flange
    yt = 36            # upper face of the top web
    yleg = 112         # free end of the left leg
    yb = 146           # lower face of the lower flange
    d.sheet(strip([(xl + t / 2, yleg), (xl + t / 2, yt + t / 2), (xr - t / 2, yt + t / 2),
                   (xr - t / 2, yb - t / 2), (x1, yb - t / 2)], t, r))

    # H1: free end of the left leg to the top web's upper face, left of the part.
    d.dim_vertical(105, [(xl + t + r, yt), (xl - 5, yleg)], "H1", gap=9, anchor="end")

    # L1: inner width of the top, between the left leg and the right web.
    yl1 = 100
    d.dim(xl + t, yl1, xr - t, yl1)
    d.letter((xl + xr) / 2 + 60, yl1 - 9, "L1")

    # L: overall length, left leg's outer face to the flange's free end.
    d.dim_horizontal(178, [(xl, yleg + 5), (x1, yb + 5)], "L", rise=9, letter_x=xl + 110)

    # H: overall height, right of the part.
    d.dim_vertical(628, [(xr - t - r, yt), (x1 + 5, yb)], "H", gap=10)

    # R: inside of the upper left bend; a short shelf, the letter at its end.
    d.radius_label(xl + t + r, yt + t + r, r, 135, leader=12, shelf=34,
                   letter_at=(40, d.cap_drop), anchor="start")

    # S: thickness at the free end of the lower flange; its lower face is
    # already carried out by the extension line of H.
    xs = 585
    d.thickness(xs, yb - t, yb, from_x=x1 + 5, tail=30, letter_at=(xs - 9, yb - t - 12),
                lower_extension=False)
    return d


def drawing5():
    """Hat: two flanges at the bottom running outwards, a raised crown between two webs."""
    d = Drawing(5)
    t, r = 13, 20
    x0, x1 = 100, 565      # free ends of the flanges
    xwl, xwr = 205, 460    # outer faces of the webs
    yt = 32                # upper face of the crown
    yb = 150               # lower face of the flanges
    d.sheet(strip([(x0, yb - t / 2), (xwl + t / 2, yb - t / 2), (xwl + t / 2, yt + t / 2),
                   (xwr - t / 2, yt + t / 2), (xwr - t / 2, yb - t / 2), (x1, yb - t / 2)], t, r))

    # L: overall length between the flanges' free ends, below the part.
    d.dim_horizontal(185, [(x0, yb + 5), (x1, yb + 5)], "L", rise=9, letter_x=x0 + 60)

    # L1: inner width of the crown between the webs' inner faces.
    yl1 = 110
    d.dim(xwl + t, yl1, xwr - t, yl1)
    d.letter((xwl + xwr) / 2 + 55, yl1 - 9, "L1")

    # H: lower face of the flanges to the upper face of the crown, left of the part.
    d.dim_vertical(62, [(xwl + t + r, yt), (x0 - 5, yb)], "H", gap=14, drop=2)

    # R: inside of the crown's upper left bend.
    d.radius_label(xwl + t + r, yt + t + r, r, 135, leader=24, shelf=36,
                   letter_at=(46, 9), anchor="start")

    # S: thickness at the free end of the right flange.
    xs = 593
    d.thickness(xs, yb - t, yb, from_x=x1 + 5, tail=32, letter_at=(xs - 10, yb - t - 14))
    return d


def drawing6():
    """Closed box from one strip: three bent corners, a square lower left
    corner where the strip's two ends meet (butt joint)."""
    d = Drawing(6)
    t, r = 22, 40
    xl, xr = 205, 585      # outer faces, left and right
    yt, yb = 80, 405       # outer faces, top and bottom
    # The strip starts at the lower left corner as the bottom side (its end face
    # flush with the left side's outer face), runs round and comes down the left
    # side to stand on the bottom side's inner face.
    d.sheet(strip([(xl, yb - t / 2), (xr - t / 2, yb - t / 2), (xr - t / 2, yt + t / 2),
                   (xl + t / 2, yt + t / 2), (xl + t / 2, yb - t)], t, r))

    # L: outer width, below.
    d.dim_horizontal(478, [(xl, yb + 6), (xr, yb - t - r)], "L", rise=14)

    # L1: outer height, to the right.
    d.dim_vertical(668, [(xr - t - r, yt), (xr - t - r, yb)], "L1", gap=18)

    # R: inside of the lower right corner.
    d.radius_label(xr - t - r, yb - t - r, r, -45, leader=95, shelf=-70, letter_at=(-35, -12))

    # S: thickness of the left side.
    ys = 215
    d.dim_outside(xl, ys, xl + t, ys, 50)
    d.letter(xl - 60, ys + d.cap_drop, "S", anchor="end")
    return d


def drawing7():
    """Box from one strip with four bent corners; the bottom side is open in the
    middle, where the strip's two ends face each other across a slot."""
    d = Drawing(7)
    t, r = 22, 40
    xl, xr = 175, 615      # outer faces, left and right
    yt, yb = 80, 445       # outer faces, top and bottom
    sl, sr = 340, 450      # the strip's end faces on either side of the slot
    d.sheet(strip([(sl, yb - t / 2), (xl + t / 2, yb - t / 2), (xl + t / 2, yt + t / 2),
                   (xr - t / 2, yt + t / 2), (xr - t / 2, yb - t / 2), (sr, yb - t / 2)], t, r))

    # L2: the slot between the ends, across the slot at mid-thickness.
    ym = yb - t / 2
    d.dim(sl, ym, sr, ym)
    d.letter((sl + sr) / 2, yb - t - 16, "L2")

    # L: outer width, below.
    d.dim_horizontal(525, [(xl, yb - t - r), (xr, yb - t - r)], "L", rise=14)

    # L1: outer height, to the right.
    d.dim_vertical(690, [(xr - t - r, yt), (xr - t - r, yb)], "L1", gap=18)

    # R: inside of the lower left corner.
    d.radius_label(xl + t + r, yb - t - r, r, -135, leader=95, shelf=70, letter_at=(35, -12))

    # S: thickness of the left side.
    ys = 240
    d.dim_outside(xl, ys, xl + t, ys, 50)
    d.letter(xl - 60, ys + d.cap_drop, "S", anchor="end")
    return d


def drawing8():
    """Curl: a strip whose right end is rolled into nearly a full turn."""
    d = Drawing(8)
    t, r = 18, 78
    roll = 310                     # degrees through which the end is rolled
    x0 = 150                       # free (left) end of the strip
    cx = 450                       # centre of the curl
    yb = 300                       # lower face of the strip
    cy = yb - t - r                # inner face of the curl: the strip's upper face
    ro = r + t
    # Strip: lower face from the free end to the curl's bottom, then round the
    # curl (counter-clockwise as seen) through `roll` degrees; the end face is
    # radial; the inner face comes back the same way.
    end_deg = -90 + roll
    ox, oy = arc_point(cx, cy, ro, end_deg)
    ix, iy = arc_point(cx, cy, r, end_deg)
    large = 1 if roll > 180 else 0
    path = (f"M {fmt(x0)} {fmt(yb)} L {fmt(cx)} {fmt(yb)} "
            f"A {fmt(ro)} {fmt(ro)} 0 {large} 0 {fmt(ox)} {fmt(oy)} "
            f"L {fmt(ix)} {fmt(iy)} "
            f"A {fmt(r)} {fmt(r)} 0 {large} 1 {fmt(cx)} {fmt(yb - t)} "
            f"L {fmt(x0)} {fmt(yb - t)} Z")
    d.sheet(path)

    # Centre lines of the curl; the vertical one goes down to the L dimension.
    yl = 372
    d.centre_line(cx - ro - 30, cy, cx + ro + 30, cy)
    d.centre_line(cx, cy - ro - 30, cx, yl + d.overshoot)

    # L: free end of the strip to the curl's centre.
    d.extension(x0, yb + 5, x0, yl)
    d.dim(x0, yl, cx, yl)
    d.letter((x0 + cx) / 2 - 20, yl - 12, "L")

    # R: the curl's radius from its centre.
    d.radius(cx, cy, r, 60, 0)
    d.letter(cx - 10, cy - 20, "R", anchor="end")

    # φ: the angle of the roll, an arc with arrows round the outside of the curl,
    # from the bottom (where the rolling starts) to the radial end face.
    rp = ro + 28
    sx, sy = arc_point(cx, cy, rp, -90)
    exx, exy = arc_point(cx, cy, rp, end_deg)
    d.add(f'<path d="M {fmt(sx)} {fmt(sy)} A {fmt(rp)} {fmt(rp)} 0 {large} 0 {fmt(exx)} {fmt(exy)}" '
          f'fill="none" stroke="{INK}" stroke-width="{fmt(d.thin_w)}"/>')
    # arrowheads tangent to the arc at both ends
    d.arrow(sx, sy, -1, 0)
    ea = math.radians(end_deg)
    d.arrow(exx, exy, -math.sin(ea), -math.cos(ea))
    # the angle's second side: from the centre through the curl's end face
    gx, gy = arc_point(cx, cy, rp + d.overshoot, end_deg)
    d.line(cx, cy, gx, gy)
    px, py = arc_point(cx, cy, rp + 22, 35)
    d.letter(px, py, "φ", anchor="start")

    # S: thickness at the free end.
    xs = 105
    d.thickness(xs, yb - t, yb, from_x=x0 - 5, tail=40, letter_at=(xs - 10, yb - t - 24))
    return d


def drawing9():
    """Ring rolled from a strip, with its radial weld seam at the lower right."""
    d = Drawing(9)
    cx, cy = 285, 268
    ri, ro = 172, 202
    d.circle(cx, cy, ri)
    d.circle(cx, cy, ro)
    # the strip's mid-line, between the faces
    d.circle(cx, cy, (ri + ro) / 2, colour=INK, width=d.thin_w, dash=d.centre_dash)
    d.centre_line(cx - ro - 35, cy, cx + ro + 35, cy)
    d.centre_line(cx, cy - ro - 35, cx, cy + ro + 35)

    # The weld seam: a radial joint across the wall, filled with weld metal.
    seam, half = -45, 2.0
    d.polygon([arc_point(cx, cy, ri, seam - half), arc_point(cx, cy, ro, seam - half),
               arc_point(cx, cy, ro, seam + half), arc_point(cx, cy, ri, seam + half)])
    # leader from the seam's outer face to the note on its shelf
    mx, my = arc_point(cx, cy, ro, seam)
    lx, ly = mx + 60, my + 60
    d.line(mx, my, lx, ly)
    d.arrow(mx, my, mx - lx, my - ly)
    note_size = round(d.font * 0.8)
    d.line(lx, ly, lx + 285, ly)
    d.letter(lx + 8, ly - 10, "Сварочный шов", anchor="start", ident="note-weld", size=note_size)

    # D: inner diameter, arrows on the inner face.
    ang = 30
    p1 = arc_point(cx, cy, ri, ang)
    p2 = arc_point(cx, cy, ri, ang + 180)
    d.dim(p2[0], p2[1], p1[0], p1[1])
    tx, ty = arc_point(cx, cy, 105, ang + 180)
    d.letter(tx, ty - 14, "D")

    # S: wall thickness, between the faces on the right.
    ang = 18
    p1 = arc_point(cx, cy, ri, ang)
    p2 = arc_point(cx, cy, ro, ang)
    d.dim_outside(p1[0], p1[1], p2[0], p2[1], 46)
    sx, sy = arc_point(cx, cy, ro + 60, ang)
    d.letter(sx + 4, sy - 6, "S", anchor="start")
    return d


# ---- the profile page's sections ----------------------------------------------
#
# One section drawing per kind of profile, in the order of the profile page's kinds
# (sections.csv gives their sizes): the section's contour in the sheet's blue, with the
# standard's fillets and roundings, and its dimensions named as the standard names them.

def read_sections():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "sections.csv"), newline="", encoding="utf-8") as f:
        rows = csv.DictReader(line for line in f if not line.startswith("#"))
        return {int(r["section"]): r for r in rows}


SECTIONS = read_sections()


class Section(Drawing):
    def __init__(self, number):
        row = SECTIONS[number]
        super().__init__(number, (int(row["width"]), int(row["height"])), float(row["line_scale"]))
        # The page's own captions are 16 px letters beside a drawing this small.
        self.font = round(16 / self.scale)
        self.cap_drop = self.font * CAP_MIDDLE

    def contour(self, corners):
        """A closed contour through `corners`, each (x, y, radius): a corner with a radius
        is rounded by a tangent arc, a fillet where the contour turns inwards."""
        n = len(corners)
        parts = []
        for i in range(n):
            ax, ay, _ = corners[i - 1]
            px, py, rad = corners[i]
            bx, by, _ = corners[(i + 1) % n]
            u1 = unit(px - ax, py - ay)
            u2 = unit(bx - px, by - py)
            if rad <= 0:
                parts.append(("M " if i == 0 else "L ") + f"{fmt(px)} {fmt(py)}")
                continue
            turn = math.acos(max(-1.0, min(1.0, u1[0] * u2[0] + u1[1] * u2[1])))
            d = rad * math.tan(turn / 2)
            sx, sy = px - u1[0] * d, py - u1[1] * d
            ex, ey = px + u2[0] * d, py + u2[1] * d
            sweep = 1 if u1[0] * u2[1] - u1[1] * u2[0] > 0 else 0
            parts.append(("M " if i == 0 else "L ") + f"{fmt(sx)} {fmt(sy)}")
            parts.append(f"A {fmt(rad)} {fmt(rad)} 0 0 {sweep} {fmt(ex)} {fmt(ey)}")
        self.sheet(" ".join(parts) + " Z")

    def leader(self, x, y, angle_deg, length, text, anchor="start"):
        """A radius's leader: an arrow touching the arc at (x, y), its line going off at
        the given angle (counter-clockwise from the right) to the letter."""
        a = math.radians(angle_deg)
        ex, ey = x + length * math.cos(a), y - length * math.sin(a)
        self.line(x, y, ex, ey)
        self.arrow(x, y, x - ex, y - ey)
        self.letter(ex + (6 if anchor == "start" else -6), ey + self.cap_drop, text, anchor=anchor)


def section1():
    """Square bar: side a."""
    d = Section(1)
    x0, y0, a = 150, 70, 200
    d.contour([(x0, y0, 0), (x0 + a, y0, 0), (x0 + a, y0 + a, 0), (x0, y0 + a, 0)])
    d.dim_horizontal(y0 + a + 70, [(x0, y0 + a + 6), (x0 + a, y0 + a + 6)], "a", rise=12)
    return d


def tube(d, x0, y0, w, h, s, wide_letter, high_letter):
    """A tube of outer sides w × h and wall s, its corners rounded outside with R = 1.5 s
    and inside with r = 0.5 s; the sides dimensioned with the given letters, the wall s and
    the outer radius R."""
    ro, ri = 1.5 * s, 0.5 * s
    d.contour([(x0, y0, ro), (x0 + w, y0, ro), (x0 + w, y0 + h, ro), (x0, y0 + h, ro)])
    d.contour([(x0 + s, y0 + s, ri), (x0 + w - s, y0 + s, ri), (x0 + w - s, y0 + h - s, ri),
               (x0 + s, y0 + h - s, ri)])
    d.dim_horizontal(y0 + h + 70, [(x0, y0 + h - ro), (x0 + w, y0 + h - ro)], wide_letter, rise=12)
    if high_letter:  # a square's second side is its first: one letter a
        d.dim_vertical(x0 + w + 50, [(x0 + w - ro, y0), (x0 + w - ro, y0 + h)], high_letter, gap=14)
    # s: the wall at the left, arrows from outside.
    ym = y0 + h / 2
    d.dim_outside(x0, ym, x0 + s, ym, 40)
    d.letter(x0 - 30, ym - 14, "s", anchor="middle")
    # R: the outer rounding of the upper left corner.
    c = ro * (1 - math.sqrt(0.5))
    d.leader(x0 + c, y0 + c, 135, 55, "R", anchor="end")


def section2():
    """Square tube: side a, wall s, outer radius R."""
    d = Section(2)
    tube(d, 150, 100, 200, 200, 26, "a", None)
    return d


def section3():
    """Rectangular tube: sides a and b, wall s, outer radius R."""
    d = Section(3)
    tube(d, 120, 110, 240, 160, 24, "a", "b")
    return d


def angle(d, x0, y0, wide, high, t, root, toe, wide_letter, high_letter):
    """An angle standing on its horizontal flange, the vertical one at the left: the
    outer faces meet at (x0, y0 + high); root fillet R, toe roundings r."""
    yb = y0 + high
    d.contour([(x0, y0, 0), (x0 + t, y0, toe), (x0 + t, yb - t, root), (x0 + wide, yb - t, toe),
               (x0 + wide, yb, 0), (x0, yb, 0)])
    d.dim_horizontal(yb + 70, [(x0, yb + 6), (x0 + wide, yb + 6)], wide_letter, rise=12)
    if high_letter:  # an equal angle's flanges are both b: one letter
        d.dim_vertical(x0 - 50, [(x0 - 6, y0), (x0 - 6, yb)], high_letter, gap=14, anchor="end")
    # t: the horizontal flange's thickness at its toe, arrows from outside.
    xt = x0 + wide + 40
    d.extension(x0 + wide + 6, yb - t, xt, yb - t)
    d.extension(x0 + wide + 6, yb, xt, yb)
    d.dim_outside(xt, yb - t, xt, yb, 36)
    d.letter(xt + 10, yb - t - 26, "t", anchor="start")
    # R: the root fillet; r: the vertical flange's toe rounding.
    c = root * (1 - math.sqrt(0.5))
    d.leader(x0 + t + c, yb - t - c, 45, 70, "R")
    c = toe * (1 - math.sqrt(0.5))
    d.leader(x0 + t - c, y0 + c, 30, 60, "r")


def section4():
    """Equal angle: flanges b, thickness t, root fillet R, toe rounding r."""
    d = Section(4)
    angle(d, 150, 95, 190, 190, 30, 34, 12, "b", None)
    return d


def section5():
    """Unequal angle: the long flange B upright, the short one b, thickness t, R, r."""
    d = Section(5)
    angle(d, 170, 95, 140, 200, 28, 32, 11, "b", "B")
    return d


def section6():
    """Channel: height h, flange b, web s, flange t, root fillet R, toe rounding r."""
    d = Section(6)
    x0, y0, h, b, s, t, root, toe = 170, 70, 220, 120, 20, 28, 26, 10
    yb = y0 + h
    d.contour([(x0, y0, 0), (x0 + b, y0, 0), (x0 + b, y0 + t, toe), (x0 + s, y0 + t, root),
               (x0 + s, yb - t, root), (x0 + b, yb - t, toe), (x0 + b, yb, 0), (x0, yb, 0)])
    d.dim_vertical(x0 - 50, [(x0 - 6, y0), (x0 - 6, yb)], "h", gap=14, anchor="end")
    d.dim_horizontal(yb + 70, [(x0, yb + 6), (x0 + b, yb + 6)], "b", rise=12)
    # t: the upper flange at its toe; s: the web at mid-height.
    xt = x0 + b + 40
    d.extension(x0 + b + 6, y0, xt, y0)
    d.extension(x0 + b + 6, y0 + t, xt, y0 + t)
    d.dim_outside(xt, y0, xt, y0 + t, 34)
    d.letter(xt + 10, y0 + t / 2 + d.cap_drop, "t", anchor="start")
    ym = y0 + h / 2
    d.dim_outside(x0, ym, x0 + s, ym, 36)
    d.letter(x0 + s + 40, ym - 10, "s", anchor="start")
    c = root * (1 - math.sqrt(0.5))
    d.leader(x0 + s + c, yb - t - c, 45, 60, "R")
    c = toe * (1 - math.sqrt(0.5))
    d.leader(x0 + b - c, y0 + t + c, -50, 60, "r")
    return d


def section7():
    """I-beam: height h, flange b, web s, flange t, root fillet R, toe rounding r."""
    d = Section(7)
    xc, y0, h, b, s, t, root, toe = 250, 70, 220, 170, 18, 26, 24, 9
    xl, xr = xc - b / 2, xc + b / 2
    wl, wr = xc - s / 2, xc + s / 2
    yb = y0 + h
    d.contour([(xl, y0, 0), (xr, y0, 0), (xr, y0 + t, toe), (wr, y0 + t, root), (wr, yb - t, root),
               (xr, yb - t, toe), (xr, yb, 0), (xl, yb, 0), (xl, yb - t, toe), (wl, yb - t, root),
               (wl, y0 + t, root), (xl, y0 + t, toe)])
    d.dim_vertical(xl - 40, [(xl - 6, y0), (xl - 6, yb)], "h", gap=14, anchor="end")
    d.dim_horizontal(yb + 70, [(xl, yb + 6), (xr, yb + 6)], "b", rise=12)
    xt = xr + 40
    d.extension(xr + 6, y0, xt, y0)
    d.extension(xr + 6, y0 + t, xt, y0 + t)
    d.dim_outside(xt, y0, xt, y0 + t, 34)
    d.letter(xt + 10, y0 + t / 2 + d.cap_drop, "t", anchor="start")
    ym = y0 + h / 2
    d.dim_outside(wl, ym, wr, ym, 36)
    d.letter(wr + 40, ym - 10, "s", anchor="start")
    c = root * (1 - math.sqrt(0.5))
    d.leader(wr + c, yb - t - c, 45, 60, "R")
    c = toe * (1 - math.sqrt(0.5))
    d.leader(xr - c, y0 + t + c, -50, 60, "r")
    return d


def ring(d, cx, cy, r):
    """A circle of the section's contour, as two half arcs."""
    d.sheet(f"M {fmt(cx - r)} {fmt(cy)} A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx + r)} {fmt(cy)} "
            f"A {fmt(r)} {fmt(r)} 0 1 0 {fmt(cx - r)} {fmt(cy)} Z")


def section8():
    """Round pipe: outer diameter D, wall s, inner diameter d."""
    d = Section(8)
    cx, cy, r, s = 250, 190, 110, 22
    ring(d, cx, cy, r)
    ring(d, cx, cy, r - s)
    d.centre_line(cx - r - 20, cy, cx + r + 20, cy)
    d.centre_line(cx, cy - r - 20, cx, cy + r + 20)
    d.dim_horizontal(cy + r + 60, [(cx - r, cy), (cx + r, cy)], "D", rise=12)
    # d: the hollow, across the centre a little above it.
    yd = cy - 40
    half = math.sqrt((r - s) ** 2 - 40 ** 2)
    d.dim(cx - half, yd, cx + half, yd)
    d.letter(cx + 30, yd - 12, "d")
    # s: the wall at the right, arrows from outside.
    d.dim_outside(cx + r - s, cy + 40, cx + r, cy + 40, 40)
    d.letter(cx + r + 50, cy + 40 + d.cap_drop, "s", anchor="start")
    return d


def section9():
    """Flat bar: width b, thickness t."""
    d = Section(9)
    x0, y0, b, t = 100, 150, 300, 80
    d.contour([(x0, y0, 0), (x0 + b, y0, 0), (x0 + b, y0 + t, 0), (x0, y0 + t, 0)])
    d.dim_horizontal(y0 + t + 70, [(x0, y0 + t + 6), (x0 + b, y0 + t + 6)], "b", rise=12)
    d.dim_vertical(x0 + b + 50, [(x0 + b + 6, y0), (x0 + b + 6, y0 + t)], "t", gap=14)
    return d


def section10():
    """Round bar: diameter d."""
    d = Section(10)
    cx, cy, r = 250, 180, 110
    ring(d, cx, cy, r)
    d.centre_line(cx - r - 20, cy, cx + r + 20, cy)
    d.centre_line(cx, cy - r - 20, cx, cy + r + 20)
    d.dim_horizontal(cy + r + 60, [(cx - r, cy), (cx + r, cy)], "d", rise=12)
    return d


def section11():
    """Hexagon bar: size across flats s."""
    d = Section(11)
    cx, cy, s = 230, 200, 200
    a = s / math.sqrt(3)  # the side, and the radius to the corners
    corners = [(cx + a * math.cos(math.radians(k * 60)), cy - a * math.sin(math.radians(k * 60)), 0)
               for k in range(6)]
    d.contour(corners)
    d.dim_vertical(cx + a + 50, [(cx + a / 2, cy - s / 2), (cx + a / 2, cy + s / 2)], "s", gap=14)
    return d


def section12():
    """Rebar: nominal diameter d, the ribs round the core drawn on its outline."""
    d = Section(12)
    cx, cy, r = 250, 180, 100
    ring(d, cx, cy, r)
    for k in range(12):  # the transverse ribs as seen end on: short teeth round the core
        a = math.radians(k * 30 + 15)
        d.line(cx + r * math.cos(a), cy - r * math.sin(a), cx + (r + 14) * math.cos(a),
               cy - (r + 14) * math.sin(a), width=d.outline_w, colour=OUTLINE)
    d.centre_line(cx - r - 30, cy, cx + r + 30, cy)
    d.centre_line(cx, cy - r - 30, cx, cy + r + 30)
    d.dim_horizontal(cy + r + 70, [(cx - r, cy), (cx + r, cy)], "d", rise=12)
    return d


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for make in (drawing1, drawing2, drawing3, drawing4, drawing5,
                 drawing6, drawing7, drawing8, drawing9):
        d = make()
        with open(os.path.join(here, f"drawing{d.number}.svg"), "w", encoding="utf-8") as f:
            f.write(d.svg())
    for make in (section1, section2, section3, section4, section5, section6, section7,
                 section8, section9, section10, section11, section12):
        d = make()
        with open(os.path.join(here, f"section{d.number}.svg"), "w", encoding="utf-8") as f:
            f.write(d.svg())


if __name__ == "__main__":
    main()
