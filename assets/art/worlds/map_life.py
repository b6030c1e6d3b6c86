"""The armatures that hover over the maps, and the frame animations of the candy world."""

import math

from art.kit import PURPLE, RED, WHITE, circle, sparkle, star

from .props import (CLOUD, PINK_CLOUD, air_balloon, balloon_bunch, cloud, ghost, heart_balloon, kite, petal,
                    saucer, sky_lantern, snowflake, tumbleweed)
from .rigs import ANIMATION_FOLDER, Rig, spin, travel, wander
from .wildlife import Area, bats, birds, butterflies, clouds, fireflies, floaters, shower, twinkles

SCREEN = Area(0, 0, 330, 380)
SPOT = Area(0, 0, 0, 0)
SWEET_FRAMES = 20


def _stretch(reach):
    """The map for that far above and below an armature that has a long stretch to itself."""
    return SCREEN._replace(reach_y=reach)


def _desert(rig):
    for y, phase in ((-240, 0), (200, 0.5)):
        rig.add(rig.drawing(tumbleweed(), 44), -380, y, travel(760, 40, 2, phase), spin(14))


def _space(rig):
    twinkles(rig, SCREEN, count=9)
    rig.add(rig.prop(saucer()), 0, 160, wander(280, 60, 1, 3), scale=0.7)


def _cave(rig):
    fireflies(rig, _stretch(1050), "#6ff5dc", 20)
    bats(rig, _stretch(1050), 5)


def _funfair(rig):
    for x, y, phase in _stretch(3800).spots(14):
        rig.add(rig.prop(balloon_bunch()), x, y - 150, travel(40, 300, 2, phase), scale=0.6)


def _air_mountains(rig):
    floaters(rig, _stretch(5400), [rig.drawing(sky_lantern(), 64)] * 30)
    birds(rig, _stretch(5400), 12)


def _halloween(rig):
    bats(rig, _stretch(1250), 8)
    floaters(rig, _stretch(1250), [rig.drawing(ghost(), 56, 72)] * 5)


def _hearts(rig):
    balloons = [rig.drawing(heart_balloon(colour), 64, 108) for colour in ("#f23a55", "#ff7aa8", "#b06cf5")]
    floaters(rig, _stretch(1400), balloons * 3)


def _kites(rig):
    floaters(rig, Area(40, 0, 80, 60),
             [rig.drawing(kite(colour), 64, 152) for colour in ("#f7506a", "#b06cf5")])


# The file, the armature's name, and what fills it.
MAP_RIGS = [
    ("w1/W1", "W1", lambda rig: butterflies(rig, SCREEN)),
    ("w2/W2", "W2", lambda rig: shower(rig, SCREEN, snowflake())),
    ("w3/W3", "W3", _desert),
    ("w4/W4", "W4", lambda rig: fireflies(rig, SCREEN, "#ff8a2a", 12)),
    ("w5/W5", "W5", lambda rig: shower(rig, SCREEN, petal())),
    ("w6/W6", "w6-worldmap_background", _space),
    ("w7/W7", "w7-worldmap", _cave),
    ("w10/W10-beach-worldmap", "W10-beach-worldmap", lambda rig: birds(rig, _stretch(1000), 7)),
    ("w11/Clouds", "Clouds", lambda rig: clouds(rig, Area(0, 0, 480, 200), opacity=190)),
    ("w11/Starballoon", "Starballoon",
     lambda rig: floaters(rig, SPOT, [rig.prop(air_balloon(PURPLE, star()))])),
    ("w11/Balloon", "Balloon", lambda rig: floaters(rig, SPOT, [rig.prop(air_balloon(RED))])),
    ("w11/Kites", "Kites", _kites),
    ("w12/Funfair-worldmap", "Funfair-worldmap", _funfair),
    *((f"w13/Pirate_background{number}", f"Pirate_background{number}",
       lambda rig, count=2 + number % 3: birds(rig, SCREEN, count)) for number in range(1, 8)),
    ("w14/Air mountains", "Air mountains", _air_mountains),
    ("halloween_w0/Halloween-worldmap", "Halloween-worldmap-0", _halloween),
    ("xmas_w0/xmas-worldmap", "xmas-worldmap-0", lambda rig: shower(rig, _stretch(1400), snowflake(), 40)),
    ("valentine_w0/Valentines-worldmap", "Valentines-worldmap", _hearts),
    *((f"vip_w0/SPD-worldmap-{number}", f"SPD-worldmap-{number}",
       lambda rig: twinkles(rig, _stretch(2500), "#ffd94a", 30, 1.3)) for number in range(3)),
]


def build(out):
    for file, name, fill in MAP_RIGS:
        rig = Rig(name)
        fill(rig)
        rig.write(out, f"{ANIMATION_FOLDER}rigforge_worldmap/{file}.ExportJson")

    for name, size, draw in (("comp_white", (150, 100), lambda turn: _candyfloss(CLOUD, turn)),
                             ("comp_pink", (150, 100), lambda turn: _candyfloss(PINK_CLOUD, turn)),
                             ("lake_bubbles", (64, 64), _lake_bubbles)):
        frames = {f"{name}_{index:02}.png": draw(index / SWEET_FRAMES) for index in range(SWEET_FRAMES)}
        out.sheet(f"{ANIMATION_FOLDER}sprite_animation/w8/{name}.plist", *size, frames)


def _candyfloss(sugar, turn):
    swell = math.sin(2 * math.pi * turn)
    return (cloud(sugar).at(75, 84 + 3 * swell, 0.78 + 0.015 * swell) + sparkle(118, 26, 6 + 4 * swell)
            + sparkle(26, 34, 5 - 3 * swell))


def _lake_bubbles(turn):
    ages = ((x, (turn + head_start) % 1) for x, head_start in ((16, 0), (32, 0.35), (48, 0.7)))
    return "".join(circle(x, 54 - 42 * age, 3 + 5 * age, None, WHITE, 2, opacity=1 - age) for x, age in ages)
