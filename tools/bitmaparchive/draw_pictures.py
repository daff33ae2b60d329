#!/usr/bin/env python3
"""Draws Ofenix's own small pictures into data/ofenix/pictures as 24-bit BMP files.

Run by hand after changing a picture here, never at build time:

    tools/bitmaparchive/draw_pictures.py [output folder]

The build packs the folder into the bitmap archive ofe_PIC.bms (tools/bitmaparchive). A
file's name without ".bmp" is the picture's archive name (at most 16 characters; the
archive stores it in upper case). The bottom-left pixel of every picture is background:
buttons and icons take that colour as see-through.
"""

import math
import os
import struct
import sys

KEY = (255, 0, 255)  # see-through background
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREEN = (0, 140, 60)
DARK_GREEN = (0, 100, 40)
LIGHT_GREEN = (90, 190, 110)
RED = (200, 40, 40)
DARK_RED = (140, 20, 20)
LIGHT_RED = (235, 120, 110)
YELLOW = (250, 210, 40)
ORANGE = (240, 140, 30)
BLUE = (40, 80, 170)
GREY = (110, 110, 110)
LIGHT_GREY = (200, 200, 200)


class Picture:
    def __init__(self, width, height, background=KEY):
        self.w = width
        self.h = height
        self.px = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1):
            self.set(x, y0, colour)
            self.set(x, y1 - 1, colour)
        for y in range(y0, y1):
            self.set(x0, y, colour)
            self.set(x1 - 1, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def polygon(self, points, colour):
        for y in range(self.h):
            for x in range(self.w):
                if inside(points, x + 0.5, y + 0.5):
                    self.set(x, y, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A stroke of the given width between two points (pixel centres)."""
        for y in range(self.h):
            for x in range(self.w):
                if distance_to_segment(x + 0.5, y + 0.5, x0, y0, x1, y1) <= width / 2:
                    self.set(x, y, colour)

    def bmp(self):
        row = self.w * 3
        pad = (4 - row % 4) % 4
        pixels = bytearray()
        for y in range(self.h - 1, -1, -1):  # bottom-up
            for r, g, b in self.px[y]:
                pixels += bytes((b, g, r))
            pixels += b"\0" * pad
        header = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
        size = 14 + len(header) + len(pixels)
        return b"BM" + struct.pack("<IHHI", size, 0, 0, 14 + len(header)) + header + bytes(pixels)


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def distance_to_segment(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


# ---- the pictures --------------------------------------------------------------------

def tick(p, colour, width):
    s = p.w / 25
    p.line(7 * s, 13 * s, 11 * s, 17 * s, width, colour)
    p.line(11 * s, 17 * s, 18 * s, 8 * s, width, colour)


def cross(p, colour, width, margin):
    p.line(margin, margin, p.w - margin, p.h - margin, width, colour)
    p.line(p.w - margin, margin, margin, p.h - margin, width, colour)


def round_sign(size, ring, fill, mark):
    p = Picture(size, size)
    c = size / 2
    p.disc(c, c, c - 0.5, ring)
    p.disc(c, c, c - 2, fill)
    if mark == "tick":
        tick(p, WHITE, max(2.0, size / 9))
    else:
        cross(p, WHITE, max(2.0, size / 9), size * 0.32)
    return p


def triangle_sign(size, fill):
    p = Picture(size, size)
    p.polygon([(size / 2, 1), (size - 1, size - 2), (1, size - 2)], BLACK)
    p.polygon([(size / 2, 3.5), (size - 3, size - 3.2), (3, size - 3.2)], fill)
    p.rect(size // 2 - 1, size // 3, size // 2 + 1, size * 2 // 3, BLACK)
    p.rect(size // 2 - 1, size * 3 // 4 - 1, size // 2 + 1, size * 3 // 4 + 1, BLACK)
    return p


def information(size):
    p = Picture(size, size)
    c = size / 2
    p.disc(c, c, c - 0.5, BLUE)
    p.rect(size // 2 - 1, size // 3 + 1, size // 2 + 2, size * 3 // 4 + 1, WHITE)
    p.rect(size // 2 - 1, size // 5, size // 2 + 2, size // 5 + 3, WHITE)
    return p


def hourglass(size):
    p = Picture(size, size)
    p.rect(5, 2, size - 5, 4, GREY)
    p.rect(5, size - 4, size - 5, size - 2, GREY)
    p.polygon([(7, 4), (size - 7, 4), (size / 2 + 1, size / 2), (size - 7, size - 4), (7, size - 4),
               (size / 2 - 1, size / 2)], BLUE)
    p.polygon([(9, size - 4), (size - 9, size - 4), (size / 2, size / 2 + 3)], YELLOW)
    return p


def arrow(size, direction, colour):
    p = Picture(size, size)
    a, b, m = 3, size - 3, size / 2
    shapes = {
        "left": [(b, a), (b, b), (a, m)],
        "right": [(a, a), (a, b), (b, m)],
        "up": [(a, b), (b, b), (m, a)],
        "down": [(a, a), (b, a), (m, b)],
    }
    p.polygon(shapes[direction], colour)
    return p


def page_arrow(direction):
    """Page up and down: an arrow over a bar."""
    p = arrow(16, direction, BLUE)
    y = 1 if direction == "up" else 14
    p.rect(3, y, 13, y + 1, BLUE)
    return p


def window_symbol(title=BLUE):
    p = Picture(16, 16)
    p.rect(1, 2, 15, 14, WHITE)
    p.frame(1, 2, 15, 14, GREY)
    p.rect(1, 2, 15, 5, title)
    return p


def window_open():
    """The window button while its page is open: the title bar lit."""
    p = window_symbol(ORANGE)
    p.rect(4, 8, 12, 10, ORANGE)
    return p


def fan_symbol():
    """Heat-generator category with a fan: a housing with four blades."""
    p = Picture(16, 16)
    p.disc(8, 8, 7.5, GREY)
    p.disc(8, 8, 6.5, WHITE)
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 8
        p.line(8, 8, 8 + 5.5 * math.cos(a), 8 + 5.5 * math.sin(a), 2.2, BLUE)
    p.disc(8, 8, 1.6, BLACK)
    return p


def marked(strength, colour_set, mark):
    """Small result pictures: the stronger the mark, the darker the sign."""
    colour = colour_set[strength - 1]
    p = Picture(16, 16)
    p.disc(8, 8, 7.5, colour)
    if mark == "tick":
        tick(p, WHITE, 2.0)
    else:
        cross(p, WHITE, 2.0, 4.5)
    return p


def delete_line():
    p = Picture(16, 16)
    cross(p, RED, 2.4, 3)
    return p


def other_line():
    p = Picture(16, 16)
    for x in (3, 7, 11):
        p.rect(x, 11, x + 2, 13, BLACK)
    return p


def ok_line():
    p = Picture(16, 16)
    tick(p, GREEN, 2.4)
    return p


def drop_button(colour=BLACK):
    p = Picture(16, 16)
    p.polygon([(4, 6), (12, 6), (8, 11)], colour)
    return p


def drop_warning():
    """A value outside the recommended range: the arrow in red with a bar beneath."""
    p = drop_button(RED)
    p.rect(4, 12, 12, 14, RED)
    return p


def drop_locked():
    """A field that cannot be changed: a grey arrow crossed out."""
    p = drop_button(LIGHT_GREY)
    p.line(4, 13, 12, 4, 1.6, GREY)
    return p


def focus_mark(colour=RED):
    p = Picture(9, 16)
    p.polygon([(1, 3), (1, 13), (7, 8)], colour)
    return p


def focus_mark_button():
    """The focus mark of a button field: hollow, so the button's own face stays calm."""
    p = focus_mark()
    p.polygon([(2.5, 6), (2.5, 10), (5, 8)], KEY)
    return p


def background_tile():
    """A quiet tile for the page background of colour set 10 and up."""
    p = Picture(32, 32, (214, 222, 230))
    for y in range(32):
        for x in range(32):
            if (x + y) % 16 == 0:
                p.set(x, y, (200, 210, 222))
    return p


# ---- heat-generator pages -------------------------------------------------------------

def switch(on):
    """Show or hide a value: a slide switch, lit with the knob right while the value shows."""
    p = Picture(16, 16)
    track = GREEN if on else LIGHT_GREY
    p.rect(2, 5, 14, 11, track)
    p.disc(3.5, 8, 3, track)
    p.disc(12.5, 8, 3, track)
    knob = 11.5 if on else 4.5
    p.disc(knob, 8, 3.6, GREY)
    p.disc(knob, 8, 2.6, WHITE)
    return p


def steam():
    """Output from steam data: three puffs over a kettle."""
    p = Picture(16, 16)
    p.rect(3, 11, 13, 15, GREY)
    p.rect(4, 10, 12, 11, GREY)
    for cx in (5, 8, 11):
        p.disc(cx, 6, 2.2, LIGHT_GREY)
        p.disc(cx + 0.5, 3, 1.6, LIGHT_GREY)
    return p


def calculator():
    p = Picture(16, 16)
    p.rect(3, 1, 13, 15, GREY)
    p.rect(4, 2, 12, 5, (190, 220, 190))
    for y in (7, 10, 13):
        for x in (4, 7, 10):
            p.rect(x, y, x + 2, y + 2, WHITE)
    return p


def alternative(first, small=False):
    """Switch between two inputs: two lines, the one in use marked."""
    p = Picture(16, 16)
    for i, y in enumerate((3, 10)):
        active = (i == 0) == first
        colour = BLUE if active else LIGHT_GREY
        if small:
            p.disc(4, y + 1.5, 2.5, colour)
        else:
            p.polygon([(1, y - 1), (1, y + 4), (5, y + 1.5)], colour)
        p.rect(7, y, 15, y + 3, colour)
    return p


def positive_pressure():
    """Positive pressure: a red sign with a plus."""
    p = Picture(19, 19)
    p.disc(9.5, 9.5, 9, DARK_RED)
    p.disc(9.5, 9.5, 7.5, RED)
    p.rect(8, 4, 11, 15, WHITE)
    p.rect(4, 8, 15, 11, WHITE)
    return p


def curves():
    """Characteristic curves: axes and two lines."""
    p = Picture(16, 16)
    p.rect(1, 1, 2, 15, BLACK)
    p.rect(1, 14, 15, 15, BLACK)
    p.line(3, 12, 14, 3, 1.5, RED)
    p.line(3, 5, 14, 11, 1.5, BLUE)
    return p


def check_valve():
    """Back-flow preventer: a pipe with a flap held by its hinge."""
    p = Picture(19, 19)
    p.rect(6, 0, 13, 19, LIGHT_GREY)
    p.rect(5, 0, 6, 19, GREY)
    p.rect(13, 0, 14, 19, GREY)
    p.line(6.5, 7, 12.5, 12, 2, BLUE)
    p.disc(6.5, 7, 1.5, BLACK)
    p.polygon([(15, 14), (18, 14), (16.5, 17)], RED)
    return p


def heat_exchanger():
    """Heat exchanger: a casing with the water coil."""
    p = Picture(19, 19)
    p.rect(2, 2, 17, 17, GREY)
    p.rect(3, 3, 16, 16, WHITE)
    pts = [(4, 5), (15, 5), (4, 9), (15, 9), (4, 13), (15, 13)]
    for a, b in zip(pts, pts[1:]):
        p.line(a[0], a[1], b[0], b[1], 1.5, BLUE)
    p.polygon([(9.5, 17), (7, 19), (12, 19)], RED)
    return p


def take_over():
    """Take over: an arrow into a frame."""
    p = Picture(16, 16)
    p.frame(6, 6, 15, 15, GREY)
    p.line(1, 1, 9, 9, 2, BLUE)
    p.polygon([(11, 11), (5, 10), (10, 5)], BLUE)
    return p


WALL = (120, 60, 40)
HEARTH = (235, 215, 190)
OPENING = (40, 40, 40)
FIRE = ORANGE


def fireplace_sides(n, oval):
    """Plan of the firebox: the hearth, its walls and the open sides (red) towards the room."""
    p = Picture(25, 25)
    x0, y0, x1, y1 = 3, 3, 22, 22
    if oval:
        p.disc(12.5, 12.5, 9.5, HEARTH)
    else:
        p.rect(x0, y0, x1, y1, HEARTH)
    # The open sides in this order: front, right, left, back.
    sides = [((x0, y1 - 1), (x1 - 1, y1 - 1)), ((x1 - 1, y0), (x1 - 1, y1 - 1)),
             ((x0, y0), (x0, y1 - 1)), ((x0, y0), (x1 - 1, y0))]
    for i, (a, b) in enumerate(sides):
        colour = RED if i < n else WALL
        if oval:
            # Round hearths: the open arc lies on the side it faces.
            cx, cy = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
            p.line(a[0] + (cx - a[0]) * 0.3, a[1] + (cy - a[1]) * 0.3,
                   b[0] + (cx - b[0]) * 0.3, b[1] + (cy - b[1]) * 0.3, 2.4, colour)
        else:
            p.line(a[0], a[1], b[0], b[1], 2.4, colour)
    p.disc(12.5, 12.5, 3, FIRE)
    return p


def fireplace_front(shape):
    """Front view of the opening in its surround."""
    p = Picture(25, 25)
    p.rect(1, 1, 24, 24, WALL)
    if shape == "Quad":
        p.rect(5, 6, 20, 21, OPENING)
    elif shape == "Recht1":   # taller than wide
        p.rect(7, 3, 18, 22, OPENING)
    elif shape == "Recht2":   # wider than tall
        p.rect(3, 9, 22, 21, OPENING)
    elif shape == "Bogen":    # segmental arch
        p.rect(4, 11, 21, 22, OPENING)
        for y in range(6, 12):
            for x in range(4, 21):
                if (x + 0.5 - 12.5) ** 2 / 8.5 ** 2 + (y + 0.5 - 12) ** 2 / 6 ** 2 <= 1:
                    p.set(x, y, OPENING)
    else:                     # basket arch
        p.rect(4, 12, 21, 22, OPENING)
        for y in range(4, 13):
            for x in range(4, 21):
                if (x + 0.5 - 12.5) ** 2 / 8.5 ** 2 + (y + 0.5 - 12.5) ** 2 / 8.5 ** 2 <= 1:
                    p.set(x, y, OPENING)
    p.disc(12.5, 18.5, 2.5, FIRE)
    return p


PIPE = (170, 175, 185)
PIPE_EDGE = (70, 75, 85)


def pipe(p, points, width):
    """A pipe along the points: all edges first, so no joint shows a seam."""
    for colour, w in ((PIPE_EDGE, width + 2), (PIPE, width)):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            p.line(x0, y0, x1, y1, w, colour)


def bend(angle, sharp):
    """A bend or a sharp knee turning the flow by the angle: in from below, out to the right."""
    p = Picture(25, 25)
    a = math.radians(angle)
    cx, cy = 8, 13
    points = [(cx, 24), (cx, cy)]
    if not sharp:
        for k in range(1, 7):
            t = a * k / 6
            points.append((cx + 6 * (1 - math.cos(t)), cy - 6 * math.sin(t)))
    x, y = points[-1]
    reach = 11 if sharp else 7
    points.append((x + reach * math.sin(a), y - reach * math.cos(a)))
    pipe(p, points, 5)
    return p


def reducer(angle):
    """A change of cross-section from wide to narrow; angle 0 is an abrupt step."""
    p = Picture(25, 25)
    wide, narrow = 9, 4
    length = 0 if angle == 0 else (wide - narrow) / math.tan(math.radians(angle / 2))
    start = 15
    for y in range(25):
        if y >= start:
            half = wide
        elif y >= start - length:
            half = narrow + (wide - narrow) * (y - (start - length)) / max(length, 1e-9)
        else:
            half = narrow
        for x in range(25):
            d = abs(x + 0.5 - 12.5)
            if d <= half - 1:
                p.set(x, y, PIPE)
            elif d <= half:
                p.set(x, y, PIPE_EDGE)
    return p


PICTURES = {
    "Meld_OK": lambda: information(25),
    "Meld_Achtung": lambda: triangle_sign(25, YELLOW),
    "Meld_Warnung": lambda: triangle_sign(25, ORANGE),
    "Meld_Fehler": lambda: round_sign(25, DARK_RED, RED, "cross"),
    "Meld_Warten": lambda: hourglass(25),
    "ErgOK": lambda: round_sign(19, DARK_GREEN, GREEN, "tick"),
    "ErgNOK": lambda: round_sign(19, DARK_RED, RED, "cross"),
    "Aw_OK": ok_line,
    "Aw_Loe": delete_line,
    "Aw_And": other_line,
    "LEFT": lambda: arrow(12, "left", BLACK),
    "RIGHT": lambda: arrow(12, "right", BLACK),
    "SB_GoPrev": lambda: arrow(16, "left", BLUE),
    "SB_GoNext": lambda: arrow(16, "right", BLUE),
    "SB_PgUp": lambda: page_arrow("up"),
    "SB_PgDn": lambda: page_arrow("down"),
    "WIN": window_symbol,
    "WKAT_GEBL": fan_symbol,
    "DROP": drop_button,
    "DROPWARN": drop_warning,
    "DROPSPERR": drop_locked,
    "WIN2": window_open,
    "MARK": focus_mark,
    "MARKBUTTON": focus_mark_button,
    "ofe_hg01": background_tile,
}
PICTURES.update({
    "SB_Switch0": lambda: switch(True),
    "SB_Switch1": lambda: switch(False),
    "SB_F5Dampf": steam,
    "SB_F5Calc": calculator,
    "SB_F5Alter1": lambda: alternative(True),
    "SB_F5Alter2": lambda: alternative(False),
    "Aw_Alter1": lambda: alternative(True, True),
    "Aw_Alter2": lambda: alternative(False, True),
    "Achtung1": lambda: triangle_sign(19, YELLOW),
    "S_DruckP": positive_pressure,
    "SB_Kennlinien": curves,
    "SB_Info": lambda: information(16),
    "SB_UeNa": take_over,
    "RSS": check_valve,
    "WT": heat_exchanger,
    "W_RedScharf": lambda: reducer(0),
})
for sides in (1, 2, 3, 4):
    PICTURES["OK_%dseit" % sides] = (lambda sides=sides: fireplace_sides(sides, False))
    if sides > 1:
        PICTURES["OK_%dseitOval" % sides] = (lambda sides=sides: fireplace_sides(sides, True))
for shape in ("Quad", "Recht1", "Recht2", "Bogen", "Korb"):
    PICTURES["OK_" + shape] = (lambda shape=shape: fireplace_front(shape))
for angle in (90, 87, 60, 45, 30):
    PICTURES["W_Bog%d" % angle] = (lambda angle=angle: bend(angle, False))
    PICTURES["W_Knick%d" % angle] = (lambda angle=angle: bend(angle, True))
for angle in (30, 60, 90):
    PICTURES["W_Red%d" % angle] = (lambda angle=angle: reducer(angle))
for n in (1, 2, 3):
    PICTURES["Aw_ErgOK%d" % n] = (lambda n=n: marked(n, (LIGHT_GREEN, GREEN, DARK_GREEN), "tick"))
    PICTURES["Aw_ErgNOK%d" % n] = (lambda n=n: marked(n, (LIGHT_RED, RED, DARK_RED), "cross"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "ofenix", "pictures")
    os.makedirs(out, exist_ok=True)
    for name, draw in sorted(PICTURES.items()):
        if len(name) > 16:
            sys.exit("picture name longer than 16 characters: " + name)
        with open(os.path.join(out, name + ".bmp"), "wb") as f:
            f.write(draw().bmp())
    print("%d pictures in %s" % (len(PICTURES), os.path.normpath(out)))


if __name__ == "__main__":
    main()
