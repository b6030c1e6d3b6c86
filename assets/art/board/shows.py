"""The armatures that play over the board: praise, explosions and the two celebrations of a win."""

from art.kit import *

from . import pieces
from .bursts import SMOKE
from .creatures import bee_wing, queen_bee
from .rig import Rig, key, swing

ANIMATIONS = "Image/animation/"
PRAISE = {
    "Awesome": ("Awesome!", ORANGE),
    "BigPop": ("Big Pop!", BLUE),
    "Bubblicious": ("Bubblicious!", BERRY),
    "GreatShot": ("Great Shot!", GREEN),
    "Wow": ("Wow!", PURPLE)
}
# Seconds, place and colour of each rocket.
ROCKETS = [(0, (-170, 120), 6), (0.35, (180, 220), 4), (0.8, (10, -20), 2), (1.2, (-200, 270), 3),
           (1.6, (200, 10), 1), (2.0, (0, 220), 5), (2.35, (-150, -40), 4), (2.7, (160, 250), 6)]


def _fling(rig, tracks, image, count, reach, start, seconds, centre=(0, 0), colours=(WHITE,), fall=0, turn=0):
    """A ring of parts that fly apart and fade."""
    for index in range(count):
        x, y = polar(reach * (0.8 if index % 2 else 1), turn + 360 * index / count)
        tracks[rig.part(image, color=colours[index % len(colours)])] = [
            key(start, pos=list(centre), scale=0.4, rotation=0, ease="quadOut"),
            key(start, opacity=0),
            key(start + 0.04, opacity=255),
            key(start + 0.6 * seconds, pos=[centre[0] + 0.92 * x, centre[1] + 0.92 * y], scale=1, opacity=255,
                ease="quadIn"),
            key(start + seconds, pos=[centre[0] + x, centre[1] + y - fall], scale=0.3, rotation=120,
                opacity=0)
        ]


def _swell(rig, tracks, image, size, start, seconds, **part):
    """A part that grows from nothing and fades."""
    tracks[rig.part(image, **part)] = [
        key(start, scale=0, ease="quadOut"),
        key(start + 0.4 * seconds, opacity=255),
        key(start + seconds, scale=size, opacity=0)
    ]


def _pop_in(seconds):
    return [key(0, scale=0, ease="backOut"), key(0.3, scale=1), key(seconds - 0.25, scale=1.05, opacity=255),
            key(seconds, scale=1.25, opacity=0)]


def _praise(name, words, shades):
    rig = Rig(f"Amt_PopMsg_{name}", resolution=0.55)
    tracks = rig.movement("show", 1.3)
    _fling(rig, tracks, rig.picture("star", 90, 90, at(0, 0, star(), scale=0.8)), 10, 380, 0.05, 0.9)
    lettering = (text(0, 0, words, 150, WHITE, WHITE, 26, max_width=690, shadow=10) + text(
        0, 0, words, 150, linear(WHITE, shades.light, shades.mid), shades.dark, 15, max_width=690, shadow=10))
    tracks[rig.part(rig.picture("words", 760, 240, lettering), rotation=-6)] = _pop_in(1.3)
    return rig


def _explosion(name, size, colours, debris, centrepiece, rings=3):
    """Shock rings, flying debris and a sign in the middle; `size` undoes the scale it is shown at."""
    rig = Rig(name, resolution=1 / size)
    tracks = rig.movement("explode", 1.2)
    shock = rig.picture("ring", round(256 * size), round(256 * size),
                        circle(0, 0, 126 * size, radial((0.7, WHITE, 0), (0.92, WHITE), (1, WHITE, 0))))
    for index in range(rings):
        _swell(rig, tracks, shock, 3.2 - 1.2 * index / rings, 0.3 * index / rings, 0.8,
               color=colours[index % len(colours)])
    piece = rig.picture("debris", round(100 * size), round(100 * size), at(0, 0, debris, scale=size))
    _fling(rig, tracks, piece, 14, 340 * size, 0.05, 1.1, colours=colours, fall=50 * size)
    tracks[rig.part(
        rig.picture("sign", round(360 * size), round(360 * size), at(0, 0, centrepiece,
                                                                     scale=size)))] = _pop_in(1.1)
    return rig


def _bang(words, shades, inside=""):
    return (polygon(star_points(12, 172, 122), radial(WHITE, shades.light, shades.mid), shades.dark, 7)
            + inside + at(0, 100 if inside else 0, outlined_text(0, 0, words, 76, max_width=250), rotate=-7))


def _fireworks():
    rig = Rig("fireworks")
    tracks = rig.movement("fireworks", 4.5, loop=True)
    spark = rig.picture("spark", 56, 56, glow(0, 0, 27, WHITE, 0.6) + sparkle(0, 0, 20))
    flash = rig.picture("flash", 128, 128, glow(0, 0, 63))
    for start, (x, y), colour in ROCKETS:
        shades = BUBBLE_SHADES[colour]
        burst = start + 0.5
        tracks[rig.part(spark, color=GOLD.light)] = [
            key(start, pos=[x / 2, -480], opacity=0, ease="quadOut"), key(start + 0.1, opacity=255),
            key(burst, pos=[x, y], opacity=255), key(burst + 0.05, opacity=0)]
        _swell(rig, tracks, flash, 2.6, burst, 0.5, pos=[x, y], color=shades.light)
        _fling(rig, tracks, spark, 18, 190, burst, 1.25, (x, y), (shades.mid, shades.light), fall=60)
        _fling(rig, tracks, spark, 8, 95, burst + 0.06, 1.0, (x, y), (WHITE, GOLD.light), fall=40, turn=10)
    return rig


def _plane():
    """The queen bee flies a banner across the sky, under a rain of confetti."""
    seconds = 4.6
    rig = Rig("QEL_PLANE")
    tracks = rig.movement("bee_animation", seconds)
    scrap = rig.picture("confetti", 28, 28, rect(-11, -6, 22, 12, WHITE, radius=3))
    for index in range(8):
        centre = (-270 + index * 227 % 560, 330 - index * 173 % 520)
        _fling(rig, tracks, scrap, 12, 150, 0.7 + 0.33 * index, 1.4, centre, pieces.RAINBOW, fall=110,
               turn=17 * index)

    plane = rig.part()
    flag = (line("M190 0 250 0", WHITE, 4)
            + path("M190-56Q90-76 0-56T-200-56L-170 0-200 56Q-90 76 0 56T190 56Z", lit(BERRY), BERRY.dark, 5)
            + outlined_text(10, 0, "Well done!", 60, outline=BERRY.dark))
    banner = rig.part(rig.picture("banner", 510, 170, flag), parent=plane, pos=[-110, 0], anchor=[0.98, 0.5])
    pilot = at(5, -52, mirrored(bee_wing()), queen_bee(), scale=1.5)
    hull = (path("M-92-12-118-58Q-92-64-66-18Z", lit(GOLD), INK, 4)
            + path("M-116-16Q-20-26 70-28Q112-22 112 6Q112 36 66 42Q-30 46-116 2Z", glassy(RED), INK, 4)
            + ellipse(8, 22, 58, 15, lit(GOLD), INK, 4) + shine(50, -12, 30, 6, 0)
            + circle(114, 6, 11, lit(GREY), INK, 4))
    rig.part(rig.picture("plane", 270, 240, pilot + hull), parent=plane)
    propeller = rig.part(rig.picture("propeller", 24, 120, ellipse(0, 0, 7, 54, WHITE, INK, 3)), parent=plane,
                         pos=[124, -6])
    tracks[propeller] = swing(seconds, 30, "scale", [1, 1], [1, 0.2])
    tracks[banner] = swing(seconds, 5, "rotation", -3, 3)
    tracks[plane] = [key(0, pos=[-700, -60], ease="sineOut"), key(1.5, pos=[215, 90], ease="sineInOut"),
                     key(3.1, pos=[250, 40], ease="sineIn"), key(seconds, pos=[1200, 260]),
                     *swing(seconds, 2, "rotation", -7, 4)]
    return rig


def build(out):
    for name, (words, shades) in PRAISE.items():
        _praise(name, words, shades).write(out, f"{ANIMATIONS}game/messages/Amt_PopMsg_{name}.ExportJson")
    puff = circle(0, 0, 44, glassy(Shades(WHITE, WHITE, SMOKE.mid)))
    dizzy_mow = at(0, -20, animal_head("Mow", Pose(eyes="dizzy", mouth="oh")), scale=1.35)
    shows = {
        "explode/nuke/NUKE_EXPLOSION":
        _explosion("NUKE_EXPLOSION", 0.5, (GOLD.light, ORANGE.mid, RED.mid), puff, _bang("Kaboom!", ORANGE)),
        "explode/color_bomb/Color_bomb_ex":
        _explosion("Color_bomb_ex", 0.5, pieces.RAINBOW, sparkle(0, 0, 44),
                   at(0, 0, pieces.rainbow(), scale=3), rings=6),
        "explode/repellant/repellant_explode":
        _explosion("repellant_explode", 1, ("#d2fff4", "#2fd6bd"), puff, at(0, 0, pieces.repellent(),
                                                                            scale=3)),
        "Mor/mor_smash/mor_smash":
        _explosion("mor_smash", 1, (GOLD.light, WHITE), at(0, 0, star(), scale=0.8),
                   _bang("Bonk!", GOLD, dizzy_mow)),
        "explode/fireworks/fireworks":
        _fireworks(),
        "bee_animation/QEL_PLANE":
        _plane(),
    }
    for path_in_animations, rig in shows.items():
        rig.write(out, f"{ANIMATIONS}{path_in_animations}.ExportJson")
