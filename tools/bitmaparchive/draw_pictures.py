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


def sheet(colour=PAPER):
    p = Picture(16, 16)
    p.rect(3, 1, 13, 15, colour)
    p.frame(3, 1, 13, 15, GREY)
    return p


def note():
    """The project note: a sheet with lines."""
    p = sheet()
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


def take_over(direction):
    """Taking something over: an arrow into a sheet."""
    p = sheet(WHITE)
    if direction == "right":
        p.polygon([(0, 6), (6, 6), (6, 3), (10, 8), (6, 13), (6, 10), (0, 10)], GREEN)
    else:
        p.polygon([(6, 0), (10, 0), (10, 6), (13, 6), (8, 11), (3, 6), (6, 6)], GREEN)
    return p


def details():
    p = sheet(WHITE)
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
for kind in ("MOT", "OF", "KA", "KC", "KE", "ATM", "PH", "FB", "BW", "BW_RSS", "Tr"):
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
    "Adr_Adr": person,
    "Adr_Bau": house,
    "Adr_BSM": top_hat,
    "Adr_Fir": firm,
    "SB_Bem": note,
    "SB_Mail": envelope,
    "SB_Internet": globe,
    "SB_Search": magnifier,
    "SB_UeNa": lambda: take_over("right"),
    "SB_UeNaUnten": lambda: take_over("down"),
    "SB_Details": details,
    "SB_Liste": list_glyph,
    "SB_F5ListeOri": list_glyph,
    "SB_F5ListeFav": star,
    "SB_F5Sort": sort_glyph,
    "SB_Save": disk,
    "Aw_Inland": pin,
})
for n in range(5):
    PICTURES["SB_F6Dreh%d" % n] = (lambda n=n: turn(n))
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
