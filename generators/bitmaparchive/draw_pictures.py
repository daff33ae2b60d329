#!/usr/bin/env python3
"""Draws Ofenix's own small pictures into data/ofenix/pictures as 24-bit BMP files.

Run by hand after changing a picture here, never at build time:

    generators/bitmaparchive/draw_pictures.py [output folder]

The build packs the folder into the bitmap archive ofe_PIC.bms (generators/bitmaparchive). A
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



# ---- pictures of the schematic -----------------------------------------------------------

STEEL = (150, 160, 170)
DARK_STEEL = (80, 90, 100)
FLAME = (245, 120, 20)
WATER = (60, 140, 220)
BRICK = (190, 90, 60)
WOOD = (140, 90, 40)


def appliance(kind):
    """Heat-generator categories: a small appliance in front of the generator's box."""
    p = Picture(16, 16)
    if kind == "MOT":  # engine: a block with two cylinders
        p.rect(2, 7, 14, 14, DARK_STEEL)
        p.rect(4, 3, 7, 7, STEEL)
        p.rect(9, 3, 12, 7, STEEL)
        p.rect(1, 14, 15, 15, BLACK)
    elif kind in ("OF", "KA", "KC", "KE"):  # stoves and fireplaces: a body with a fire window
        body = {"OF": DARK_STEEL, "KA": BRICK, "KC": GREY, "KE": DARK_STEEL}[kind]
        p.rect(3, 2, 13, 15, body)
        if kind == "KA":
            for y in (5, 9, 13):
                p.rect(3, y, 13, y + 1, LIGHT_GREY)
        p.rect(5, 8, 11, 13, BLACK)
        p.polygon([(6, 13), (8, 9), (10, 13)], FLAME)
        if kind == "KE":
            p.rect(2, 1, 14, 3, BLACK)
    elif kind == "ATM":  # atmospheric gas burner: a row of flames over the burner bar
        p.rect(2, 12, 14, 14, DARK_STEEL)
        for x in (3, 7, 11):
            p.polygon([(x, 12), (x + 1, 7), (x + 2, 12)], BLUE)
    elif kind == "PH":  # pellets: a hopper and a small fire
        p.polygon([(3, 2), (13, 2), (10, 8), (6, 8)], WOOD)
        p.rect(4, 9, 12, 15, DARK_STEEL)
        p.polygon([(6, 14), (8, 10), (10, 14)], FLAME)
    elif kind == "FB":  # solid fuel: logs on a fire
        p.rect(2, 11, 14, 13, WOOD)
        p.rect(4, 13, 12, 15, WOOD)
        p.polygon([(5, 11), (8, 3), (11, 11)], FLAME)
    elif kind in ("BW", "BW_RSS"):  # condensing boiler: a drop on the casing
        p.rect(3, 3, 13, 15, WHITE)
        p.frame(3, 3, 13, 15, DARK_STEEL)
        p.polygon([(8, 6), (10, 10), (6, 10)], WATER)
        p.disc(8, 10.5, 2, WATER)
        if kind == "BW_RSS":  # with the hood of a draught diverter
            p.polygon([(3, 3), (13, 3), (11, 0), (5, 0)], DARK_STEEL)
    elif kind == "OK":  # open fireplace: a brick surround with its hood and an open fire
        p.polygon([(4, 1), (12, 1), (15, 6), (1, 6)], GREY)
        p.rect(1, 6, 15, 16, BRICK)
        p.rect(4, 8, 12, 15, BLACK)
        p.rect(1, 15, 15, 16, DARK_STEEL)
        p.rect(5, 13, 11, 14, WOOD)
        p.polygon([(5, 13), (8, 8), (11, 13)], FLAME)
    else:  # "Tr": a special kind, a plain box with a grille
        p.rect(3, 3, 13, 15, LIGHT_GREY)
        p.frame(3, 3, 13, 15, DARK_STEEL)
        for y in (6, 9, 12):
            p.rect(5, y, 11, y + 1, DARK_STEEL)
    return p


def secondary_air():
    """The secondary-air device: a round flap."""
    p = Picture(13, 13)
    p.disc(6.5, 6.5, 6, BLACK)
    p.disc(6.5, 6.5, 5, WHITE)
    p.line(3, 10, 10, 3, 2, DARK_STEEL)
    return p


def silencer(vertical):
    """The flue-gas silencer: a housing wider than the pipe, with baffles."""
    w, h = (12, 22) if vertical else (22, 12)
    p = Picture(w, h)
    p.rect(0, 0, w, h, DARK_STEEL)
    p.rect(1, 1, w - 1, h - 1, STEEL)
    for k in range(1, 4):
        if vertical:
            p.rect(2, k * h // 4, w - 2, k * h // 4 + 1, DARK_STEEL)
        else:
            p.rect(k * w // 4, 2, k * w // 4 + 1, h - 2, DARK_STEEL)
    return p


def chimney_fan(kind):
    """A fan on the chimney head: housing and blades; the injector blows in from the side."""
    p = Picture(20, 18)
    p.rect(5, 14, 15, 18, DARK_STEEL)
    p.disc(10, 8, 7, DARK_STEEL)
    p.disc(10, 8, 6, WHITE)
    for k in range(3):
        a = k * 2 * math.pi / 3
        p.line(10, 8, 10 + 5 * math.cos(a), 8 + 5 * math.sin(a), 2, BLUE)
    p.disc(10, 8, 1.3, BLACK)
    if kind == "KWInj":
        p.rect(0, 6, 4, 10, DARK_STEEL)
    elif kind == "Exh":
        p.polygon([(8, 0), (12, 0), (10, 1)], RED)
    return p


def outlet(code):
    """Outlet fittings on the chimney head, 20 wide with the pipe axis at x 10."""
    p = Picture(20, 18)
    pipe = lambda x0, x1: p.rect(x0, 12, x1, 18, DARK_STEEL)
    if code == 91:  # reduction: a cone narrowing the outlet
        p.polygon([(4, 18), (16, 18), (12, 10), (8, 10)], DARK_STEEL)
    elif code == 92:  # fitting with an area ratio: a short narrower pipe on a cone
        p.polygon([(4, 18), (16, 18), (13, 12), (7, 12)], DARK_STEEL)
        p.rect(8, 5, 12, 12, DARK_STEEL)
    elif code == 95:  # rain cap: a roof on legs
        pipe(6, 14)
        p.rect(7, 8, 8, 12, DARK_STEEL)
        p.rect(12, 8, 13, 12, DARK_STEEL)
        p.polygon([(1, 8), (19, 8), (10, 2)], DARK_STEEL)
    elif code == 96:  # cowl with a wind deflector
        pipe(6, 14)
        p.rect(6, 4, 14, 12, STEEL)
        p.line(2, 2, 6, 6, 2, DARK_STEEL)
        p.line(18, 2, 14, 6, 2, DARK_STEEL)
    elif code == 97:  # rotating cowl: a hood with a vane
        pipe(6, 14)
        p.disc(10, 7, 5, STEEL)
        p.rect(10, 1, 19, 3, DARK_STEEL)
    elif code == 98:  # Meidinger disc: a disc above the outlet
        pipe(6, 14)
        p.rect(2, 6, 18, 8, DARK_STEEL)
        p.rect(9, 8, 11, 12, DARK_STEEL)
    elif code == 99:  # other fitting: a box with a question mark
        pipe(6, 14)
        p.rect(4, 2, 16, 12, STEEL)
        p.frame(4, 2, 16, 12, DARK_STEEL)
        p.rect(9, 4, 11, 8, BLACK)
        p.rect(9, 9, 11, 11, BLACK)
    elif code == 101101:  # wind-neutral top: louvres all round
        pipe(6, 14)
        p.rect(4, 2, 16, 12, STEEL)
        for y in (4, 7, 10):
            p.rect(4, y, 16, y + 1, DARK_STEEL)
    elif code == 103601:  # flue cap: a flat hood
        pipe(6, 14)
        p.rect(3, 7, 17, 9, DARK_STEEL)
        p.rect(7, 9, 8, 12, DARK_STEEL)
        p.rect(12, 9, 13, 12, DARK_STEEL)
    elif code in (104801, 134301, 192001):  # rings round the outlet
        pipe(6, 14)
        top = {104801: 6, 134301: 9, 192001: 10}[code]
        p.rect(2, top, 18, top + 2, DARK_STEEL)
        if code == 134301:
            p.rect(2, top - 4, 4, top, DARK_STEEL)
            p.rect(16, top - 4, 18, top, DARK_STEEL)
    elif code == 999902:  # air-flue top: the outer pipe beside the flue
        p.rect(3, 6, 17, 18, STEEL)
        p.rect(7, 2, 13, 18, DARK_STEEL)
        p.rect(3, 6, 4, 18, DARK_STEEL)
        p.rect(16, 6, 17, 18, DARK_STEEL)
    else:  # 999901 and any fitting without its own picture: the open outlet
        pipe(6, 14)
        p.rect(5, 10, 15, 12, DARK_STEEL)
    return p


def empty_glyph():
    """The empty glyph a blinking button shows between its own."""
    return Picture(16, 16)
# ---- toolbar glyphs of the main window -------------------------------------------------

BROWN = (150, 90, 40)
SKY = (120, 170, 230)
PAPER = (250, 250, 240)
DARK = (60, 60, 60)

# A 3 x 5 pixel font for the few characters the glyphs carry.
FONT = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "?": ["111", "001", "011", "000", "010"],
    "A": ["010", "101", "111", "101", "101"],
    "D": ["110", "101", "101", "101", "110"],
    "H": ["101", "101", "111", "101", "101"],
    "L": ["100", "100", "100", "100", "111"],
    "N": ["101", "111", "111", "111", "101"],
    "P": ["110", "101", "110", "100", "100"],
    "R": ["110", "101", "110", "101", "101"],
    "W": ["101", "101", "111", "111", "101"],
}


def text(p, x, y, chars, colour, scale=1):
    for c in chars:
        for row, bits in enumerate(FONT[c]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    p.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour)
        x += 4 * scale


def sheet(p, x0=3, y0=1, x1=13, y1=15):
    """A page with a folded corner."""
    p.rect(x0, y0, x1, y1, PAPER)
    p.frame(x0, y0, x1, y1, GREY)
    p.polygon([(x1 - 3, y0), (x1, y0 + 3), (x1 - 3, y0 + 3)], LIGHT_GREY)


def badge(p, good):
    """A small result mark in the lower right corner."""
    p.disc(12, 12, 4, DARK_GREEN if good else DARK_RED)
    p.disc(12, 12, 3.2, GREEN if good else RED)
    if good:
        p.line(10, 12, 11.5, 13.5, 1.2, WHITE)
        p.line(11.5, 13.5, 14, 10.5, 1.2, WHITE)
    else:
        p.line(10.5, 10.5, 13.5, 13.5, 1.2, WHITE)
        p.line(13.5, 10.5, 10.5, 13.5, 1.2, WHITE)


def glyph_open():
    p = Picture(16, 16)
    p.rect(1, 3, 7, 5, ORANGE)
    p.rect(1, 5, 14, 14, ORANGE)
    p.polygon([(3, 7), (15, 7), (13, 14), (1, 14)], YELLOW)
    return p


def glyph_save(body=BLUE):
    p = Picture(16, 16)
    p.rect(1, 1, 15, 15, body)
    p.rect(4, 1, 12, 6, LIGHT_GREY)
    p.rect(9, 2, 11, 5, body)
    p.rect(3, 9, 13, 15, WHITE)
    for y in (10, 12):
        p.rect(4, y, 12, y + 1, LIGHT_GREY)
    return p


def glyph_new():
    p = Picture(16, 16)
    sheet(p, 2, 3, 12, 15)
    for k in range(4):
        a = k * math.pi / 4
        p.line(12 - 3 * math.cos(a), 4 - 3 * math.sin(a), 12 + 3 * math.cos(a), 4 + 3 * math.sin(a), 1.2, YELLOW)
    return p


def glyph_project():
    p = Picture(16, 16)
    sheet(p)
    for y in (5, 7, 9, 11):
        p.rect(5, y, 11, y + 1, GREY)
    return p


def glyph_concept():
    """Appliance, connecting piece and chimney."""
    p = Picture(16, 16)
    p.rect(1, 8, 7, 15, GREY)
    p.rect(2, 11, 6, 13, ORANGE)
    p.rect(6, 9, 11, 11, DARK)
    p.rect(11, 1, 15, 15, BROWN)
    return p


def glyph_site():
    """A map pin over the ground."""
    p = Picture(16, 16)
    p.rect(1, 13, 15, 15, GREEN)
    p.disc(8, 6, 4.5, RED)
    p.polygon([(4.5, 8), (11.5, 8), (8, 14)], RED)
    p.disc(8, 6, 1.8, WHITE)
    return p


def glyph_appliance(flame=True):
    p = Picture(16, 16)
    p.rect(2, 2, 14, 15, LIGHT_GREY)
    p.frame(2, 2, 14, 15, GREY)
    p.rect(4, 8, 12, 13, DARK)
    if flame:
        p.polygon([(6, 13), (10, 13), (9.5, 10), (8, 8), (6.5, 10)], ORANGE)
        p.polygon([(7, 13), (9, 13), (8, 10.5)], YELLOW)
    p.rect(5, 4, 7, 6, GREEN)
    return p


def glyph_damper():
    """A flue pipe with its flap."""
    p = Picture(16, 16)
    p.rect(1, 5, 15, 11, LIGHT_GREY)
    p.rect(1, 4, 15, 5, GREY)
    p.rect(1, 11, 15, 12, GREY)
    p.line(5, 11, 11, 5, 1.6, BLUE)
    p.disc(8, 8, 1.4, DARK)
    return p


def glyph_room(air=False):
    p = Picture(16, 16)
    p.rect(1, 2, 15, 15, PAPER)
    p.frame(1, 2, 15, 15, DARK)
    p.rect(10, 8, 13, 15, BROWN)
    if air:
        for y in (5, 9):
            p.line(2, y, 7, y, 1.2, SKY)
            p.polygon([(7, y - 2), (9, y), (7, y + 2)], BLUE)
    return p


def glyph_pipe(geometry=False):
    """The connecting piece: construction shows its wall, geometry its bend and length."""
    p = Picture(16, 16)
    if geometry:
        p.line(2, 11, 9, 11, 3, GREY)
        p.line(9, 11, 13, 4, 3, GREY)
        p.line(2, 14.5, 9, 14.5, 1, BLUE)
        p.rect(2, 13, 3, 16, BLUE)
        p.rect(9, 13, 10, 16, BLUE)
    else:
        p.rect(1, 4, 15, 12, BROWN)
        p.rect(1, 6, 15, 10, LIGHT_GREY)
        p.rect(1, 7, 15, 9, WHITE)
    return p


def glyph_chimney(geometry=False):
    p = Picture(16, 16)
    if geometry:
        p.rect(4, 1, 10, 15, BROWN)
        p.rect(6, 1, 8, 15, LIGHT_GREY)
        p.rect(13, 1, 14, 15, BLUE)
        p.polygon([(11.5, 3), (15.5, 3), (13.5, 0)], BLUE)
        p.polygon([(11.5, 13), (15.5, 13), (13.5, 16)], BLUE)
    else:
        p.rect(3, 1, 13, 15, BROWN)
        for y in range(2, 15, 3):
            p.rect(3, y, 13, y + 1, DARK_RED)
        p.rect(6, 1, 10, 15, LIGHT_GREY)
    return p


def glyph_junction():
    p = Picture(16, 16)
    p.rect(9, 1, 14, 15, GREY)
    p.rect(10, 1, 13, 15, LIGHT_GREY)
    p.rect(1, 7, 10, 11, GREY)
    p.rect(1, 8, 13, 10, LIGHT_GREY)
    return p


def glyph_course():
    p = Picture(16, 16)
    p.line(2, 14, 6, 10, 2, GREY)
    p.line(6, 10, 6, 6, 2, GREY)
    p.line(6, 6, 11, 6, 2, GREY)
    p.line(11, 6, 11, 1, 2, GREY)
    p.disc(2.5, 13.5, 1.8, ORANGE)
    return p


def glyph_outlet():
    """The chimney top above the roof."""
    p = Picture(16, 16)
    p.polygon([(0, 15), (8, 9), (16, 15)], DARK_RED)
    p.rect(9, 2, 13, 13, BROWN)
    p.rect(8, 2, 14, 3, DARK)
    for x in (10, 12):
        p.rect(x, 0, x + 1, 2, LIGHT_GREY)
    return p


def glyph_check():
    p = Picture(16, 16)
    p.rect(3, 2, 13, 15, PAPER)
    p.frame(3, 2, 13, 15, BROWN)
    p.rect(6, 1, 10, 3, GREY)
    tick(p, GREEN, 2.0)
    return p


def glyph_calc(state=None):
    p = Picture(16, 16)
    p.rect(2, 1, 13, 15, GREY)
    p.rect(4, 3, 11, 6, (190, 220, 190))
    for y in (8, 11):
        for x in (4, 7, 10):
            p.rect(x, y, x + 2, y + 2, WHITE)
    if state is not None:
        badge(p, state)
    return p


def glyph_optimise():
    p = Picture(16, 16)
    p.disc(8, 8, 7, RED)
    p.disc(8, 8, 5, WHITE)
    p.disc(8, 8, 3, RED)
    p.disc(8, 8, 1.2, WHITE)
    return p


def glyph_navigator():
    p = Picture(16, 16)
    p.disc(8, 8, 7.5, GREY)
    p.disc(8, 8, 6.3, WHITE)
    p.polygon([(8, 2), (10, 8), (6, 8)], RED)
    p.polygon([(8, 14), (10, 8), (6, 8)], BLUE)
    return p


def glyph_thermometer():
    p = Picture(16, 16)
    p.rect(6, 1, 10, 11, LIGHT_GREY)
    p.frame(6, 1, 10, 11, GREY)
    p.rect(7, 5, 9, 12, RED)
    p.disc(8, 12.5, 3, RED)
    for y in (3, 5, 7, 9):
        p.rect(10, y, 12, y + 1, GREY)
    return p


def glyph_soot_fire(state=None):
    p = Picture(16, 16)
    p.polygon([(3, 15), (13, 15), (13, 9), (10, 2), (9, 7), (7, 4), (5, 9), (3, 8)], ORANGE)
    p.polygon([(6, 15), (11, 15), (10, 10), (8, 7), (6, 11)], YELLOW)
    p.rect(2, 15, 14, 16, DARK)
    if state is not None:
        badge(p, state)
    return p


def glyph_gear():
    p = Picture(16, 16)
    for k in range(8):
        a = k * math.pi / 4
        p.line(8, 8, 8 + 7 * math.cos(a), 8 + 7 * math.sin(a), 2.6, GREY)
    p.disc(8, 8, 5, GREY)
    p.disc(8, 8, 2.2, WHITE)
    return p


def glyph_note():
    p = Picture(16, 16)
    sheet(p, 2, 1, 12, 15)
    for y in (4, 6, 8):
        p.rect(4, y, 10, y + 1, GREY)
    p.line(7, 14, 14, 7, 2, ORANGE)
    p.line(6.5, 14.5, 7.5, 13.5, 1.4, DARK)
    return p


def glyph_printer():
    p = Picture(16, 16)
    p.rect(4, 1, 12, 6, PAPER)
    p.frame(4, 1, 12, 6, GREY)
    p.rect(1, 6, 15, 12, GREY)
    p.rect(12, 7, 14, 8, GREEN)
    p.rect(4, 10, 12, 15, PAPER)
    p.frame(4, 10, 12, 15, GREY)
    return p


def glyph_history(direction):
    p = arrow(16, direction, GREEN)
    p.rect(5, 7, 11, 9, GREEN)
    return p


def glyph_help():
    p = Picture(16, 16)
    p.disc(8, 8, 7.5, BLUE)
    text(p, 5, 3, "?", WHITE, 2)
    return p


def glyph_dropdown():
    p = Picture(16, 16)
    p.rect(1, 4, 15, 12, WHITE)
    p.frame(1, 4, 15, 12, GREY)
    p.rect(9, 5, 14, 11, LIGHT_GREY)
    p.polygon([(9.5, 7), (13.5, 7), (11.5, 10)], BLACK)
    return p


def glyph_button():
    p = Picture(16, 16)
    p.rect(1, 4, 15, 12, LIGHT_GREY)
    p.rect(1, 4, 15, 5, WHITE)
    p.rect(1, 4, 2, 12, WHITE)
    p.rect(1, 11, 15, 12, DARK)
    p.rect(14, 4, 15, 12, DARK)
    p.rect(5, 7, 11, 9, DARK)
    return p


def glyph_sub_page():
    p = window_symbol()
    p.polygon([(6, 7), (6, 13), (11, 10)], GREEN)
    return p


def glyph_lock(closed, letter=None):
    p = Picture(16, 16)
    if closed:
        p.line(5, 7, 5, 4, 1.6, GREY)
        p.line(11, 7, 11, 4, 1.6, GREY)
    else:
        p.line(11, 7, 11, 4, 1.6, GREY)
        p.line(5, 4, 5, 2, 1.6, GREY)
    p.disc(8, 4, 3.2, GREY)
    p.disc(8, 4, 1.8, KEY)
    p.rect(3, 7, 13, 15, YELLOW if closed else LIGHT_GREY)
    p.frame(3, 7, 13, 15, ORANGE if closed else GREY)
    if letter:
        text(p, 6, 9, letter, DARK)
    else:
        p.rect(7, 10, 9, 13, DARK)
    return p


def glyph_funnel(active):
    p = Picture(16, 16)
    colour = BLUE if active else LIGHT_GREY
    p.polygon([(1, 2), (15, 2), (9, 9), (9, 14), (7, 15), (7, 9)], colour)
    p.polygon([(1, 2), (15, 2), (14, 3), (2, 3)], GREY)
    return p


def glyph_turn(n):
    """The address kind steps on: a turning arrow with the kind."""
    p = Picture(16, 16)
    for k in range(0, 300, 6):
        a = math.radians(k - 60)
        p.disc(8 + 6 * math.cos(a), 8 + 6 * math.sin(a), 1, GREEN)
    p.polygon([(12, 1), (15, 5), (10, 6)], GREEN)
    text(p, 7, 6, str(n), DARK)
    return p


def glyph_magnifier(plus=False):
    p = Picture(16, 16)
    p.line(9, 9, 14, 14, 2.6, BROWN)
    p.disc(6.5, 6.5, 5.5, DARK)
    p.disc(6.5, 6.5, 4.2, (220, 235, 250))
    if plus:
        p.rect(4, 6, 9, 7, DARK)
        p.rect(6, 4, 7, 9, DARK)
    return p


def glyph_network(n):
    p = Picture(16, 16)
    points = [(3, 3), (13, 3), (8, 13)]
    for i in range(3):
        a, b = points[i], points[(i + 1) % 3]
        p.line(a[0], a[1], b[0], b[1], 1.2, SKY)
    for x, y in points:
        p.disc(x, y, 2.3, BLUE)
    text(p, 7, 5, str(n), DARK)
    return p


def glyph_swap():
    # Two records changing places: an arrow to the right above one to the left.
    p = Picture(16, 16)
    p.rect(1, 4, 11, 5, BLUE)
    p.polygon([(10, 1), (15, 4.5), (10, 8)], BLUE)
    p.rect(5, 11, 15, 12, GREEN)
    p.polygon([(6, 8), (1, 11.5), (6, 15)], GREEN)
    return p


def glyph_assign():
    p = Picture(16, 16)
    for y in (2, 6, 10):
        p.rect(1, y, 7, y + 3, WHITE)
        p.frame(1, y, 7, y + 3, GREY)
    p.line(8, 7.5, 12, 7.5, 1.6, GREEN)
    p.polygon([(12, 5), (15, 7.5), (12, 10)], GREEN)
    return p


def glyph_assign_all():
    # Ticked boxes gathered into one record.
    p = Picture(16, 16)
    for y in (0, 8):
        p.rect(0, y, 7, y + 7, WHITE)
        p.frame(0, y, 7, y + 7, GREY)
        p.line(1.5, y + 4, 3, y + 5.5, 0.9, DARK_GREEN)
        p.line(3, y + 5.5, 6, y + 1.5, 0.9, DARK_GREEN)
    p.line(8, 4, 11, 7.5, 1.2, GREEN)
    p.line(8, 11, 11, 7.5, 1.2, GREEN)
    p.polygon([(11, 5), (15, 7.5), (11, 10)], GREEN)
    return p


def glyph_hints():
    p = Picture(16, 16)
    p.rect(1, 2, 15, 11, (255, 255, 210))
    p.frame(1, 2, 15, 11, GREY)
    p.polygon([(4, 10), (8, 10), (4, 14)], GREY)
    for y in (4, 7):
        p.rect(3, y, 13, y + 1, GREY)
    return p


def glyph_mirror():
    p = Picture(16, 16)
    p.polygon([(1, 13), (7, 13), (7, 3)], BLUE)
    p.polygon([(15, 13), (9, 13), (9, 3)], SKY)
    p.rect(8, 1, 9, 15, DARK)
    return p


def glyph_marks():
    p = Picture(16, 16)
    p.rect(2, 2, 14, 14, WHITE)
    p.frame(2, 2, 14, 14, GREY)
    p.frame(4, 4, 12, 12, RED)
    p.frame(5, 5, 11, 11, RED)
    return p


def glyph_numbers():
    p = Picture(16, 16)
    p.rect(1, 3, 15, 13, WHITE)
    p.frame(1, 3, 15, 13, GREY)
    text(p, 4, 6, "12", DARK)
    return p


def glyph_tree():
    p = Picture(16, 16)
    p.rect(2, 2, 6, 5, BLUE)
    p.rect(3, 5, 4, 13, GREY)
    for y in (7, 11):
        p.rect(4, y, 8, y + 1, GREY)
        p.rect(8, y - 1, 13, y + 2, GREEN)
    return p


def glyph_align():
    p = Picture(16, 16)
    p.rect(1, 1, 15, 5, SKY)
    p.frame(1, 1, 15, 5, BLUE)
    p.rect(1, 6, 8, 15, WHITE)
    p.frame(1, 6, 8, 15, BLUE)
    p.rect(9, 6, 15, 15, WHITE)
    p.frame(9, 6, 15, 15, BLUE)
    return p


def glyph_other():
    p = Picture(16, 16)
    for x in (3, 7, 11):
        p.disc(x + 1, 8, 1.5, DARK)
    return p



# ---- tool row of the text editor window ---------------------------------------------------


def text_lines(p, rows, colour=DARK):
    """Lines of text, each (x0, x1) on the rows 3, 6, 9 and 12."""
    for (x0, x1), y in zip(rows, (3, 6, 9, 12)):
        p.rect(x0, y, x1, y + 2, colour)


def glyph_tab(step):
    """A ruler with tab marks and the step in millimetres."""
    p = Picture(16, 16)
    p.rect(1, 11, 15, 14, PAPER)
    p.frame(1, 11, 15, 14, GREY)
    gap = {20: 6, 10: 4, 5: 2}[step]
    for x in range(2, 15, gap):
        p.rect(x, 9, x + 1, 12, BLUE)
    text(p, 2 if step >= 10 else 6, 2, str(step), DARK)
    return p


def glyph_indent(first_line, inwards):
    """Text lines whose left edge (or first line) moves by the arrow."""
    p = Picture(16, 16)
    if first_line:
        text_lines(p, [(8, 15), (3, 15), (3, 15), (3, 15)])
    else:
        text_lines(p, [(3, 15), (8, 15), (8, 15), (8, 15)])
    y = 4 if first_line else 10
    if inwards:
        p.polygon([(0, y - 3), (4, y), (0, y + 3)], GREEN)
    else:
        p.polygon([(4, y - 3), (0, y), (4, y + 3)], RED)
    return p


def glyph_justify(where):
    p = Picture(16, 16)
    widths = (12, 8, 12, 6)
    rows = []
    for w in widths:
        if where == "L":
            rows.append((2, 2 + w))
        elif where == "R":
            rows.append((14 - w, 14))
        else:
            rows.append((8 - w // 2, 8 + w // 2))
    text_lines(p, rows)
    return p


def glyph_font():
    p = Picture(16, 16)
    p.polygon([(2, 14), (7, 1), (9, 1), (14, 14), (11, 14), (8, 5), (5, 14)], DARK)
    p.rect(5, 9, 11, 11, DARK)
    return p


def glyph_undo():
    p = Picture(16, 16)
    for a in range(0, 181, 6):
        r = math.radians(a)
        p.line(8 + 5 * math.cos(r), 9 - 5 * math.sin(r), 8 + 5 * math.cos(r), 9 - 5 * math.sin(r), 2.2, BLUE)
    p.polygon([(0, 9), (6, 9), (3, 14)], BLUE)
    return p


def glyph_paste():
    p = Picture(16, 16)
    p.rect(2, 2, 12, 15, BROWN)
    p.rect(5, 1, 9, 4, LIGHT_GREY)
    p.frame(5, 1, 9, 4, GREY)
    sheet(p, 7, 6, 15, 15)
    return p


def glyph_copy():
    p = Picture(16, 16)
    sheet(p, 1, 1, 10, 11)
    sheet(p, 6, 5, 15, 15)
    return p


def glyph_cut():
    p = Picture(16, 16)
    p.line(5, 1, 10, 10, 1.4, GREY)
    p.line(11, 1, 6, 10, 1.4, GREY)
    for cx in (4.5, 11.5):
        p.disc(cx, 12.5, 3, DARK)
        p.disc(cx, 12.5, 1.6, KEY)
    return p


TOOLBAR = {
    "SB_Open": glyph_open,
    "SB_Save": glyph_save,
    "SB_SaveNoNeed": lambda: glyph_save(LIGHT_GREY),
    "SB_Neu": glyph_new,
    "SB_Ab_Pro": glyph_project,
    "SB_Ab_Kon": glyph_concept,
    "SB_Ab_Umg": glyph_site,
    "SB_Ab_Wer": glyph_appliance,
    "SB_Ab_WAK": glyph_damper,
    "SB_Ab_AR": glyph_room,
    "SB_Ab_VerB": glyph_pipe,
    "SB_Ab_VerG": lambda: glyph_pipe(True),
    "SB_Ab_SchB": glyph_chimney,
    "SB_Ab_SchG": lambda: glyph_chimney(True),
    "SB_Ab_Kno": glyph_junction,
    "SB_Ab_Verlauf": glyph_course,
    "SB_Ab_LagMue": glyph_outlet,
    "SB_Check": glyph_check,
    "SB_Calc": glyph_calc,
    "SB_CalcOK": lambda: glyph_calc(True),
    "SB_CalcNOK": lambda: glyph_calc(False),
    "SB_Opti": glyph_optimise,
    "SB_WoFi": glyph_navigator,
    "SB_Ab_Lvb": lambda: glyph_room(True),
    "SB_Ab_ObT": glyph_thermometer,
    "SB_Ab_RuB": glyph_soot_fire,
    "SB_Ab_RuBOK": lambda: glyph_soot_fire(True),
    "SB_Ab_RuBNOK": lambda: glyph_soot_fire(False),
    "SB_Automat": glyph_gear,
    "SB_Bem": glyph_note,
    "SB_Print": glyph_printer,
    "SB_Tab20": lambda: glyph_tab(20),
    "SB_Tab10": lambda: glyph_tab(10),
    "SB_Tab05": lambda: glyph_tab(5),
    "SB_IndPlus": lambda: glyph_indent(False, True),
    "SB_IndMinus": lambda: glyph_indent(False, False),
    "SB_Ind1Plus": lambda: glyph_indent(True, True),
    "SB_Ind1Minus": lambda: glyph_indent(True, False),
    "SB_JustR": lambda: glyph_justify("R"),
    "SB_JustZ": lambda: glyph_justify("Z"),
    "SB_JustL": lambda: glyph_justify("L"),
    "SB_Schrift": glyph_font,
    "SB_Undo": glyph_undo,
    "SB_Paste": glyph_paste,
    "SB_Copy": glyph_copy,
    "SB_Cut": glyph_cut,
    "SB_GoPrevOff": lambda: arrow(16, "left", LIGHT_GREY),
    "SB_GoNextOff": lambda: arrow(16, "right", LIGHT_GREY),
    "SB_WebPrev": lambda: glyph_history("left"),
    "SB_WebNext": lambda: glyph_history("right"),
    "SB_F1Hilfe": glyph_help,
    "SB_F2Dropdown": glyph_dropdown,
    "SB_F2Button": glyph_button,
    "SB_F2SubAbla": glyph_sub_page,
    "SB_F4SperreAus": lambda: glyph_lock(False),
    "SB_F4SperreEin": lambda: glyph_lock(True),
    "SB_F4WerzAuto": lambda: glyph_lock(True, "A"),
    "SB_F5FilterAus": lambda: glyph_funnel(False),
    "SB_F5FilterEin": lambda: glyph_funnel(True),
    "SB_Search": glyph_magnifier,
    "SB_Details": lambda: glyph_magnifier(True),
    "SB_F6LvbDisp1": lambda: glyph_network(1),
    "SB_F6LvbDisp2": lambda: glyph_network(2),
    "SB_F6E2BZuord": glyph_assign,
    "SB_E2BZuord": glyph_assign_all,
    "Tausch": glyph_swap,
    "SB_AuswAnd": glyph_other,
    "SB_AuswLoe": delete_line,
    "Warnung": lambda: triangle_sign(16, YELLOW),
    "SB_Hints": glyph_hints,
    "SB_Spiegel": glyph_mirror,
    "SB_GrafMark": glyph_marks,
    "SB_GrafNum": glyph_numbers,
    "SB_GrafTree": glyph_tree,
    "SB_Align": glyph_align,
}
for n in range(7):
    TOOLBAR["SB_F6Dreh%d" % n] = (lambda n=n: glyph_turn(n))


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


# ---- pictures of the project, address and site pages ---------------------------------------

SKIN = (240, 200, 160)
PAPER = (255, 250, 220)


def person():
    """The customer: head and shoulders."""
    p = Picture(19, 19, WHITE)
    p.disc(9.5, 6, 3.6, SKIN)
    p.polygon([(3, 18), (4, 13), (7, 11), (12, 11), (15, 13), (16, 18)], BLUE)
    return p


def house():
    """The second address: a house with its roof."""
    p = Picture(19, 19, WHITE)
    p.rect(4, 9, 15, 18, LIGHT_GREY)
    p.frame(4, 9, 15, 18, GREY)
    p.polygon([(1.5, 10), (9.5, 2), (17.5, 10)], BRICK)
    p.rect(8, 12, 11, 18, WOOD)
    return p


def top_hat():
    """The district chimney sweep: his top hat."""
    p = Picture(19, 19, WHITE)
    p.rect(5, 3, 14, 14, BLACK)
    p.rect(5, 11, 14, 12, RED)
    p.rect(1, 14, 18, 16, BLACK)
    return p


def firm():
    """The firm: a workshop with saw-tooth roof and chimney."""
    p = Picture(19, 19, WHITE)
    p.rect(2, 10, 17, 18, STEEL)
    for x in (2, 7, 12):
        p.polygon([(x, 10), (x + 5, 6), (x + 5, 10)], DARK_STEEL)
    p.rect(14, 2, 16, 7, BRICK)
    for x in (4, 9, 14):
        p.rect(x, 12, x + 2, 15, WATER)
    return p


def paper_sheet(colour=PAPER):
    p = Picture(16, 16)
    p.rect(3, 1, 13, 15, colour)
    p.frame(3, 1, 13, 15, GREY)
    return p


def note():
    """The project note: a sheet with lines."""
    p = paper_sheet()
    for y in (4, 7, 10):
        p.rect(5, y, 11, y + 1, BLUE)
    return p


def envelope():
    p = Picture(16, 16)
    p.rect(1, 4, 15, 13, WHITE)
    p.frame(1, 4, 15, 13, GREY)
    p.line(1.5, 4.5, 8, 9, 1.2, GREY)
    p.line(14.5, 4.5, 8, 9, 1.2, GREY)
    return p


def globe():
    p = Picture(16, 16)
    p.disc(8, 8, 7, BLUE)
    p.disc(8, 8, 5.8, WATER)
    p.rect(1, 7, 15, 9, BLUE)
    p.rect(7, 1, 9, 15, BLUE)
    p.polygon([(4, 4), (7, 3), (7, 7), (4, 6)], GREEN)
    p.polygon([(9, 9), (12, 10), (11, 13), (9, 12)], GREEN)
    return p


def magnifier():
    p = Picture(16, 16)
    p.disc(6.5, 6.5, 5, GREY)
    p.disc(6.5, 6.5, 3.6, WHITE)
    p.line(10, 10, 14.5, 14.5, 2.6, DARK_STEEL)
    return p


def turn(count):
    """The kind switch: a turning arrow, with a dot for every step of the kind."""
    p = Picture(16, 16)
    for k in range(40):
        a = math.pi * (0.25 + 1.5 * k / 39)
        p.disc(8 + 5 * math.cos(a), 7 - 5 * math.sin(a), 1.1, BLUE)
    p.polygon([(10, 10.5), (15, 10.5), (12.5, 14.5)], BLUE)
    for k in range(count):
        p.rect(2 + 3 * k, 14, 4 + 3 * k, 16, ORANGE)
    return p


def take_over_arrow(direction):
    """Taking something over: an arrow into a sheet."""
    p = paper_sheet(WHITE)
    if direction == "right":
        p.polygon([(0, 6), (6, 6), (6, 3), (10, 8), (6, 13), (6, 10), (0, 10)], GREEN)
    else:
        p.polygon([(6, 0), (10, 0), (10, 6), (13, 6), (8, 11), (3, 6), (6, 6)], GREEN)
    return p


def details():
    p = paper_sheet(WHITE)
    for y in (4, 7, 10):
        p.rect(5, y, 11, y + 1, GREY)
    p.disc(10.5, 11.5, 3, BLUE)
    p.rect(10, 10, 11, 13, WHITE)
    return p


def list_glyph():
    p = Picture(16, 16)
    for y in (3, 7, 11):
        p.rect(2, y, 4, y + 2, BLUE)
        p.rect(6, y, 14, y + 2, GREY)
    return p


def star():
    p = Picture(16, 16)
    points = []
    for k in range(10):
        r = 7 if k % 2 == 0 else 3
        a = math.pi / 2 + k * math.pi / 5
        points.append((8 + r * math.cos(a), 8.5 - r * math.sin(a)))
    p.polygon(points, YELLOW)
    return p


def sort_glyph():
    p = Picture(16, 16)
    p.rect(3, 2, 5, 12, BLUE)
    p.polygon([(1, 11), (7, 11), (4, 15)], BLUE)
    for k, w in enumerate((3, 5, 7)):
        p.rect(8, 3 + 4 * k, 8 + w, 5 + 4 * k, GREY)
    return p


def disk():
    p = Picture(16, 16)
    p.rect(1, 1, 15, 15, BLUE)
    p.rect(4, 1, 12, 6, WHITE)
    p.rect(9, 2, 11, 5, BLUE)
    p.rect(3, 9, 13, 15, LIGHT_GREY)
    return p


def pin():
    """A place of the home country in the location lists."""
    p = Picture(16, 16)
    p.disc(8, 6, 4.5, RED)
    p.polygon([(4.5, 8), (11.5, 8), (8, 15)], RED)
    p.disc(8, 6, 1.8, WHITE)
    return p


# ---- pictures of the connecting-piece pages -----------------------------------------------


def pipe_course(up):
    """Height and length of a connecting piece, 120 x 120: the piece rises (or falls) from the
    appliance's outlet to the chimney, with the length along it and the height beside it."""
    p = Picture(120, 120, WHITE)
    low, high = (96, 30) if up else (30, 96)
    p.rect(2, low - 10, 22, low + 24 if up else low + 10, LIGHT_GREY)  # the appliance's outlet
    p.frame(2, low - 10, 22, low + 24 if up else low + 10, GREY)
    p.rect(96, 4, 116, 116, BRICK)  # the chimney
    p.rect(100, 4, 112, 116, LIGHT_GREY)
    p.line(22, low, 96, high, 9, STEEL)
    p.line(22, low, 96, high, 5, (205, 212, 220))
    # The length along the piece and the height beside it.
    p.line(26, low + (12 if up else -12), 92, high + (12 if up else -12), 1, BLUE)
    p.line(60, low, 60, high, 1, RED)
    for y in (low, high):
        p.line(55, y, 65, y, 1, RED)
    text(p, 64, (low + high) // 2 - 2, "H", RED, 2)
    text(p, 38 if up else 66, (low + high) // 2 + (12 if up else -22), "L", BLUE, 2)
    return p


def ambient_course():
    """The course of a connecting piece through the open air, unheated and heated rooms."""
    p = Picture(19, 19, WHITE)
    p.rect(0, 0, 6, 19, SKY)
    p.rect(6, 0, 12, 19, LIGHT_GREY)
    p.rect(12, 0, 19, 19, (250, 200, 170))
    p.line(1, 14, 18, 6, 3, DARK_STEEL)
    return p


def section_category(code):
    """Construction of a connecting piece: a pipe cut open, with its insulation and outer pipe."""
    p = Picture(19, 19, WHITE)
    outer, insulated = code in ("R1xR1", "R1xR2"), code in ("R2", "R1xR2")
    if outer:
        p.rect(1, 1, 18, 18, STEEL)
        p.rect(2, 2, 17, 17, WHITE)
    if insulated:
        p.rect(4, 4, 15, 15, YELLOW)
    p.rect(6, 0 if not outer else 2, 13, 19 if not outer else 17, DARK_STEEL)
    p.rect(7, 0 if not outer else 2, 12, 19 if not outer else 17, (225, 230, 235))
    return p


def class_mark(letter, fill):
    """A classification of a flue: its letter on a coloured plate."""
    p = Picture(19, 19, WHITE)
    p.rect(1, 3, 18, 16, fill)
    p.frame(1, 3, 18, 16, DARK)
    text(p, 6, 5, letter, WHITE, 2)
    return p


def wall_kind(layers):
    """Wall input: layers side by side, or one shell with its resistance."""
    p = Picture(19, 19, WHITE)
    if layers:
        for x, colour in ((2, DARK_STEEL), (6, YELLOW), (12, STEEL)):
            p.rect(x, 2, x + (4 if colour == YELLOW else 3), 17, colour)
    else:
        p.rect(3, 2, 16, 17, BRICK)
        text(p, 8, 7, "R", WHITE)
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
for kind in ("MOT", "OF", "KA", "KC", "KE", "ATM", "PH", "FB", "BW", "BW_RSS", "Tr", "OK"):
    PICTURES["WKat_" + kind] = (lambda kind=kind: appliance(kind))
PICTURES["NLV"] = secondary_air
PICTURES["ASDsenk"] = lambda: silencer(True)
PICTURES["ASDwaag"] = lambda: silencer(False)
PICTURES["G_Skv"] = lambda: chimney_fan("")
PICTURES["G_SkvKWInj"] = lambda: chimney_fan("KWInj")
PICTURES["G_SkvExh"] = lambda: chimney_fan("Exh")
PICTURES["G_MueX"] = lambda: outlet(0)
for code in (91, 92, 95, 96, 97, 98, 99, 101101, 103601, 104801, 134301, 192001, 999901, 999902):
    PICTURES["G_Mue%06d" % code] = (lambda code=code: outlet(code))
PICTURES["SB_Leer"] = empty_glyph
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
PICTURES.update({
    "Adr_Adr": person,
    "Adr_Bau": house,
    "Adr_BSM": top_hat,
    "Adr_Fir": firm,
    "SB_Mail": envelope,
    "SB_Internet": globe,
    "SB_UeNaUnten": lambda: take_over_arrow("down"),
    "SB_Liste": list_glyph,
    "SB_F5Sort": sort_glyph,
    "Aw_Inland": pin,
})
for n in (1, 2, 3):
    PICTURES["Aw_ErgOK%d" % n] = (lambda n=n: marked(n, (LIGHT_GREEN, GREEN, DARK_GREEN), "tick"))
    PICTURES["Aw_ErgNOK%d" % n] = (lambda n=n: marked(n, (LIGHT_RED, RED, DARK_RED), "cross"))
PICTURES["VerbHLup"] = lambda: pipe_course(True)
PICTURES["VerbHLdn"] = lambda: pipe_course(False)
PICTURES["VerbstVerlauf"] = ambient_course
for code in ("R1", "R2", "R1xR1", "R1xR2"):
    PICTURES["SKAT_" + code] = (lambda code=code: section_category(code))
PICTURES["S_FE"] = lambda: class_mark("D", ORANGE)
PICTURES["S_FU"] = lambda: class_mark("W", WATER)
PICTURES["S_DruckN"] = lambda: class_mark("N", GREEN)
PICTURES["S_DruckH"] = lambda: class_mark("H", RED)
PICTURES["SMArt_Wlz"] = lambda: wall_kind(True)
PICTURES["SMArt_Wdw"] = lambda: wall_kind(False)
PICTURES.update(TOOLBAR)


# ---- pictures of the installation-room pages -----------------------------------------------

GLASS = (170, 210, 240)
SEAL = (40, 80, 170)

GLYPHS = {  # 3 x 5 letters for the dimension marks
    "a": ["...", "##.", "..#", "###", "###"],
    "b": ["#..", "#..", "##.", "#.#", "##."],
    "h": ["#..", "#..", "##.", "#.#", "#.#"],
    "s": [".##", "#..", ".#.", "..#", "##."],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
}


def letter(p, ch, x, y, colour=BLACK, scale=1):
    for row, bits in enumerate(GLYPHS[ch]):
        for col, bit in enumerate(bits):
            if bit == "#":
                p.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour)


def door(seal, gap):
    """A room connection through a door: the leaf in its frame, the seal blue, the gap beneath."""
    p = Picture(15, 15)
    p.rect(2, 1, 13, 15, DARK_STEEL)
    bottom = 14 - gap
    p.rect(3, 2, 12, bottom, WOOD)
    if seal:
        p.frame(3, 2, 12, bottom, SEAL)
    p.rect(9, 7, 11, 9, YELLOW)
    if gap:
        p.rect(3, bottom, 12, 14, WHITE)
    return p


def door_open():
    """A door held open: the leaf turned into the room."""
    p = Picture(15, 15)
    p.rect(2, 1, 13, 15, DARK_STEEL)
    p.rect(3, 2, 12, 14, WHITE)
    p.polygon([(3, 2), (8, 4), (8, 15), (3, 14)], WOOD)
    p.line(12, 8, 9, 8, 1.2, GREEN)
    return p


def wall_opening(count):
    """Openings in the wall between two rooms, with their grille bars."""
    p = Picture(15, 15)
    p.rect(1, 0, 14, 15, BRICK)
    holes = [(4, 4, 11, 11)] if count == 1 else [(4, 1, 11, 6), (4, 9, 11, 14)]
    for x0, y0, x1, y1 in holes:
        p.rect(x0, y0, x1, y1, WHITE)
        for x in range(x0 + 1, x1, 2):
            p.rect(x, y0, x + 1, y1, GREY)
    return p


def passage():
    """An open passage: the wall ends and the air goes through."""
    p = Picture(15, 15)
    # The walls stop a row short: the bottom-left pixel is the see-through key.
    p.rect(0, 0, 3, 14, BRICK)
    p.rect(12, 0, 15, 14, BRICK)
    p.polygon([(4, 5), (9, 5), (9, 3), (12, 7.5), (9, 12), (9, 10), (4, 10)], BLUE)
    return p


def exhaust_device(kind):
    """Further exhaust devices of a room, by the tens of their kind."""
    p = Picture(19, 19)
    if kind == "DA":  # cooker hood over a pot
        p.polygon([(3, 8), (16, 8), (12, 3), (7, 3)], STEEL)
        p.rect(8, 0, 11, 3, DARK_STEEL)
        p.rect(5, 13, 14, 18, DARK_STEEL)
        p.line(7, 12, 7, 9.5, 1, GREY)
        p.line(11, 12, 11, 9.5, 1, GREY)
    elif kind == "WT":  # tumble dryer: a box with a drum
        p.rect(2, 1, 17, 18, WHITE)
        p.frame(2, 1, 17, 18, DARK_STEEL)
        p.disc(9.5, 10.5, 5, DARK_STEEL)
        p.disc(9.5, 10.5, 3.5, GLASS)
        p.rect(4, 3, 8, 4, DARK_STEEL)
    elif kind == "AS":  # exhaust system: a fan in a duct
        p.rect(0, 5, 19, 14, STEEL)
        p.disc(9.5, 9.5, 4.5, WHITE)
        for k in range(3):
            a = k * 2 * math.pi / 3
            p.line(9.5, 9.5, 9.5 + 4 * math.cos(a), 9.5 + 4 * math.sin(a), 1.6, BLUE)
        p.polygon([(15, 1), (19, 3), (15, 5)], GREEN)
    elif kind == "KP":  # air conditioner: a unit with a cold star
        p.rect(1, 4, 18, 15, WHITE)
        p.frame(1, 4, 18, 15, DARK_STEEL)
        for a in (0, 60, 120):
            r = math.radians(a)
            p.line(9.5 - 4 * math.cos(r), 9.5 - 4 * math.sin(r), 9.5 + 4 * math.cos(r), 9.5 + 4 * math.sin(r),
                   1.2, WATER)
    else:  # "SS": other suction, a nozzle on its hose
        p.line(3, 16, 10, 9, 2.5, DARK_STEEL)
        p.polygon([(9, 6), (13, 2), (17, 6), (13, 10)], STEEL)
        p.line(1, 17, 4, 14, 2.5, GREY)
    return p


def tilted_window():
    """The tilted window with its width b, height h and gap s."""
    p = Picture(87, 90, WHITE)
    p.rect(14, 12, 76, 72, DARK_STEEL)
    p.rect(17, 15, 73, 69, GLASS)
    # the sash tilted inward at its top: the gap seen from the side
    p.polygon([(76, 72), (76, 12), (84, 16), (78, 72)], STEEL)
    p.line(76, 12, 84, 16, 1.2, BLACK)
    # dimension lines
    p.line(14, 77, 76, 77, 1, BLACK)
    p.line(14, 74, 14, 80, 1, BLACK)
    p.line(76, 74, 76, 80, 1, BLACK)
    letter(p, "b", 42, 79, BLACK, 2)
    p.line(8, 12, 8, 72, 1, BLACK)
    p.line(5, 12, 11, 12, 1, BLACK)
    p.line(5, 72, 11, 72, 1, BLACK)
    letter(p, "h", 0, 37, BLACK, 2)
    letter(p, "s", 79, 1, BLACK, 2)
    return p


def protection_goal():
    """Protection goal 1 of gas appliances with draught diverter: a shield with its number."""
    p = Picture(16, 16)
    p.polygon([(2, 2), (14, 2), (14, 8), (8, 15), (2, 8)], GREEN)
    letter(p, "1", 6, 4, WHITE)
    return p


def glyph(kind):
    """Small glyphs of the installation-room fields and buttons."""
    p = Picture(16, 16)
    if kind == "connections":  # show the room connections: two rooms and a door
        p.frame(0, 3, 8, 14, DARK_STEEL)
        p.frame(8, 3, 16, 14, DARK_STEEL)
        p.rect(7, 7, 10, 14, WOOD)
    elif kind == "air":  # show supply and exhaust air: air in and out of a room
        p.frame(4, 2, 12, 14, DARK_STEEL)
        p.polygon([(0, 9), (5, 9), (5, 7), (8, 10.5), (5, 14), (5, 12), (0, 12)], BLUE)
        p.polygon([(8, 5), (12, 5), (12, 3), (15, 6), (12, 9), (12, 7), (8, 7)], RED)
    elif kind == "calc":  # the volume from the room's dimensions: a box with a dimension
        p.polygon([(2, 6), (10, 6), (10, 14), (2, 14)], GLASS)
        p.polygon([(2, 6), (6, 2), (14, 2), (10, 6)], STEEL)
        p.polygon([(10, 6), (14, 2), (14, 10), (10, 14)], DARK_STEEL)
        p.frame(2, 6, 11, 15, BLACK)
    elif kind in ("1", "2"):  # the first or second room list
        for y in (3, 7, 11):
            p.rect(1, y, 9, y + 2, DARK_STEEL)
        p.rect(10, 3, 16, 13, WHITE)
        letter(p, kind, 11, 5, BLUE)
    elif kind == "copydoor":  # the door kind to every door
        for x in (1, 9):
            p.rect(x, 4, x + 6, 15, WOOD)
            p.frame(x, 4, x + 6, 15, DARK_STEEL)
        p.polygon([(4, 1), (11, 1), (11, 0), (14, 2), (11, 4), (11, 3), (4, 3)], GREEN)
    elif kind == "catalogue":  # the manufacturers of the catalogue: a book
        p.rect(3, 1, 13, 15, BLUE)
        p.rect(4, 2, 12, 13, WHITE)
        p.rect(3, 13, 13, 15, DARK_STEEL)
        for y in (4, 7, 10):
            p.rect(6, y, 11, y + 1, GREY)
    elif kind == "favourites":  # the user's own list: a star
        pts = []
        for k in range(10):
            r = 7 if k % 2 == 0 else 3
            a = -math.pi / 2 + k * math.pi / 5
            pts.append((8 + r * math.cos(a), 8.5 + r * math.sin(a)))
        p.polygon(pts, YELLOW)
    elif kind == "filter":  # the product filter: a funnel
        p.polygon([(1, 2), (15, 2), (10, 8), (10, 14), (6, 15), (6, 8)], BLUE)
    return p


PICTURES.update({
    "Aw_TD": lambda: door(True, 0),
    "Aw_TD10": lambda: door(True, 1),
    "Aw_TD15": lambda: door(True, 2),
    "Aw_T": lambda: door(False, 0),
    "Aw_T10": lambda: door(False, 1),
    "Aw_T15": lambda: door(False, 2),
    "Aw_OT": door_open,
    "Aw_O1": lambda: wall_opening(1),
    "Aw_O2": lambda: wall_opening(2),
    "Aw_OD": passage,
    "Aw_SZ1": protection_goal,
    "KippFen": tilted_window,
    "SB_F6Calc": lambda: glyph("calc"),
    "SB_F5CopyTuerD": lambda: glyph("copydoor"),
    "SB_F5ListeOri": lambda: glyph("catalogue"),
    "SB_F5ListeFav": lambda: glyph("favourites"),
    "SB_F5Filter": lambda: glyph("filter"),
})
for kind in ("DA", "WT", "AS", "KP", "SS"):
    PICTURES["AKat_" + kind] = (lambda kind=kind: exhaust_device(kind))

__import__("pictures_devices").add_pictures(globals())
__import__("pictures_air").register_air_pictures(globals())
__import__("pictures_chimney").add_pictures(globals())
__import__("pictures_results").register_result_pictures(globals())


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
