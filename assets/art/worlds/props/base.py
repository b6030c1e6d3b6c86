"""What every prop is made of: a drawing that stands on the origin, and a few ways to paint a material."""

from functools import wraps
from typing import NamedTuple

from art.kit import (WHITE, Shades, at, circle, clipped, darken, ellipse, glassy, lighten, line, linear, path,
                     rect, soft_shadow)

EDGE = 2.4

LEAF = Shades("#7fdc5c", "#35a84c", "#1f7a44")
JUNGLE = Shades("#5fd47a", "#1f9d5c", "#126645")
FIR = Shades("#4cc48c", "#1f8f66", "#14604f")
BLOSSOM = Shades("#ffe0ee", "#ff9cc6", "#dd5f9c")
BARK = Shades("#bd8350", "#94602f", "#66401f")
STONE = Shades("#e3e1ee", "#aaa6c0", "#736e92")
SNOW = Shades("#ffffff", "#dcefff", "#93bfe8")
SANDSTONE = Shades("#ffe6a8", "#efb45e", "#b9772f")
CLAY = Shades("#f7a873", "#d9704a", "#a1472f")
BASALT = Shades("#8a6478", "#57394f", "#35203a")
LAVA = Shades("#ffe95c", "#ff7a1f", "#d2341a")
WATER = Shades("#8fe4ff", "#35a5f2", "#1f78cf")
MINT = Shades("#c9fff0", "#4fdcc4", "#1c9c9c")
VIOLET = Shades("#e6c4ff", "#ad6df2", "#6d38bd")
ROSE = Shades("#ffb3cf", "#f7568f", "#b82562")
COCOA = Shades("#b9784a", "#824622", "#552b16")
PLASTER = Shades("#fffdf5", "#ffe9c4", "#c99a68")
LAMPLIGHT = "#ffe680"


class Prop(NamedTuple):
    """A drawing that fits `width` by `height` above the origin. `footprint` is the share of its width
    that casts a shadow."""

    body: str
    width: float
    height: float
    footprint: float = 0.8

    @property
    def shadow_depth(self):
        return 3 + self.width * self.footprint * 0.09

    def at(self, x, y, scale=1, flip=False, rotate=0):
        reach = self.width * self.footprint / 2
        shadow = soft_shadow(0, 0, reach, self.shadow_depth, 0.24) if reach else ""
        return at(x, y, shadow, self.body, scale=(-scale if flip else scale, scale), rotate=rotate)

    def sized(self, scale):
        return Prop(at(0, 0, self.body, scale=scale), self.width * scale, self.height * scale, self.footprint)


def prop(width, height, footprint=0.8):
    """Makes a function that returns a list of SVG fragments return a Prop."""

    def decorate(draw):
        @wraps(draw)
        def make(*arguments, **options):
            return Prop("".join(draw(*arguments, **options)), width, height, footprint)

        return make

    return decorate


def cluster(*members):
    """Several props as one. A member is (prop, x, how far back it stands, scale); list the farthest first."""
    width = 2 * max(abs(x) + member.width * scale / 2 for member, x, _, scale in members)
    sink = max(0, *(member.shadow_depth * scale - back for member, _, back, scale in members))
    height = max(back + member.height * scale for member, _, back, scale in members) + sink
    body = "".join(member.at(x, -back - sink, scale) for member, x, back, scale in members)
    return Prop(body, width, height, 0)


def standing(icon, size):
    """One of the kit's icons as a prop."""
    return Prop(at(0, -size * 0.42, icon, scale=size / 100), size, size * 0.94, 0.95)


def sidelit(shades):
    return linear((0, shades.light), (0.6, shades.mid), (1, darken(shades.mid, 0.14)), end=(1, 0.35))


def solid(outline, shades):
    return path(outline, sidelit(shades), shades.dark, EDGE)


def block(x, y, width, height, shades, radius=4):
    return rect(x, y, width, height, sidelit(shades), shades.dark, EDGE, radius)


def orb(x, y, radius, shades):
    return circle(x, y, radius, glassy(shades), shades.dark, min(EDGE, radius / 5))


def stalk(outline, shades, width):
    """A thick outlined stroke with a lit core."""
    return (line(outline, shades.dark, width + 2 * EDGE) + line(outline, shades.mid, width)
            + at(-width * 0.16, -width * 0.1, line(outline, shades.light, width * 0.3, opacity=0.7)))


def patterned(outline, shades, *pattern):
    """A solid with stripes, bricks or shading that stop at its edge."""
    return (path(outline, sidelit(shades)) + clipped(path(outline, WHITE), *pattern)
            + line(outline, shades.dark, EDGE))


def puffs(discs, shades):
    """Overlapping discs (x, y, radius) under one outline, as in a treetop or a cloud."""
    paint = linear((0, shades.light), (0.75, shades.mid), start=(0.3, 0), end=(0.6, 1))
    return ("".join(circle(x, y, radius + EDGE * 0.8, shades.dark) for x, y, radius in discs)
            + "".join(circle(x, y, radius, paint) for x, y, radius in discs))


def arch(x, y, width, height, fill, stroke=None):
    """A door or window whose sill is centred on (x, y)."""
    half = width / 2
    return path(f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {width} 0V{y}Z", fill, stroke, 2)


def pennant(x, y, colour):
    """A small flag whose pole stands on (x, y)."""
    return at(x, y, line("M0 0V-22", BARK.dark, 2.4), path("M1-22Q10-22 20-16Q10-12 1-11Z", colour))


def gleam(x, y, radius_x, radius_y, rotate=-30):
    return at(x, y, ellipse(0, 0, radius_x, radius_y, WHITE, opacity=0.45), rotate=rotate)


def shades_of(colour):
    return Shades(lighten(colour, 0.42), colour, darken(colour, 0.36))
