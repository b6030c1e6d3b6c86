"""Each theme's stretch of the map: a ground tile, the fringe where it ends, and a sheet of props."""

import math
from random import Random

from art.kit import INK, WHITE, Frame, at, clipped, ellipse, line, path, radial, rect

from .themes import THEMES

FOLDER = "Image/level/scenery/"
WIDTH = 768
TILE_HEIGHT = 512
EDGE_HEIGHT = 128
PROP_MARGIN = 4
LANDMARK_COUNT = 3
BEND_SIZE = 140
THEMES_ABOVE_ANOTHER = [f"w{world}" for world in range(1, 13)]


def build(out):
    for name, theme in THEMES.items():
        tile = _ground(theme, Random(name))
        out.picture(f"{FOLDER}{name}_ground.png", WIDTH, TILE_HEIGHT, tile)
        if name in THEMES_ABOVE_ANOTHER:
            out.picture(f"{FOLDER}{name}_edge.png", WIDTH, EDGE_HEIGHT, _edge(tile, theme.soil, Random(name)))
        props = theme.props + _for_narrow_bends(theme.props)
        frames = {f"{name}_prop_{index}.png": _frame(prop) for index, prop in enumerate(props)}
        out.sheet(f"{FOLDER}{name}_props.plist", 0, 0, frames)


def _for_narrow_bends(props):
    """Smaller copies of the landmarks, since a winding road leaves no room for the full-sized ones."""
    return [prop.sized(BEND_SIZE / max(prop.width, prop.height)) for prop in props[:LANDMARK_COUNT]]


def _ground(theme, dice):
    """Everything is drawn again a tile above and below, so that tiles join without a seam."""
    soil = theme.soil
    details = []
    for x, y in _spread(4, 4, dice):
        shade, strength = dice.choice(((soil.light, 0.6), (soil.light, 0.45), (soil.dark, 0.22)))
        patch = radial((0.6, shade, strength), (1, shade, 0))
        details.append(ellipse(x, y, dice.uniform(80, 160), dice.uniform(28, 56), patch))
    details += [at(x, y, theme.mark(soil, dice)) for x, y in _spread(7, 6, dice)]
    return rect(0, 0, WIDTH, TILE_HEIGHT, soil.mid) + "".join(
        at(0, shift, *details) for shift in (-TILE_HEIGHT, 0, TILE_HEIGHT))


def _spread(columns, rows, dice):
    return [((column + dice.random()) * WIDTH / columns, (row + dice.random()) * TILE_HEIGHT / rows)
            for column in range(columns) for row in range(rows)]


def _edge(tile, soil, dice):
    border = "M-20 56"
    x = -20
    while x < WIDTH:
        step = dice.uniform(70, 130)
        x += step
        border += f"Q{x - step / 2:.0f} {dice.uniform(84, 112):.0f} {x:.0f} {dice.uniform(44, 66):.0f}"
    land = border + "V-30H-20Z"
    return (at(0, 26, path(land, INK, opacity=0.08)) + at(0, 19, path(land, INK, opacity=0.12))
            + at(0, 12, path(land, soil.dark)) + clipped(path(land, WHITE), tile)
            + line(border, soil.light, 5))


def _frame(prop):
    width = math.ceil(prop.width) + 2 * PROP_MARGIN
    base = math.ceil(prop.height) + PROP_MARGIN
    return Frame(prop.at(width / 2, base), size=(width, base + math.ceil(prop.shadow_depth) + PROP_MARGIN))
