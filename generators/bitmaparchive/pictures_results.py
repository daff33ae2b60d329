"""Pictures of the result, check, concept, tiled-stove and steel-chimney pages.

Imported by draw_pictures.py, whose picture table register_result_pictures extends; run
draw_pictures.py by hand after changing a picture here.
"""

import math

# Letters the logo needs beyond the drawing module's small font, 3 x 5 like it.
LOGO_FONT = {
    "T": ["111", "010", "010", "010", "010"],
    "B": ["110", "101", "110", "101", "110"],
    "Q": ["010", "101", "101", "110", "011"],
}


def register_result_pictures(g):
    """Adds the pictures of the result and component pages to the table of the module g."""
    Picture = g["Picture"]
    BLACK, WHITE, GREY, LIGHT_GREY = g["BLACK"], g["WHITE"], g["GREY"], g["LIGHT_GREY"]
    RED, DARK_RED, GREEN, DARK_GREEN = g["RED"], g["DARK_RED"], g["GREEN"], g["DARK_GREEN"]
    BLUE, YELLOW, ORANGE = g["BLUE"], g["YELLOW"], g["ORANGE"]
    STEEL, DARK_STEEL, PAPER, BROWN = g["STEEL"], g["DARK_STEEL"], g["PAPER"], g["BROWN"]
    round_sign, triangle_sign, tick, cross = g["round_sign"], g["triangle_sign"], g["tick"], g["cross"]
    outlet, chimney_fan, silencer, glyph_check = g["outlet"], g["chimney_fan"], g["silencer"], g["glyph_check"]

    def letters(p, x, y, chars, colour, scale):
        for c in chars:
            for row, bits in enumerate(LOGO_FONT[c]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        p.rect(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale,
                               colour)
            x += 4 * scale

    def scaled(source, size, factor):
        """A small picture drawn again at factor times its size, centred on a square."""
        p = Picture(size, size)
        x0 = (size - source.w * factor) // 2
        y0 = (size - source.h * factor) // 2
        for y in range(source.h):
            for x in range(source.w):
                colour = source.px[y][x]
                if colour != g["KEY"]:
                    p.rect(x0 + x * factor, y0 + y * factor, x0 + (x + 1) * factor, y0 + (y + 1) * factor, colour)
        return p

    def placed(source, w, h):
        """A small picture centred on a larger see-through square."""
        p = Picture(w, h)
        x0, y0 = (w - source.w) // 2, (h - source.h) // 2
        for y in range(source.h):
            for x in range(source.w):
                if source.px[y][x] != g["KEY"]:
                    p.set(x0 + x, y0 + y, source.px[y][x])
        return p

    def message_sign(kind):
        # The list pictures of the check messages: an error is a red disc with a cross,
        # a warning a yellow triangle.
        if kind == "error":
            return round_sign(16, DARK_RED, RED, "cross")
        return triangle_sign(16, YELLOW)

    def check_glyph(ok):
        # The small verdict picture beside a firebox check.
        return round_sign(11, DARK_GREEN if ok else DARK_RED, GREEN if ok else RED, "tick" if ok else "cross")

    def check_errors():
        # The check page's button on an invalid result: the clipboard with a red cross.
        p = glyph_check()
        p.rect(4, 4, 12, 14, PAPER)
        cross(p, RED, 2.0, 5)
        return p

    def details_off():
        # Back from the detail tables: the magnifier with a minus.
        p = Picture(16, 16)
        p.line(9, 9, 14, 14, 2.6, BROWN)
        p.disc(6.5, 6.5, 5.5, g["DARK"])
        p.disc(6.5, 6.5, 4.2, (220, 235, 250))
        p.rect(4, 6, 9, 7, g["DARK"])
        return p

    def detail_values():
        # The detail values of a result kind: a sheet of rows of numbers.
        p = Picture(16, 16)
        p.rect(2, 1, 14, 15, WHITE)
        p.frame(2, 1, 14, 15, GREY)
        for y in (4, 7, 10):
            p.rect(4, y, 7, y + 1, BLUE)
            p.rect(9, y, 12, y + 1, BLACK)
        return p

    def reset():
        # Back to the defaults, or a proposal: a circular arrow.
        p = Picture(16, 16)
        for k in range(0, 300, 10):
            a = math.radians(k - 60)
            p.disc(8 + 5.5 * math.cos(a), 8 + 5.5 * math.sin(a), 1.1, GREEN)
        p.polygon([(10, 1), (15, 4), (10, 7)], GREEN)
        return p

    def table():
        # A result table: a grid.
        p = Picture(16, 16)
        p.rect(1, 2, 15, 14, WHITE)
        p.frame(1, 2, 15, 14, DARK_STEEL)
        p.rect(1, 2, 15, 5, STEEL)
        for y in (8, 11):
            p.rect(1, y, 15, y + 1, LIGHT_GREY)
        for x in (6, 10):
            p.rect(x, 2, x + 1, 14, LIGHT_GREY)
        return p

    def go_to():
        # A where-to-find line: an arrow into a field.
        p = Picture(16, 16)
        p.rect(9, 3, 15, 13, WHITE)
        p.frame(9, 3, 15, 13, GREY)
        p.polygon([(1, 6), (6, 6), (6, 3), (11, 8), (6, 13), (6, 10), (1, 10)], BLUE)
        return p

    def further_result():
        # A further result of the result-kind list: a sheet with a plus.
        p = Picture(16, 16)
        p.rect(3, 1, 13, 15, PAPER)
        p.frame(3, 1, 13, 15, GREY)
        p.rect(5, 7, 11, 9, BLUE)
        p.rect(7, 5, 9, 11, BLUE)
        return p

    def nozzle():
        # The nozzle at the outlet: a cone narrowing the pipe.
        p = Picture(19, 19)
        p.rect(5, 12, 14, 19, DARK_STEEL)
        p.polygon([(5, 12), (14, 12), (11, 3), (8, 3)], STEEL)
        p.rect(8, 1, 11, 3, DARK_STEEL)
        return p

    def logo():
        # The steel-chimney module: "TBQ" under a flame on a steel plate.
        p = Picture(40, 40)
        p.rect(1, 1, 39, 39, STEEL)
        p.frame(1, 1, 39, 39, DARK_STEEL)
        p.polygon([(20, 4), (26, 14), (23, 19), (17, 19), (14, 14)], ORANGE)
        p.polygon([(20, 9), (23, 15), (20, 18), (17, 15)], YELLOW)
        letters(p, 9, 24, "TBQ", BLACK, 2)
        return p

    def air_routing(code):
        # The air routings of the concept: flue gas (grey) up the chimney, air (blue) by the
        # route the code names.
        p = Picture(35, 35, WHITE)
        p.rect(15, 2, 21, 33, DARK_STEEL)       # the chimney's flue
        p.rect(6, 24, 15, 28, DARK_STEEL)       # the connecting piece
        p.rect(1, 22, 7, 33, GREY)              # the appliance
        arrow_up = lambda x, y: p.polygon([(x - 2, y + 3), (x + 2, y + 3), (x, y)], BLUE)
        if code in (11, 12):                    # from the room
            p.line(3, 10, 3, 20, 1.5, BLUE)
            arrow_up(3, 8) if code == 11 else p.rect(6, 23, 15, 29, BLUE)
            if code == 12:
                p.rect(6, 25, 15, 27, DARK_STEEL)
        elif code in (21, 26):                  # down the chimney's annular gap
            p.rect(13, 2, 15, 33 if code == 21 else 20, BLUE)
            p.rect(21, 2, 23, 33 if code == 21 else 20, BLUE)
            p.rect(6, 22, 13, 24, BLUE)
        elif code in (22, 24):                  # through the connecting piece's gap
            p.rect(6, 22, 15, 24, BLUE)
            p.rect(6, 28, 15, 30, BLUE)
            p.rect(22, 28, 33, 30, BLUE)
        elif code == 23:                        # a separate supply duct
            p.rect(27, 2, 30, 30, BLUE)
            p.rect(7, 30, 30, 33, BLUE)
        elif code == 25:                        # straight from outside through the wall
            p.rect(0, 16, 6, 19, BLUE)
            p.rect(3, 16, 6, 22, BLUE)
        return p

    table_ = g["PICTURES"]
    new = {
        "Aw_Fehler": lambda: message_sign("error"),
        "Aw_Warnung": lambda: message_sign("warning"),
        "CheckOk": lambda: check_glyph(True),
        "CheckNOk": lambda: check_glyph(False),
        "SB_CheckErr": check_errors,
        "SB_DetailsAus": details_off,
        "SB_Detailwerte": detail_values,
        "SB_Reset": reset,
        "SB_Tabelle": table,
        "Aw_WoFiGoto": go_to,
        "Aw_ZusErg": further_result,
        "Aw_SKV": lambda: placed(chimney_fan(""), 20, 18),
        "SKV": lambda: placed(chimney_fan(""), 20, 20),
        "MSD": lambda: placed(silencer(True), 19, 22),
        "ASD": lambda: placed(silencer(False), 22, 19),
        "Duese": nozzle,
        "LogoTBQ": logo,
    }
    for code in (11, 12, 21, 22, 23, 24, 25, 26):
        new["Aw_Luft%02d" % code] = (lambda code=code: air_routing(code))
    for code in (90, 91, 92, 95, 96, 97, 98, 99, 101101, 103601, 104801, 134301, 192001, 999901, 999902):
        new["B_Mue%06d" % code] = (lambda code=code: scaled(outlet(code), 120, 6))
    clash = sorted(set(new) & set(table_))
    if clash:
        raise SystemExit("picture names drawn twice: " + ", ".join(clash))
    table_.update(new)
