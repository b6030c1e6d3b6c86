"""What tells the twelve animals apart. Heads are drawn around their centre, 124 wide and 106 high."""

from typing import NamedTuple

from .icons import heart
from .palette import INK, PINK, WHITE, Shades
from .svg import at, circle, ellipse, glassy, line, mirrored, path, rect

EDGE = 4
BEAK_ORANGE = "#ff9d26"


class Species(NamedTuple):
    """`ear` is the right ear around its root, which sits at `ear_root` on the head; `tail` likewise."""

    name: str
    fur: str
    belly: str
    snout: str  # "nose", "beak", "pig" or "smile"
    markings: str = ""
    ear: str = ""
    ear_root: tuple = (38, -32)
    tail: str = ""
    headwear: str = ""
    arms: str = None
    feet: str = None
    ear_tip: tuple = (10, -19, 26)  # a circle (x, y, radius) around the far end of the ear, from its root


def pointed_ear(fur, inner):
    return (path("M-24-10Q-2-32 15-38Q21-39 22-32Q26-8 18 20Z", fur, INK, EDGE)
            + path("M-6-11Q3-21 12-25Q16-12 13 2Z", inner))


def round_ear(fur, inner, radius=20):
    return circle(6, -9, radius, fur, INK, EDGE) + circle(8, -11, radius / 2, inner)


def _long_ear(fur):
    return ellipse(0, -28, 16, 40, fur, INK, EDGE) + ellipse(0, -32, 7, 26, PINK)


def _rope_tail(curve, fur, width):
    return line(curve, INK, width + 2 * EDGE) + line(curve, fur, width)


def _bushy_tail(fur, tip, stripes=""):
    outline = "M0 8C40 20 70-12 58-58C36-50 18-40 18-22Q14-10 0-10Z"
    return (path(outline, fur) + path("M58-58Q40-52 29-42Q36-30 44-36Q50-24 60-26Q62-42 58-58Z", tip)
            + stripes + path(outline, None, INK, EDGE))


def muzzle(colour):
    return ellipse(0, 21, 24, 18, colour)


def heart_face(colour):
    return mirrored(circle(22, -1, 25, colour)) + ellipse(0, 21, 42, 26, colour)


def whiskers():
    return mirrored(line("M50 12 69 8M50 21 68 24", INK, 2.2))


_CAT_TAIL = "M0 0C30 4 46-14 40-42"
_CHARCOAL = "#5b4a72"
_PEARL = Shades(WHITE, "#ffeef5", PINK)

SPECIES = (
    Species("Kali", "#ffb04a", "#fff0d4", "nose",
            markings=line("M0-48V-34M-16-46-13-35M16-46 13-35", "#e07c12", 7) + muzzle("#fff0d4"),
            ear=pointed_ear("#ffb04a", PINK), headwear=whiskers(),
            tail=_rope_tail(_CAT_TAIL, "#ffb04a", 14) + line("M37-24 45-23M29-11 35-5", "#e07c12", 5)),
    Species("Pingu", "#44558f", WHITE, "beak", markings=heart_face(WHITE), feet=BEAK_ORANGE,
            headwear=path("M-10-51Q-14-64-4-66Q-2-60 1-57Q4-68 13-65Q8-58 9-51", "#44558f", INK, EDGE)),
    Species("Jack", "#a96b3f", "#ffdcb0", "smile",
            markings=heart_face("#ffdcb0") + mirrored(circle(3.5, 12, 1.8, INK)),
            ear=round_ear("#a96b3f", "#ffdcb0", 18), ear_root=(57, 9),
            tail=_rope_tail("M0 2C34 8 54-14 48-36C43-52 24-46 30-33", "#a96b3f", 8),
            headwear=path("M-12-51Q-10-66 4-66Q0-61 2-58Q8-64 16-61Q10-57 10-51", "#a96b3f", INK, EDGE)),
    Species("Roo", "#f4efff", "#ffdbe8", "nose", markings=muzzle(WHITE), ear=_long_ear("#f4efff"),
            ear_tip=(0, -50, 21), ear_root=(27, -38), tail=circle(14, 6, 13, WHITE, INK, EDGE)),
    Species("Momo", WHITE, "#e8e2f4", "nose",
            markings=mirrored(at(26, 1, ellipse(0, 0, 17, 21, "#8d7fa6"), rotate=-20)),
            ear=round_ear(_CHARCOAL, "#74638c"), arms=_CHARCOAL, feet=_CHARCOAL),
    Species("Ryanca", "#ff7a3c", WHITE, "nose",
            markings=path("M-59 6Q-24-6 0 14Q24-6 59 6Q52 49 0 51Q-52 49-59 6Z", WHITE),
            ear=pointed_ear("#ff7a3c", _CHARCOAL), tail=_bushy_tail("#ff7a3c", WHITE), feet="#8a4630"),
    Species("Pearl", "#bfe0f5", WHITE, "nose",
            markings=muzzle(WHITE) + circle(-22, -34, 4, "#93c2e3") + circle(-34, -27, 3, "#93c2e3"),
            tail=path("M0 12Q24 16 34 2Q52 4 56-10Q44-16 36-11Q38-24 28-30Q18-20 22-8Q12-2 0-6Z", "#bfe0f5",
                      INK, EDGE),
            headwear=whiskers() + at(33, -43, *(at(0, 0, circle(0, -11, 8, PINK, INK, 2.5), rotate=72 * turn)
                                                 for turn in range(5)),
                                      circle(0, 0, 8.5, glassy(_PEARL), INK, 2.5))),
    Species("Flash", "#6fd04f", "#f2ffc4", "smile",
            markings=ellipse(0, 31, 36, 18, "#c9f291") + circle(0, -36, 5, "#49ad3c")
            + mirrored(circle(13, -29, 3.2, "#49ad3c"), circle(4, 11, 1.7, INK)),
            ear=round_ear("#6fd04f", "#a6e877", 18), ear_root=(27, -34)),
    Species("Piggles", "#ffb3c7", "#ffe1ea", "pig", ear=pointed_ear("#ffb3c7", "#ff7aa8"), feet="#f58cab",
            tail=_rope_tail("M4 2C30 8 36-16 23-15C12-12 26 6 40-8", "#ffb3c7", 4)),
    Species("Sugar", "#c98b55", "#ffe6c2", "nose", markings=muzzle("#ffe6c2"),
            ear=round_ear("#c98b55", "#ffe6c2"), tail=circle(12, 8, 10, "#c98b55", INK, EDGE)),
    Species("Patrick", "#b3b0c6", "#f1eff8", "nose",
            markings=rect(-54, -18, 108, 36, "#7b6d96", radius=18) + muzzle(WHITE),
            ear=pointed_ear("#b3b0c6", _CHARCOAL), feet=_CHARCOAL,
            tail=_bushy_tail("#b3b0c6", _CHARCOAL, line("M22-20Q34-6 49-6", _CHARCOAL, 8))),
    Species("Cupid", "#ffe45c", "#fff8cf", "beak", feet=BEAK_ORANGE,
            headwear=at(0, -61, heart(), scale=0.36)),
)

# A boss only: never the player's animal.
MOW = Species("Mow", "#8a7a9e", "#d8cde6", "pig", feet=PINK, arms="#5e5273",
              markings=ellipse(0, 14, 44, 33, "#d8cde6"), ear=round_ear("#8a7a9e", PINK, 12),
              ear_root=(45, -22), headwear=whiskers())
