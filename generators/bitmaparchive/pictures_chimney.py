"""Pictures of the chimney pages, added to draw_pictures.py's table.

draw_pictures.py calls add_pictures(globals()) before it writes the files, so these pictures
use its Picture class, its colours and its helpers.
"""


def add_pictures(g):
    Picture = g["Picture"]
    text = g["text"]
    outlet = g["outlet"]
    triangle_sign = g["triangle_sign"]
    WHITE, BLACK, BLUE, RED, GREEN, GREY = g["WHITE"], g["BLACK"], g["BLUE"], g["RED"], g["GREEN"], g["GREY"]
    YELLOW, ORANGE = g["YELLOW"], g["ORANGE"]
    LIGHT_GREY, STEEL, DARK_STEEL, BRICK = g["LIGHT_GREY"], g["STEEL"], g["DARK_STEEL"], g["BRICK"]
    SKY, DARK, BROWN = g["SKY"], g["DARK"], g["BROWN"]
    CERAMIC = (225, 205, 170)
    CONCRETE = (175, 175, 165)
    ROOF = (150, 60, 45)

    def shaft_category(code):
        """Construction of a chimney section: the shaft cut open, with the pipe and insulation it
        holds; industry (F) drawn in concrete, houses (S) in brick."""
        p = Picture(19, 19, WHITE)
        if code == "S0":
            p.rect(2, 2, 17, 17, LIGHT_GREY)
            p.frame(2, 2, 17, 17, GREY)
            text(p, 8, 7, "?", DARK)
            return p
        shell = CONCRETE if code.startswith("F") else BRICK
        p.rect(1, 1, 18, 18, shell)
        p.rect(3, 3, 16, 16, WHITE)
        rest = code[1:]
        if rest == "3":  # three shells: ceramic liner, insulation, shell
            p.rect(3, 3, 16, 16, YELLOW)
            p.rect(6, 1, 13, 18, CERAMIC)
            p.rect(7, 1, 12, 18, WHITE)
        elif rest.startswith("1x"):
            if rest.endswith("R2"):
                p.rect(5, 3, 14, 16, YELLOW)
            p.rect(7, 3, 12, 16, DARK_STEEL)
            p.rect(8, 3, 11, 16, (225, 230, 235))
        return p

    def flow(kind):
        """Air in the annular gap beside the flue: none, with the flue gas, against it."""
        p = Picture(19, 19, WHITE)
        p.rect(7, 0, 12, 19, DARK_STEEL)
        p.line(9.5, 16, 9.5, 3, 1.5, RED)
        p.polygon([(7.5, 5), (11.5, 5), (9.5, 1)], RED)
        for x in (3, 16):
            if kind == "none":
                p.rect(x - 1, 8, x + 2, 11, LIGHT_GREY)
                continue
            up = kind == "parallel"
            p.line(x + 0.5, 15 if up else 4, x + 0.5, 5 if up else 15, 1.5, BLUE)
            tip = [(x - 1.5, 6), (x + 2.5, 6), (x + 0.5, 2)] if up else [(x - 1.5, 13), (x + 2.5, 13), (x + 0.5, 17)]
            p.polygon(tip, BLUE)
        return p

    def heights(kind):
        """Height H and length L of a chimney section, 120 x 120, by the sections it serves:
        the extension piece above the roof, the whole chimney of one appliance, the sections
        at the top level, the sections from below to the top level, or a lower section."""
        p = Picture(120, 120, WHITE)
        if kind == "V":
            p.polygon([(0, 100), (60, 60), (120, 100), (120, 120), (0, 120)], ROOF)
            p.rect(48, 14, 72, 78, BRICK)
            p.rect(54, 14, 66, 78, LIGHT_GREY)
            bottom, top = 70, 14
        else:
            p.polygon([(0, 30), (60, 4), (120, 30)], ROOF)
            for y in (58, 86):
                p.rect(0, y, 120, y + 3, LIGHT_GREY)
            p.rect(48, 0, 72, 120, BRICK)
            p.rect(54, 0, 66, 120, LIGHT_GREY)
            bottom, top = {
                "Efb": (112, 4),
                "2MfB": (58, 4),
                "12MfB": (112, 4),
                "1Mfb": (112, 61),
            }[kind]
            p.rect(54, top, 66, bottom, SKY)
            for y in (92, 64):
                if kind == "Efb" and y == 64:
                    continue
                p.rect(22, y, 48, y + 6, STEEL)
                p.rect(10, y - 8, 22, y + 14, DARK_STEEL)
        p.line(84, bottom, 84, top, 1, RED)
        for y in (bottom, top):
            p.line(78, y, 90, y, 1, RED)
        text(p, 90, (bottom + top) // 2 - 4, "H", RED, 2)
        p.line(40, bottom, 40, top, 1, BLUE)
        text(p, 30, (bottom + top) // 2 - 4, "L", BLUE, 2)
        return p

    def length_l0(foundation, gap):
        """The length L0 from the lowest inlet down to the foot of the chimney, 120 x 120: the
        chimney standing on a foundation block or not, with one flue or an annular gap."""
        p = Picture(120, 120, WHITE)
        foot = 96 if foundation else 108
        if foundation:
            p.rect(30, 96, 90, 116, CONCRETE)
            p.frame(30, 96, 90, 116, GREY)
        p.rect(48, 0, 72, foot, BRICK)
        if gap:
            p.rect(52, 0, 68, foot - 4, LIGHT_GREY)
            p.rect(56, 0, 64, foot - 8, SKY)
        else:
            p.rect(54, 0, 66, foot - 4, SKY)
        inlet = 40
        p.rect(14, inlet - 3, 48, inlet + 3, STEEL)
        p.rect(6, inlet - 10, 14, inlet + 10, DARK_STEEL)
        p.line(84, inlet, 84, foot, 1, BLUE)
        for y in (inlet, foot):
            p.line(78, y, 90, y, 1, BLUE)
        text(p, 90, (inlet + foot) // 2 - 4, "L", BLUE, 2)
        return p

    def corner_radius(inner):
        """The corner radius r of a square flue, inside a pipe or of the shaft, 102 x 102."""
        p = Picture(102, 102, WHITE)
        if inner:
            p.rect(6, 6, 96, 96, BRICK)
            p.rect(12, 12, 90, 90, WHITE)
        p.rect(24, 24, 78, 78, DARK_STEEL)
        p.rect(28, 28, 74, 74, WHITE)
        p.rect(28, 28, 40, 40, DARK_STEEL)
        p.disc(40, 40, 12, WHITE)
        p.line(40, 40, 31.5, 31.5, 1, RED)
        text(p, 44, 42, "R", RED, 2)
        return p

    def stamp():
        """The product designation: a stamp."""
        p = Picture(19, 19)
        p.rect(2, 13, 17, 17, RED)
        p.rect(7, 7, 12, 13, BROWN)
        p.disc(9.5, 5, 4, BROWN)
        return p

    def resistance(group):
        """Thermal resistance by its group value (a class letter) or exactly (a value)."""
        p = Picture(19, 19, WHITE)
        p.rect(2, 2, 17, 17, BRICK)
        if group:
            text(p, 7, 6, "R", WHITE)
            p.rect(4, 14, 15, 15, WHITE)
        else:
            text(p, 4, 6, "R", WHITE)
            p.rect(10, 8, 15, 9, WHITE)
            p.rect(10, 11, 15, 12, WHITE)
        return p

    def diameter_glyph():
        """F5 proposes a diameter: a circle with its diameter."""
        p = Picture(16, 16)
        p.disc(8, 8, 7, DARK_STEEL)
        p.disc(8, 8, 5.5, (225, 230, 235))
        p.line(3, 13, 13, 3, 1.4, RED)
        return p

    def approval_glyph():
        """Approval documents: a sheet with a seal."""
        p = Picture(16, 16)
        p.rect(3, 1, 13, 15, WHITE)
        p.frame(3, 1, 13, 15, GREY)
        for y in (4, 6, 8):
            p.rect(5, y, 11, y + 1, GREY)
        p.disc(10, 12, 3, GREEN)
        return p

    def details_off():
        """Details shown: the magnifier with a minus."""
        p = Picture(16, 16)
        p.line(9, 9, 14, 14, 2.6, BROWN)
        p.disc(6.5, 6.5, 5.5, DARK)
        p.disc(6.5, 6.5, 4.2, (220, 235, 250))
        p.rect(4, 6, 9, 7, DARK)
        return p

    def outlet_large(code):
        """The outlet fitting of a code at the size of its page, 120 x 120."""
        small = outlet(code)
        p = Picture(120, 120, WHITE)
        scale = 5
        x0 = (120 - small.w * scale) // 2
        y0 = 120 - small.h * scale - 6
        for y in range(small.h):
            for x in range(small.w):
                colour = small.px[y][x]
                if colour != g["KEY"]:
                    p.rect(x0 + x * scale, y0 + y * scale, x0 + (x + 1) * scale, y0 + (y + 1) * scale, colour)
        return p

    pictures = {}
    for code in ("S1", "S1xR1", "S1xR2", "S3", "S0", "F1", "F1xR1", "F1xR2", "F3"):
        pictures["SKAT_" + code] = (lambda code=code: shaft_category(code))
    pictures["RS_KeinStrom"] = lambda: flow("none")
    pictures["RS_Gleichstrom"] = lambda: flow("parallel")
    pictures["RS_Gegenstrom"] = lambda: flow("counter")
    for kind in ("V", "Efb", "2MfB", "12MfB", "1Mfb"):
        pictures["SchoHL" + kind] = (lambda kind=kind: heights(kind))
    pictures["SchoL0"] = lambda: length_l0(False, False)
    pictures["SchoL0F"] = lambda: length_l0(True, False)
    pictures["SchoL0S"] = lambda: length_l0(False, True)
    pictures["SchoL0SF"] = lambda: length_l0(True, True)
    pictures["Achtung2"] = lambda: triangle_sign(19, ORANGE)
    pictures["QiEckRad"] = lambda: corner_radius(True)
    pictures["QaEckRad"] = lambda: corner_radius(False)
    pictures["Stempel"] = stamp
    pictures["WdwGruppe"] = lambda: resistance(True)
    pictures["WdwExakt"] = lambda: resistance(False)
    pictures["SB_F5Durchm"] = diameter_glyph
    pictures["SB_Zulassung"] = approval_glyph
    g["PICTURES"].update(pictures)
