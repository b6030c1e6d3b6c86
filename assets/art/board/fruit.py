"""The fruit that a falling bubble turns into, one for each colour."""

from art.kit import *


def _leaf(x, y, rotate):
    return at(x, y, path("M0 0Q6-14 22-10Q16 4 0 0Z", lit(GREEN), GREEN.dark, 2), rotate=rotate)


def _stem(x, y):
    return line(f"M{x} {y}q0-7 4-11", BROWN, 4)


def _grapes(shades):
    berries = [(-19, -12), (0, -15), (19, -12), (-10, 5), (10, 5), (0, 21)]
    return _stem(0, -24) + _leaf(2, -26, 0) + "".join(at(x, y, ball(shades, radius=13)) for x, y in berries)


def _blueberries(shades):
    def berry(x, y, radius):
        return at(x, y, ball(shades, at(6, -8, polygon(star_points(5, 12, 6), shades.dark)), radius))

    return _leaf(0, -14, -35) + berry(14, -3, 20) + berry(-10, 9, 24)


def _pear(shades):
    body = path("M0-27C14-27 12-10 21 1C35 21 19 34 0 34C-19 34-35 21-21 1C-12-10-14-27 0-27Z",
                glassy(shades), shades.dark, 2.5)
    return _stem(0, -25) + body + _leaf(3, -28, 10) + shine(-11, 5, 9, 4, -60)


def _lemon(shades):
    body = path("M-36 0Q-34-6-29-8C-20-30 20-30 29-8Q34-6 36 0Q34 6 29 8C20 30-20 30-29 8Q-34 6-36 0Z",
                glassy(shades), shades.dark, 2.5)
    return at(0, 2, body, rotate=-25) + shine(-10, -9, 11, 5) + _leaf(22, -18, -70)


def _orange(shades):
    pores = "".join(circle(x, y, 1.8, shades.dark, opacity=0.5) for x, y in ((14, 12), (22, 3), (6, 21)))
    return at(0, 3, ball(shades, pores, 31)) + _leaf(0, -26, -5)


def _strawberry(shades):
    body = path("M0-21C26-33 38-8 22 16Q8 36 0 35Q-8 36-22 16C-38-8-26-33 0-21Z", glassy(shades), shades.dark,
                2.5)
    seeds = mirrored(*(ellipse(x, y, 1.7, 2.6, GOLD.light) for x, y in ((0, 0), (16, -4), (9, 11), (0, 22))))
    return body + seeds + _stem(0, -24) + at(0, -22, polygon(star_points(6, 20, 8), lit(GREEN), GREEN.dark,
                                                             2), scale=(1, 0.55))


FRUITS = {1: _grapes, 2: _blueberries, 3: _pear, 4: _lemon, 5: _orange, 6: _strawberry}


def build(out):
    for colour, draw in FRUITS.items():
        out.picture(f"Image/bubbles/fruit_{colour}.png", 128, 128, at(64, 64, draw(BUBBLE_SHADES[colour])))
