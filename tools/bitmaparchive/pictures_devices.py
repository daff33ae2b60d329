"""Pictures of the secondary-air and building-part pages, added to draw_pictures.py's table.

draw_pictures.py calls add_pictures(globals()) before it writes the files, so these pictures
use its Picture class and colours.
"""


def add_pictures(g):
    Picture = g["Picture"]
    BLACK, WHITE, BLUE, GREY, LIGHT_GREY, ORANGE = (g[n] for n in ("BLACK", "WHITE", "BLUE", "GREY",
                                                                   "LIGHT_GREY", "ORANGE"))

    def go_to_section():
        """Jump to another page: a bent arrow."""
        p = Picture(16, 16)
        p.rect(2, 4, 10, 7, BLUE)
        p.rect(2, 4, 5, 13, BLUE)
        p.polygon([(9, 1), (9, 10), (14, 5.5)], BLUE)
        return p

    def wall_layers():
        """A wall entered as layers: three strips of different material."""
        p = Picture(22, 22)
        for i, colour in enumerate((LIGHT_GREY, ORANGE, GREY)):
            p.rect(3 + 6 * i, 2, 9 + 6 * i, 20, colour)
        p.frame(3, 2, 21, 20, BLACK)
        return p

    def wall_shell():
        """A wall entered as one shell with its resistance."""
        p = Picture(22, 22)
        p.rect(3, 2, 19, 20, LIGHT_GREY)
        p.frame(3, 2, 19, 20, BLACK)
        p.rect(7, 10, 15, 12, WHITE)
        return p

    g["PICTURES"].update({
        "SB_GoTo": go_to_section,
        "SMArt_Wlz": wall_layers,
        "SMArt_Wdw": wall_shell,
    })
