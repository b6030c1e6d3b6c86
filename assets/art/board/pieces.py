"""Every kind of bubble, around the origin at the ball's radius of 38. `phase` runs from 0 to 1 through a
kind's idle animation, and 0 is its still picture."""

import math

from art.kit import *

STONE = Shades("#dcdae6", "#9a96ab", "#5d5874")
STEEL = Shades("#ffffff", "#dcdcec", "#8e8cab")
IRON = Shades("#8d86a8", "#4a4266", "#261f3d")
EARTH = Shades("#d9a46e", "#a4693c", "#633a1e")
HONEY = Shades("#fffdf0", "#ffeeb0", "#d9a321")
FLAME = Shades("#fffbc2", "#ffa11f", "#e0440e")
ZOMBIE_SKIN = Shades("#e8f5d0", "#b4cf92", "#5d7a48")
RAINBOW = [BUBBLE_SHADES[colour].mid for colour in (6, 5, 4, 3, 2, 1)]


def wave(phase, turns=1):
    return math.sin(2 * math.pi * turns * phase)


def shades_of(colour):
    """The colours "none" and "any" are a pale neutral."""
    return BUBBLE_SHADES.get(colour, STEEL)


def inside_ball(*parts):
    return clipped(circle(0, 0, 36, WHITE), *parts)


def plain(colour):
    return bubble(colour) if colour in BUBBLE_SHADES else ball(STEEL)


def candy(phase=0):
    blade = "M0 0C4-14 2-28-12-38L14-40C24-26 16-8 0 0Z"
    swirl = (at(0, 0, path(blade, BERRY.mid), rotate=72 * (index + phase)) for index in range(5))
    wrapper = path("M28 0 50-17Q45-8 52 0 45 8 50 17Z", lit(BERRY), BERRY.dark, 2.5)
    sweet = ball(Shades(WHITE, "#ffeef5", BERRY.dark), inside_ball(*swirl), 34)
    return at(0, 0, mirrored(wrapper), rotate=-38, scale=0.9) + sweet


def dynamite(phase=0):
    def stick(x, height):
        return (rect(x - 7.5, 24 - height, 15, height, linear(*RED, end=(1, 0)), RED.dark, 2, radius=4))

    bundle = at(-1, 2, stick(-14, 40), stick(14, 40), stick(0, 44), rect(-22, 0, 44, 9, GOLD.mid, BROWN, 2,
                                                                         2),
                line("M0-20C0-30 8-26 10-33", CREAM.mid, 3), rotate=16)
    flicker = 1 + 0.3 * wave(phase, 4)
    spark = at(18, -27, glow(0, 0, 17, GOLD.mid), polygon(star_points(6, 11, 4.5), GOLD.light),
               circle(0, 0, 3, WHITE), scale=flicker, rotate=60 * phase)
    return ball(IRON, bundle) + spark


def _horseshoe(body, tips):
    return (line("M-14 14V-4A14 14 0 0 1 14-4V14", body.dark, 15, stroke_linecap="butt")
            + line("M-14 14V-4A14 14 0 0 1 14-4V14", body.mid, 11, stroke_linecap="butt")
            + mirrored(rect(6.5, 11, 15, 10, tips, IRON.mid, 1.5, radius=2)))


def _field(colour, progress):
    """Two rings that fade in and out on their way from the ball's edge."""
    steps = ((progress + offset) % 1 for offset in (0, 0.5))
    return "".join(circle(0, 0, 38 + 12 * step, None, colour, 2.5, opacity=0.8 * math.sin(math.pi * step))
                   for step in steps)


def magnet(phase=0):
    return _field(RED.light, 1 - phase) + ball(STEEL, _horseshoe(RED, STONE.mid))


def reverse_magnet(phase=0):
    return _field(BLUE.light, phase) + ball(IRON, at(0, 0, _horseshoe(BLUE, WHITE), rotate=180))


def ice(phase=0):
    arm = line("M0 0V-24M-7-20 0-13 7-20", "#3f9fd8", 3.5)
    flake = (at(0, 0, arm, rotate=60 * (index + phase)) for index in range(6))
    return ball(ICE, "".join(flake))


def stone(phase=0):
    cracks = line("M1-3-4-30M1-3-24 12-31 10M1-3 16 10 20 26M-13 5-10 20M16 10 29 6", STONE.dark, 3)
    pits = circle(15, -15, 3, STONE.dark, opacity=0.4) + circle(2, 22, 2.5, STONE.dark, opacity=0.4)
    return at(0, 0, ball(STONE, cracks + pits), rotate=7 * wave(phase, 3) * (1 - phase))


def zombie(colour, phase=0):
    """A sickly face in a ball of its colour, with the colour's emblem on its brow."""
    shades = shades_of(colour)
    look = 2.5 * wave(phase)
    eyes = (circle(-11, 3, 9, WHITE, INK, 2) + circle(-11 + look, 4, 3.5, INK)
            + circle(12, 4, 6, GOLD.light, INK, 2) + circle(12 - look, 4, 2.2, INK))
    jaw = line(f"M-13 {21 + look / 2}Q0 16 13 {21 - look / 2}M-7 16V23M0 15V22M7 16V23", INK, 2.2)
    mark = at(0, -22, emblem(colour, shades.dark), scale=0.36) if colour in BUBBLE_SHADES else ""
    face = ellipse(0, 9, 27, 22, glassy(ZOMBIE_SKIN), ZOMBIE_SKIN.dark, 2)
    return ball(shades, face + eyes + jaw + mark)


def mow(colour):
    """A molehill is six clods (colour 0) around a burrow, which shows the colour that clears it."""
    if colour == 0:
        crumbs = (ellipse(x, y, size, size * 0.75, EARTH.dark, opacity=0.45)
                  for x, y, size in ((-18, 14, 5), (6, 23, 4), (20, 6, 5), (-2, 6, 3)))
        turf = path("M-40-40H40V-12Q32-2 25-11Q17 1 9-10Q0 2-8-10Q-17 1-24-11Q-32-2-40-12Z",
                    lit(GREEN), GREEN.dark, 2)
        return ball(EARTH, inside_ball(*crumbs, turf))
    core = bubble(colour, 31) if colour in BUBBLE_SHADES else circle(0, 0, 27, radial("#1d1030", EARTH.dark))
    return circle(0, 0, 38, glassy(EARTH), EARTH.dark, 2) + core


def hive():
    return glow(0, 0, 54, GOLD.light, 0.9) + ball(HONEY)


def nuke():
    blades = (at(0, 0, path("M-5-8-15-25A29 29 0 0 1 15-25L5-8Z", INK), rotate=120 * index + 60)
              for index in range(3))
    return ball(IRON, circle(0, 0, 30, glassy(GOLD)) + "".join(blades) + circle(0, 0, 5.5, INK))


def rainbow():
    arcs = (circle(14, 40, 84 - 12 * index, colour) for index, colour in enumerate(RAINBOW))
    return ball(PURPLE, inside_ball(*arcs))


def repellent():
    cross = path("M-7-21H7V-7H21V7H7V21H-7V7H-21V-7H-7Z", WHITE, "#0f7f78", 2.5)
    return ball(Shades("#d2fff4", "#2fd6bd", "#0f7f78"), cross)


def fireball(phase=0):
    def tongues(reach, paint, shift):
        return "".join(at(0, 0, path(f"M-17-24Q-12-{length - 8:.1f} 5-{length:.1f}Q6-38 17-24Z", paint),
                          rotate=40 * (index + phase + shift))
                       for index in range(9) for length in [reach + 4 * wave(phase + index / 3)])

    return (glow(0, 0, 62, ORANGE.mid, 0.8) + tongues(54, RED.mid, 0) + tongues(48, GOLD.mid, 0.5)
            + ball(FLAME, glow(0, 0, 24), 34))


def laser():
    nozzle = polygon([(20, -7), (39, -13), (39, 13), (20, 7)], lit(GOLD), BROWN, 2)
    crystal = polygon([(0, -25), (17, 0), (0, 25), (-17, 0)], glassy(RED), WHITE, 2.5) + sparkle(0, 0, 11)
    return ball(PURPLE, circle(0, 0, 28, IRON.dark) + glow(0, 0, 30, RED.mid)) + mirrored(nozzle) + crystal


def mirror(phase=0):
    glass = circle(0, 0, 28, linear("#eaf8ff", "#9ccbef", end=(1, 1)), GOLD.dark, 2)
    slide = (phase * 140 + 70) % 140 - 70
    streaks = at(slide, 0, line("M-4-40V40", WHITE, 11), line("M9-40V40", WHITE, 4), rotate=35)
    return ball(GOLD) + glass + clipped(circle(0, 0, 27, WHITE), streaks)


def spike(out=1):
    """`out` is how far the thorns stand out, from 0 to 1."""
    thorn = polygon([(-9, -24), (0, -33 - 17 * out), (9, -24)], linear(WHITE, STEEL.dark), IRON.dark, 2)
    thorns = "".join(at(0, 0, thorn, rotate=36 * index + 18) for index in range(10))
    if out > 0.5:
        face = mirrored(circle(10, 1, 6, WHITE), circle(9, 2, 3, INK), line("M3-5 18-11", IRON.dark, 4))
    else:
        face = mirrored(line("M5 1Q10 6 16 1", WHITE, 3))
    body = Shades(*(mix(calm, angry, out) for calm, angry in zip(IRON, ("#c565a0", "#7a2a66", "#3c123c"))))
    return thorns + ball(body, face + line("M-6 16H6", WHITE, 2.5), 27 + 4 * out)


def random_colour(colour):
    """A bubble that changes colour, in a ring of them all."""
    ring = (at(0, 0, line("M0-33A33 33 0 0 1 28.6-16.5", paint, 7, stroke_linecap="butt"), rotate=60 * index)
            for index, paint in enumerate(RAINBOW))
    core = bubble(colour, 28) if colour in BUBBLE_SHADES else ball(STEEL, radius=28)
    return circle(0, 0, 37.5, WHITE, INK, 1.5) + "".join(ring) + core
