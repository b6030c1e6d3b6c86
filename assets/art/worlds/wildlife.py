"""Flocks and showers that both the maps and the backgrounds add to their rigs, each within an area."""

from random import Random
from typing import NamedTuple

from .props import bat, bird, butterfly, cloud, firefly, twinkle
from .rigs import blink, flap, spin, sway, travel, wander


class Area(NamedTuple):
    """A rectangle by its centre and half its size, y up."""

    x: float
    y: float
    reach_x: float
    reach_y: float

    def spots(self, count):
        """(x, y, phase) of `count` places, one in each column and each row of the area."""
        dice = Random(f"{self} {count}")
        rows = dice.sample(range(count), count)
        return [(round(self.x + self.reach_x * ((2 * column + 1) / count - 1)),
                 round(self.y + self.reach_y * ((2 * row + 1) / count - 1)), dice.random())
                for column, row in enumerate(rows)]


def butterflies(rig, area, colours=("#ffc531", "#ff7aa8", "#62bcff"), scale=1):
    for (x, y, phase), colour in zip(area.spots(len(colours)), colours):
        rig.add(rig.drawing(butterfly(colour), 48), x, y, wander(60, 30, 2, 5, phase), flap(66, (0.3, 1)),
                sway(20, 4, phase), scale=scale)


def birds(rig, area, count=3, colour="#ffffff", scale=1):
    for x, y, phase in area.spots(count):
        rig.add(rig.drawing(bird(colour), 52, 28), x, y, wander(80, 16, 1, 4, phase),
                flap(26 + round(8 * phase), (1, 0.3)), scale=scale)


def bats(rig, area, count=3, scale=1):
    for x, y, phase in area.spots(count):
        rig.add(rig.drawing(bat(), 64, 36), x, y, wander(70, 28, 2, 7, phase), flap(56, (0.55, 1)),
                scale=scale)


def fireflies(rig, area, colour, count=7):
    for x, y, phase in area.spots(count):
        rig.add(rig.drawing(firefly(colour), 32), x, y, wander(30, 24, 2, 3, phase), blink(7, phase))


def twinkles(rig, area, colour="#ffffff", count=7, scale=1):
    for x, y, phase in area.spots(count):
        rig.add(rig.drawing(twinkle(colour), 32), x, y, blink(9, phase), scale=scale)


def clouds(rig, area, count=2, scale=0.8, opacity=220):
    for x, y, phase in area.spots(count):
        rig.add(rig.prop(cloud()), x, y, wander(44, 0, 1, 1, phase), scale=scale * (0.75 + 0.4 * phase),
                opacity=opacity)


def shower(rig, area, body, count=12, fall=260, scale=1):
    """Snow, petals or confetti: small drawings that turn as they fall."""
    for x, y, phase in area.spots(count):
        rig.add(rig.drawing(body, 28), x, y + fall / 2, travel(50, -fall, 4, phase), spin(3),
                scale=scale * (0.7 + 0.4 * phase))


def floaters(rig, area, images, scale=1):
    """Balloons, kites and ghosts, which hang in the air and lean with the breeze."""
    for (x, y, phase), image in zip(area.spots(len(images)), images):
        rig.add(image, x, y, wander(18, 20, 2, 4, phase), sway(6, 5, phase), scale=scale)
