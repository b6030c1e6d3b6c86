"""Skies, skylines and grounds for the backgrounds, on a canvas of 768 x 1024 with y down.

The tallest phones show only x 154 to 614, the board hangs over the upper 560, and the launcher and the
boosts cover the lowest 200. So landmarks stand near x 220 and 550, on y 760 to 800.
"""

from random import Random
from typing import Callable, NamedTuple

from art.kit import WHITE, at, circle, ellipse, glow, lighten, line, linear, path, rect, sparkle

from ..props import CLOUD, cloud
from ..wildlife import Area

WIDTH = 768
HEIGHT = 1024
HORIZON = 740

# Where things may fly in a scene's rig, which counts y upwards.
LOW_AIR = Area(384, 300, 260, 70)
MID_AIR = Area(384, 480, 300, 70)


class Scene(NamedTuple):
    """`paint` yields the picture. `animate` adds moving parts to a rig over it, and `at_rest` stands in for
    them where the picture is shown alone."""

    paint: Callable
    animate: Callable = None
    at_rest: str = ""


def sky(*colours):
    return rect(0, 0, WIDTH, HEIGHT, colours[-1]) + rect(0, 0, WIDTH, HORIZON, linear(*colours))


def sun(x, y, radius, colour="#fff6c2"):
    return (glow(x, y, radius * 3.4, colour, 0.7) + circle(x, y, radius * 1.3, colour, opacity=0.3)
            + circle(x, y, radius, linear(lighten(colour, 0.7), colour)))


def moon(x, y, radius, colour="#fff3c9"):
    craters = (circle(across, down, size, "#d9b98a", opacity=0.3)
               for across, down, size in ((-18, -14, 10), (20, 4, 7), (-4, 24, 8), (14, -26, 4)))
    return sun(x, y, radius, colour) + at(x, y, *craters, scale=radius / 50)


def stars(count=70, bottom=620):
    dice = Random(count)
    spots = [(dice.uniform(0, WIDTH), dice.uniform(0, bottom), dice.random()) for _ in range(count)]
    return "".join(sparkle(x, y, 5, "#fff6d9") if size > 0.88
                   else circle(x, y, 0.7 + size, WHITE, opacity=0.65) for x, y, size in spots)


def haze(vapour=CLOUD, opacity=0.4):
    """Faint clouds, high enough to lie behind the board."""
    spots = ((170, 200, 0.9), (610, 310, 1.05), (330, 420, 0.6), (40, 470, 0.9), (740, 540, 0.8))
    return "".join(at(0, 0, cloud(vapour).at(x, y, scale), opacity=opacity) for x, y, scale in spots)


def _ridge(heights):
    """A smooth line across the canvas, drawn towards evenly spaced heights."""
    step = WIDTH / (len(heights) - 1)
    outline = f"M-10 {heights[0]}"
    for index in range(1, len(heights)):
        outline += f"C{(index - 0.55) * step:.0f} {heights[index - 1]} {(index - 0.45) * step:.0f} " \
                   f"{heights[index]} {index * step:.0f} {heights[index]}"
    return outline + "h10"


def _fading(top, bottom, *colours):
    return linear(*colours, start=(0, top), end=(0, bottom), gradientUnits="userSpaceOnUse")


def hill(heights, top, bottom, depth=130, rim=True):
    """Land from a ridge down to the foot of the canvas, `top` fading to `bottom` over `depth`."""
    ridge = _ridge(heights)
    land = path(f"{ridge}V{HEIGHT}H-10Z", _fading(min(heights), min(heights) + depth, top, bottom))
    return land + (line(ridge, lighten(top, 0.35), 3) if rim else "")


def mountains(summits, base, top, bottom, cap=None):
    """Distant peaks (x, height) that fade into the mist at their feet."""
    for x, rise in summits:
        half = rise * 0.95
        yield path(f"M{x - half} {base}L{x - 9} {base - rise}q9-8 18 0L{x + half} {base}Z",
                   _fading(base - rise, base, top, bottom))
        if cap:
            yield at(x, base - rise, path("M-9 0q9-8 18 0L42 37 24 31 14 46 0 32-16 44-24 31-42 37Z", cap))
        yield path(f"M{x} {base - rise - 3}l-8 {rise * 0.4}l18 {rise * 0.25}L{x} {base}H{x + half}L{x + 9} "
                   f"{base - rise}Z", "#3b2f7a", opacity=0.08)


def billows(y, radius, top, bottom):
    """A bank of treetops or clouds."""
    dice = Random(y)
    paint = _fading(y - radius, y + radius * 1.6, top, bottom)
    return rect(0, y, WIDTH, HEIGHT - y, paint) + "".join(
        circle(x, y + dice.uniform(-0.2, 0.35) * radius, radius * dice.uniform(0.75, 1.2), paint)
        for x in range(0, WIDTH + radius, round(radius * 1.15)))


def fir_line(y, colour):
    dice = Random(y)
    fir = path("M0-52 12-30H6L18-10H10L22 10V40H-22V10L-10-10H-18L-6-30H-12Z", colour)
    return "".join(at(x, y + dice.uniform(-6, 8), fir, scale=dice.uniform(0.7, 1.15))
                   for x in range(0, WIDTH, 24))


def sea(y, far, near, glint=WHITE):
    dice = Random(y)
    ripples = (line(f"M{dice.uniform(-20, WIDTH):.0f} {y + depth}h{14 + depth * 0.35:.0f}", glint, 1.4
                    + depth / 70,
                    opacity=0.5) for depth in range(6, 170, 4))
    return rect(0, y, WIDTH, HEIGHT - y, _fading(y, y + 170, far, near)) + "".join(ripples)


def river(heights, width, water):
    course = _ridge(heights)
    return (line(course, water.dark, width + 8) + at(0, 2, line(course, water.mid, width))
            + at(0, -width * 0.12, line(course, water.light, 3, stroke_dasharray="34 58"))
            + at(0, width * 0.26, line(course, water.light, 2.4, stroke_dasharray="18 47", opacity=0.7)))


def grain(theme, top=850):
    """The marks of a theme's ground, strewn over the foreground."""
    dice = Random(top)
    return "".join(at(x + dice.uniform(-10, 10), dice.uniform(top, HEIGHT), theme.mark(theme.soil, dice))
                   for x in range(10, WIDTH, 24))


def clearing(colour, opacity=0.5):
    """The lighter patch that the animal stands on."""
    return (ellipse(384, 978, 150, 52, colour, opacity=opacity / 2)
            + ellipse(384, 978, 112, 37, colour, opacity=opacity))


def garland(y, sag, ornament, count=13, cord=WHITE):
    """A string across the canvas; `ornament(index)` hangs from it."""
    places = ((index + 0.5) / count for index in range(count))
    return line(f"M0 {y}Q384 {y + 2 * sag} {WIDTH} {y}", cord, 2) + "".join(
        at(WIDTH * place, y + 4 * sag * place * (1 - place), ornament(index),
           rotate=(0.5 - place) * sag * 0.6)
        for index, place in enumerate(places))


def row(prop, *places):
    """Copies of a prop at (x, y, scale); every other one is mirrored."""
    return "".join(prop.at(x, y, scale, flip=index % 2 == 1) for index, (x, y, scale) in enumerate(places))
