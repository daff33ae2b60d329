#!/usr/bin/env python3
"""Draws the pictures of the installation medium as 24-bit BMP files into this folder:
the letterhead logo "mylogo.bmp" the price tool starts with (the user replaces it with the
firm's own), the other logos its settings offer ("varoLogo.bmp", "chimney.bmp"), and
"setup.bmp", the picture of the setup's windows; and the two position pictures of the
sizing program into ../varoauslegung/bilder.

Run by hand after changing a picture, never at build time:

    data/medium/draw_pictures.py
"""

import os
import struct

WHITE = (255, 255, 255)
GREY = (128, 128, 128)
DARK = (60, 60, 60)
RED = (190, 40, 30)
BRICK = (170, 80, 60)
SKY = (200, 220, 240)
ROOF = (120, 60, 50)
STEEL = (170, 175, 180)


class Picture:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    def rect(self, x, y, w, h, c):
        for yy in range(max(0, y), min(self.h, y + h)):
            for xx in range(max(0, x), min(self.w, x + w)):
                self.px[yy][xx] = c

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def triangle(self, x0, x1, top, base, c):
        """An isosceles roof from x0 to x1 on the line base, peak at top."""
        mid = (x0 + x1) / 2
        for y in range(top, base + 1):
            half = (x1 - x0) / 2 * (y - top) / max(1, base - top)
            self.rect(int(mid - half), y, int(2 * half) + 1, 1, c)

    def save(self, name, folder="."):
        row = (self.w * 3 + 3) // 4 * 4
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            line = bytearray()
            for r, g, b in self.px[y]:
                line += bytes((b, g, r))
            data += line + bytes(row - len(line))
        head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(head + info + data)


def house(p, x, base, w, h):
    p.rect(x, base - h, w, h, WHITE)
    p.frame(x, base - h, w, h, DARK)
    p.triangle(x - 6, x + w + 6, base - h - w // 2, base - h, ROOF)
    p.rect(x + w // 3, base - h // 2, w // 4, h // 2, GREY)


def chimney(p, x, top, base, w, colour):
    p.rect(x, top, w, base - top, colour)
    p.frame(x, top, w, base - top, DARK)
    p.rect(x - 2, top - 3, w + 4, 3, DARK)


def logo():
    p = Picture(160, 60, WHITE)
    house(p, 10, 54, 40, 24)
    chimney(p, 38, 8, 30, 8, BRICK)
    p.rect(62, 18, 90, 4, RED)  # room for the firm's name, which the user puts in
    p.rect(62, 28, 70, 3, GREY)
    p.rect(62, 36, 80, 3, GREY)
    p.save("mylogo.bmp")


def maker_logo():
    """The maker's logo, the letterhead picture a new settings file chooses: a steel
    chimney with its cap beside a band in the maker's colour."""
    p = Picture(160, 60, WHITE)
    chimney(p, 14, 12, 56, 12, STEEL)
    p.rect(10, 6, 20, 3, DARK)  # the cap
    p.rect(12, 9, 2, 4, DARK)
    p.rect(26, 9, 2, 4, DARK)
    p.rect(36, 22, 116, 14, (30, 70, 140))
    p.rect(36, 40, 90, 3, GREY)
    p.save("varoLogo.bmp")


def chimney_logo():
    """The plain chimney picture the settings offer as a logo: a brick chimney on a roof."""
    p = Picture(160, 60, WHITE)
    p.triangle(10, 150, 30, 58, ROOF)
    chimney(p, 96, 6, 40, 16, BRICK)
    p.save("chimney.bmp")


def setup_picture():
    p = Picture(140, 90, SKY)
    p.rect(0, 80, 140, 10, (150, 170, 120))
    house(p, 20, 80, 60, 34)
    chimney(p, 86, 14, 80, 12, STEEL)  # a double-walled steel chimney outside the wall
    for y in range(20, 80, 12):
        p.rect(80, y, 20, 2, DARK)  # wall holders
    chimney(p, 60, 22, 46, 8, BRICK)
    p.save("setup.bmp")


def position_pictures():
    """A liner in the building's own shaft, and a double-walled chimney on the outer wall."""
    folder = os.path.join("..", "varoauslegung", "bilder")
    for name, outside in (("EW_im_geb.bmp", False), ("DW_am_geb.bmp", True)):
        p = Picture(200, 160, SKY)
        p.rect(0, 148, 200, 12, (150, 170, 120))
        house(p, 30, 148, 110, 70)
        if outside:
            chimney(p, 146, 20, 148, 14, STEEL)
            for y in range(40, 148, 24):
                p.rect(138, y, 10, 3, DARK)  # wall holders
            p.rect(120, 120, 26, 4, STEEL)  # connecting piece through the wall
        else:
            p.rect(88, 30, 22, 118, BRICK)  # the building's shaft
            p.frame(88, 30, 22, 118, DARK)
            p.rect(95, 24, 8, 124, STEEL)  # the liner in it
            p.rect(70, 130, 25, 4, STEEL)
        p.save(name, folder)


logo()
maker_logo()
chimney_logo()
setup_picture()
position_pictures()
