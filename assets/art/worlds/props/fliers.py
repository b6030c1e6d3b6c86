"""Small things that move through the air, each centred on the origin."""

from art.kit import (GOLD, HEART_OUTLINE, INK, PINK, RED, WHITE, at, circle, ellipse, glassy, glow, line,
                     mirrored, path, sparkle)

from .base import BLOSSOM, LAMPLIGHT, SNOW, gleam, shades_of, solid


def butterfly(colour):
    wings = shades_of(colour)
    return (mirrored(path("M0 0C4-22 24-20 19-4Q16 1 8 2C20 6 10 22 0 4Z", glassy(wings), wings.dark, 1.4),
                     circle(12, -8, 3, WHITE)) + line("M0-7V8", INK, 3))


def bird(colour=WHITE):
    return mirrored(path("M0 6Q6-12 24-6Q12-4 0 10Z", colour, shades_of(colour).dark, 1))


def bat():
    half = path("M0-4Q14-18 30-8Q22-4 22 4Q14 0 11 8Q6 4 0 10Z", "#3a2260", "#9f7ae0", 1.2)
    return (mirrored(half, path("M2-7 6-15 8-4Z", "#3a2260")) + circle(0, 0, 8, "#3a2260")
            + mirrored(circle(3, -1, 1.9, LAMPLIGHT)))


def ghost():
    return (solid("M-24 28V-6C-24-40 24-40 24-6V28Q18 18 12 28Q6 18 0 28Q-6 18-12 28Q-18 18-24 28Z", SNOW)
            + mirrored(ellipse(8, -8, 3, 4.5, INK), ellipse(15, 0, 4, 2.4, PINK))
            + ellipse(0, 3, 3.4, 4.4, INK))


def kite(colour):
    cloth = shades_of(colour)
    bows = (at(x, y, path("M-7-4 7 4V-4L-7 4Z", GOLD.mid)) for x, y in ((5, 24), (-1, 44), (-2, 62)))
    return (line("M0 8Q12 26 0 42T4 72", WHITE, 1.8) + "".join(bows) + solid("M0-70 28-40 0 10-28-40Z", cloth)
            + path("M0-69 27-40H0ZM0-40V8L-27-40Z", WHITE, opacity=0.75))


def heart_balloon(colour):
    skin = shades_of(colour)
    return line("M0 4Q8 20 0 32T2 52", WHITE, 1.5) + at(
        0, -20, path(HEART_OUTLINE, glassy(skin), skin.dark, 3), gleam(-24, -22, 12, 6), scale=0.6)


def sky_lantern():
    return (glow(0, 0, 30, LAMPLIGHT, 0.6) + path("M-9 16C-26-26 26-26 9 16Z", glassy(shades_of("#ffab4a")))
            + ellipse(0, 15, 9, 3, "#fff6c2", RED.dark, 1))


def snowflake():
    arm = line("M0 0V-11M-3.5-9 0-6 3.5-9", WHITE, 2)
    return "".join(at(0, 0, arm, rotate=turn) for turn in range(0, 360, 60))


def petal():
    return path("M0 9C-12 0-6-11 0-6C6-11 12 0 0 9Z", BLOSSOM.light, BLOSSOM.mid, 1.2)


def twinkle(colour=WHITE):
    return glow(0, 0, 15, colour, 0.6) + sparkle(0, 0, 12)


def firefly(colour):
    return glow(0, 0, 15, colour, 0.9) + circle(0, 0, 3, WHITE)


def tumbleweed():
    return "".join(at(0, 0, ellipse(2, 0, 17, 9, None, "#a9743a", 1.8), rotate=turn)
                   for turn in range(0, 360, 52))
