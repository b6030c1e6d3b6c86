"""The glossy ball and the six coloured bubbles."""

from .palette import BUBBLE_SHADES, WHITE
from .svg import at, circle, ellipse, glassy, line, path

BALL_RADIUS = 38
EMBLEMS = {
    1: "M0-22 6-7 22-7 9 3 14 19 0 10-14 19-9 3-22-7-6-7Z",
    2: "M0-22C8-9 15-2 15 6A15 15 0 0 1-15 6C-15-2-8-9 0-22Z",
    3: "M-17 17C-22-10-2-20 19-19C20 4 8 21-17 17Z",
    4: "M6-23-14 4-2 4-6 23 14-5 2-5Z",
    5: "M0-21 17 0 0 21-17 0Z",
    6: "M0 19C-32-3-14-27 0-10C14-27 32-3 0 19Z",
}


def ball(shades, inside="", radius=BALL_RADIUS):
    """A glass ball. `inside` lies under the highlights, drawn as for a ball of radius 38."""
    return at(0, 0,
              circle(0, 0, 37, glassy(shades), shades[2], 2),
              inside,
              at(-13, -22, ellipse(0, 0, 14, 7.5, WHITE, opacity=0.75), rotate=-28),
              line("M27 17A32 32 0 0 1 3 32", WHITE, 3, opacity=0.4),
              scale=radius / BALL_RADIUS)


def emblem(colour, fill):
    """The sign of bubble colour 1 to 6, about 44 across."""
    return path(EMBLEMS[colour], fill, fill, 4)


def bubble(colour, radius=BALL_RADIUS):
    """The plain bubble of colour 1 to 6: purple, blue, green, yellow, orange, red."""
    shades = BUBBLE_SHADES[colour]
    return ball(shades, at(0, 2, emblem(colour, shades.dark), scale=0.78, opacity=0.5), radius)
