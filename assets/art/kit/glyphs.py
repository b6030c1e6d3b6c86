"""White signs for buttons. Each fits a square of 100 around the origin."""

from .palette import INK, WHITE
from .svg import at, line, path, polar

_EDGE = 5


def _disc(x, y, radius):
    half = f"a{radius} {radius} 0 1 0"
    return f"M{x - radius} {y}{half} {2 * radius} 0{half} {-2 * radius} 0Z"


_SPEAKER = "M-36-11H-22L-2-29V29L-22 11H-36Z"
_GEAR_TEETH = "".join("M%.1f %.1fL%.1f %.1f" % (*polar(24, 45 * turn), *polar(33, 45 * turn))
                      for turn in range(8))

# name: (filled outline, stroked outline, width of the stroke)
GLYPHS = {
    "plus": ("", "M0-28V28M-28 0H28", 20),
    "minus": ("", "M-28 0H28", 20),
    "close": ("", "M-23-23 23 23M23-23-23 23", 20),
    "check": ("", "M-29 2-10 22 29-22", 19),
    "left": ("", "M13-28-16 0 13 28", 20),
    "right": ("", "M-13-28 16 0-13 28", 20),
    "back": ("", "M-4-26-30 0-4 26M-28 0H30", 18),
    "play": ("M-20-30 32 0-20 30Z", "", 0),
    "pause": ("", "M-17-24V24M17-24V24", 20),
    "home": ("M0-34 37 0H26V32H11V9H-11V32H-26V0H-37Z", "", 0),
    "retry": ("M35-33V-7H9Z", "M27 14A30 30 0 1 1 20-22", 15),
    "gear": ("", _disc(0, 0, 21) + _GEAR_TEETH, 15),
    "info": (_disc(0, -29, 7), "M0-2V31", 18),
    "help": (_disc(0, 33, 6), "M-18-19C-16-41 20-40 19-18C18-5 0-6 0 8", 15),
    "share": (_disc(-25, 0, 10) + _disc(23, -25, 10) + _disc(23, 25, 10), "M23-25-25 0 23 25", 9),
    "friend": (_disc(0, -20, 15) + "M-29 33Q-29 7 0 7Q29 7 29 33Z", "", 0),
    "sound": (_SPEAKER, "M15-12Q22 0 15 12M28-25Q43 0 28 25", 8),
    "music": (_disc(-23, 25, 9) + _disc(19, 18, 9) + "M-14-26 28-34V-22L-14-14Z", "M-15 24V-24M27 17V-32", 8),
    "bell": ("M-31 19Q-22 9-22-8C-22-39 22-39 22-8Q22 9 31 19Z" + _disc(0, 32, 5), "", 0),
    "video": ("M-36-21H12V21H-36ZM18 0 37-16V16Z", "", 0),
}


def glyph(name, edge=INK, fill=WHITE):
    filled, stroked, width = GLYPHS[name]

    def layer(colour, spread):
        return ((path(filled, colour, colour, 7 + spread) if filled else "")
                + (line(stroked, colour, width + spread) if stroked else ""))

    return at(0, 2, layer(edge, 2 * _EDGE)) + layer(edge, 2 * _EDGE) + layer(fill, 0)
