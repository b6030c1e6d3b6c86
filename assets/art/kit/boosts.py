"""The nine boosts. Each fits a square of 100 around the origin."""

from .bubbles import ball, bubble
from .icons import sparkle
from .palette import BLUE, BUBBLE_SHADES, GOLD, GREEN, ICE, INK, ORANGE, PURPLE, RED, WHITE, WOOD, Shades
from .svg import at, circle, clipped, glassy, line, linear, lit, path, polar, rect

BOOST_NAMES = {1: "Sniper", 2: "Overload", 3: "Director", 4: "Recall", 5: "Foresight", 6: "Rainbow",
               7: "Fireball", 8: "Renew", 9: "Diffusion"}
_TEAL = Shades("#b5fff0", "#22c7b8", "#0c7f86")


def _sniper():
    sights = (at(0, 0, line("M0-43V-22", INK, 11), line("M0-43V-22", WHITE, 5), rotate=90 * turn)
              for turn in range(4))
    return (ball(RED, circle(0, 0, 23, None, WHITE, 8) + circle(0, 0, 8, WHITE), 41) + "".join(sights))


def _overload():
    return at(0, -20, bubble(4, 27)) + at(-22, 19, bubble(2, 27)) + at(22, 19, bubble(6, 27))


def _director():
    def reel(x, y, radius):
        holes = (circle(*polar(radius * 0.52, 90 * turn + 20), radius * 0.2, PURPLE.dark)
                 for turn in range(4))
        return at(x, y, circle(0, 0, radius, lit(GOLD), INK, 3.5), *holes)

    return (reel(-25, -22, 18) + reel(9, -25, 21) + path("M20 12 45-2V38L20 24Z", lit(BLUE), INK, 3.5)
            + rect(-44, -6, 68, 48, lit(PURPLE), INK, 3.5, 11)
            + path("M-10 1 0 14H-20ZM-10 35 0 22H-20Z", WHITE, WHITE, 2))


def _recall():
    bend = "M-14-26H4A31 31 0 0 1 4 36H-14"
    head = "M-14-45V-7L-42-26Z"
    return (line(bend, GREEN.dark, 21) + path(head, GREEN.dark, GREEN.dark, 8) + line(bend, GREEN.light, 13)
            + path(head, GREEN.light) + at(0, 5, bubble(1, 18)))


def _foresight():
    eye = (path("M-25 2Q0-24 25 2Q0 26-25 2Z", WHITE, PURPLE.dark, 3) + circle(0, 1, 10.5, glassy(BLUE))
           + circle(0, 1, 5, INK) + circle(-3, -2, 2.4, WHITE))
    return (path("M-22 24H22L32 45H-32Z", lit(WOOD), WOOD.dark, 4)
            + at(0, -8, ball(BUBBLE_SHADES[1], eye, 40)) + sparkle(37, -36, 11, GOLD.light))


def _rainbow():
    arcs = (circle(14, 40, 84 - 12 * index, BUBBLE_SHADES[colour].mid)
            for index, colour in enumerate((6, 5, 4, 3, 2, 1)))
    return ball(PURPLE, clipped(circle(0, 0, 36, WHITE), *arcs), 45) + sparkle(35, -34, 13)


def _fireball():
    flame = "M-31 2C-34-16-24-24-22-38C-14-32-11-28-10-24C-8-38 0-46 8-56C8-42 16-36 18-26C22-29 25-33 26-38"
    flame += "C33-24 35-12 31 2C28 44-28 44-31 2Z"
    return at(-3, 9, path(flame, linear(ORANGE.mid, RED.mid), RED.dark, 3.5),
              at(0, 4, path(flame, lit(GOLD)), scale=0.76),
              at(0, 8, ball(Shades("#fffbc2", "#ffa11f", "#e0440e"), radius=24)), rotate=22, scale=1.04)


def _renew():
    arrow = line("M-21-6A22 22 0 0 1 14-17", WHITE, 8) + path("M23-24V-5L5-8Z", WHITE, WHITE, 2)
    return ball(_TEAL, arrow + at(0, 0, arrow, rotate=180), 45)


def _diffusion():
    flask = "M-11-34V-14C-44 0-38 46 0 46C38 46 44 0 11-14V-34Z"
    potion = path("M-40 10Q-20 0 0 9T40 6V50H-40Z", lit(BUBBLE_SHADES[1]))
    return (rect(-9, -47, 18, 16, lit(WOOD), WOOD.dark, 3, 4) + path(flask, lit(ICE))
            + clipped(path(flask, WHITE), potion) + path(flask, None, PURPLE.dark, 4)
            + rect(-16, -37, 32, 9, WHITE, PURPLE.dark, 3.5, 4.5) + circle(10, 26, 6, WHITE, opacity=0.6)
            + circle(-6, 33, 3.5, WHITE, opacity=0.6) + line("M-24 20Q-25 6-14-2", WHITE, 4.5)
            + at(35, -22, bubble(1, 11)) + at(-33, -24, bubble(1, 8)))


_DRAWINGS = (_sniper, _overload, _director, _recall, _foresight, _rainbow, _fireball, _renew, _diffusion)


def boost(boost_type):
    """The icon of boost type 1 to 9."""
    return _DRAWINGS[boost_type - 1]()
