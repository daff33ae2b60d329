"""Pictures of the supply-air, exhaust-air and air-duct pages.

Imported by draw_pictures.py, whose picture table register_air_pictures extends; run
draw_pictures.py by hand after changing a picture here.
"""


def register_air_pictures(g):
    """Adds the pictures of the air pages to the picture table of the drawing module g."""
    Picture, text = g["Picture"], g["text"]
    BLACK, WHITE, BLUE, STEEL, DARK_STEEL = g["BLACK"], g["WHITE"], g["BLUE"], g["STEEL"], g["DARK_STEEL"]

    def duct_subsections():
        # F5 of the duct kinds: a horizontal duct in three subsections.
        p = Picture(16, 16)
        for x0, x1 in ((0, 5), (5, 10), (10, 16)):
            p.rect(x0, 5, x1, 11, STEEL)
            p.frame(x0, 5, x1, 11, DARK_STEEL)
        return p

    def duct_opening(grille):
        # The openings at a duct's ends: a wall with an opening, barred when it has a grille.
        p = Picture(16, 16)
        # The wall stops a row short: the bottom-left pixel is the see-through key.
        p.rect(0, 0, 5, 15, DARK_STEEL)
        p.rect(0, 4, 5, 12, WHITE)
        p.polygon([(7, 6), (12, 6), (12, 3), (16, 8), (12, 13), (12, 10), (7, 10)], BLUE)
        if grille:
            for y in (6, 9):
                p.rect(0, y, 5, y + 1, BLACK)
        return p

    def subsection_number(n):
        # The selected subsection of a duct: its number on a duct piece.
        p = Picture(19, 19, WHITE)
        p.rect(1, 4, 18, 15, STEEL)
        p.frame(1, 4, 18, 15, DARK_STEEL)
        text(p, 6, 5, str(n), BLACK, 2)
        return p

    table = g["PICTURES"]
    new = {
        "SB_AbsWaag": duct_subsections,
        "SB_Oeff": lambda: duct_opening(False),
        "SB_OeffGitt": lambda: duct_opening(True),
    }
    for n in (1, 2, 3):
        new["Abs" + str(n)] = (lambda n=n: subsection_number(n))
    clash = sorted(set(new) & set(table))
    if clash:
        raise SystemExit("picture names drawn twice: " + ", ".join(clash))
    table.update(new)
