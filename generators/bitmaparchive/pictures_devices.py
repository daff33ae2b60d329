"""Pictures of the secondary-air and building-part pages, added to draw_pictures.py's table.

draw_pictures.py calls add_pictures(globals()) before it writes the files, so these pictures
use its Picture class and colours.
"""


def add_pictures(g):
    Picture = g["Picture"]
    BLUE = g["BLUE"]

    def go_to_section():
        """Jump to another page: a bent arrow."""
        p = Picture(16, 16)
        p.rect(2, 4, 10, 7, BLUE)
        p.rect(2, 4, 5, 13, BLUE)
        p.polygon([(9, 1), (9, 10), (14, 5.5)], BLUE)
        return p

    g["PICTURES"].update({
        "SB_GoTo": go_to_section,
    })
