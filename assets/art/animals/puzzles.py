"""Each animal's jigsaw: six pieces of one picture, each cut out at the corner where the game places it."""

from art.kit import (ANIMAL_NAMES, GREEN, INK, WHITE, animal, at, bubble, clipped, ellipse, lighten, line,
                     lit, path, polar, polygon, radial, rect, sparkle, well)

from .portraits import GREETING, backdrop

WIDTH, HEIGHT = 488, 432
MARGIN = 8
_COLUMNS = (0, 164, 324, WIDTH)
_ROWS = (0, 216, HEIGHT)
# How far each piece's top, right, bottom and left side bulges out; below 0 it is a socket.
_KNOBS = ((0, 42, -54, 0), (0, 42, 54, -42), (0, 0, 54, -42), (54, 42, 0, 0), (-54, -42, 0, -42),
          (-54, 0, 0, 42))


def build(out):
    outlines = [_outline(index) for index in range(len(_KNOBS))]
    seams = at(MARGIN, MARGIN, *(line(outline, "#d3ab72", 3) for outline in outlines))
    board = (WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN)
    out.picture("Image/puzzle/board.png", *board, well(*board, radius=14) + seams)
    for name in ANIMAL_NAMES:
        scene = _scene(name)
        for index, outline in enumerate(outlines):
            left, top, right, bottom = _bounds(index)
            piece = clipped(path(outline, WHITE), scene, line(outline, WHITE, 8, opacity=0.45),
                            line(outline, INK, 2.5, opacity=0.7))
            out.picture(f"Image/puzzle/{name}_{index}.png", right - left, bottom - top,
                        at(-left, -top, piece))


def _cell(index):
    row, column = divmod(index, 3)
    return _COLUMNS[column], _ROWS[row], _COLUMNS[column + 1], _ROWS[row + 1]


def _bounds(index):
    left, top, right, bottom = _cell(index)
    above, after, below, before = (max(0, knob) for knob in _KNOBS[index])
    return left - before, top - above, right + after, bottom + below


def _outline(index):
    left, top, right, bottom = _cell(index)
    corners = [complex(left, top), complex(right, top), complex(right, bottom), complex(left, bottom)]
    sides = zip(corners, corners[1:] + corners[:1], _KNOBS[index])
    return f"M{left} {top}" + "".join(_side(*side) for side in sides) + "Z"


def _side(start, end, knob):
    """Points are complex numbers; the sides run clockwise, so outwards is a quarter turn back."""
    along = (end - start) / abs(end - start)

    def point(forward, outward):
        spot = (start + end) / 2 + along * (forward * abs(knob) - 1j * outward * knob)
        return f"{spot.real:.1f} {spot.imag:.1f} "

    neck_in = "C" + point(-0.05, 0.1) + point(-0.5, 0.3) + point(-0.48, 0.6)
    head = "C" + point(-0.45, 1.13) + point(0.45, 1.13) + point(0.48, 0.6)
    neck_out = "C" + point(0.5, 0.3) + point(0.05, 0.1) + point(0.4, 0)
    bulge = "L" + point(-0.4, 0) + neck_in + head + neck_out if knob else ""
    return f"{bulge}L{end.real} {end.imag}"


def _scene(name):
    shades = backdrop(name)
    rays = (polygon([(0, 0), polar(400, 30 * ray - 7), polar(400, 30 * ray + 7)], WHITE, opacity=0.22)
            for ray in range(12))
    spots = ((58, 70, 34), (428, 62, 28), (44, 222, 24), (446, 196, 34), (76, 372, 30), (420, 378, 26))
    return (rect(0, 0, WIDTH, HEIGHT,
                 radial(lighten(shades.light, 0.6), shades.light, shades.mid, radius=0.8))
            + at(WIDTH / 2, 220, *rays) + ellipse(WIDTH / 2, 450, 380, 115, lit(GREEN))
            + "".join(at(x, y, bubble(colour, radius)) for colour, (x, y, radius) in enumerate(spots, 1))
            + sparkle(118, 36, 14) + sparkle(392, 126, 12) + sparkle(92, 156, 10)
            + at(WIDTH / 2, 404, animal(name, GREETING), scale=1.8))
