"""How bubbles pop, blow up, burn and change. `phase` runs from 0 to 1, where nothing is left."""

import math
from functools import partial

from art.kit import *

from . import pieces
from .clips import centred, clip_sheet

WIDE = 192
SMOKE = Shades("#f4f0f8", "#b9b0cb", "#7d7394")
SLIME = Shades("#e4ffb0", "#8fd14a", "#4a8a2a")


def slowing(phase):
    return 1 - (1 - phase) ** 3


def later(phase, start, end=1):
    """The phase of something that lasts only from `start` to `end`."""
    return min(1, max(0, (phase - start) / (end - start)))


def scatter(count, distance, draw, turn=0):
    """`draw(index)` in a ring, every other one a little nearer."""
    return "".join(at(*polar(distance * (0.78 if index % 2 else 1), turn + 360 * index / count), draw(index))
                   for index in range(count))


def ring(phase, start, end, colour, width):
    return circle(0, 0, start + (end - start) * slowing(phase), None, colour, width * (1 - phase),
                  opacity=1 - phase)


def _pop(colour, phase):
    shades = BUBBLE_SHADES[colour]
    if phase < 0.2:
        radius = 41 + 32 * phase
        return bubble(colour, radius) + circle(0, 0, radius, WHITE, opacity=0.15 + 3 * phase)
    burst = later(phase, 0.15)
    drop = circle(0, 0, 10 * (1 - burst), glassy(shades)) if burst < 1 else ""
    return (glow(0, 0, 52, shades.light,
                 (1 - burst)**2) + ring(burst, 36, 54, shades.mid, 12) + ring(burst, 30, 50, WHITE, 6)
            + scatter(10, 26 + 33 * slowing(burst), lambda _: drop, 20 * colour)
            + scatter(3, 14 + 22 * burst, lambda _: sparkle(0, 0, 13 * (1 - burst)), 50))


def puffs(phase, shades, reach, count=8):
    size = reach * 0.42 * math.sin(math.pi * min(1, 0.2 + 0.8 * phase))
    puff = circle(0, 0, max(0, size), glassy(shades), opacity=min(1, 2.5 * (1 - phase)))
    return scatter(count, reach * 0.62 * slowing(phase), lambda _: puff, 25 * phase)


def _blast(reach, phase):
    fire = later(phase, 0, 0.6)
    flash = at(
        0, 0, polygon(star_points(9, reach, reach * 0.55), radial(WHITE, GOLD.light, ORANGE.mid), RED.mid, 3),
        scale=0.45 + 0.55 * slowing(min(1, 2 * fire)), opacity=min(1, 2.5 * (1 - fire)))
    embers = scatter(7, reach * slowing(phase), lambda _: circle(0, 0, 5 * (1 - phase), GOLD.mid), 15)
    smoke = puffs(later(phase, 0.15), SMOKE, reach) if phase > 0.15 else ""
    return smoke + puffs(fire, pieces.FLAME, reach * 0.85, 7) + flash + embers


def _zombie_pop(phase):
    ghost = (path("M-15 16V-4A15 15 0 0 1 15-4V16L8 10 0 16-8 10Z", WHITE, SLIME.dark, 2)
             + mirrored(ellipse(6, -4, 2.5, 4, INK)))
    return puffs(phase, SLIME, 62) + at(7 * pieces.wave(phase, 1.5), -62 * phase, ghost, opacity=math.sin(
        math.pi * phase))


def _rainbow_pop(phase):
    rings = (ring(later(phase, 0.05 * index, 0.6 + 0.05 * index), 20, 84 - 7 * index, colour, 11)
             for index, colour in enumerate(pieces.RAINBOW) if phase >= 0.05 * index)
    stars = scatter(12, 86 * slowing(phase),
                    lambda index: sparkle(0, 0, 13 * (1 - phase), pieces.RAINBOW[index % 6]), 60 * phase)
    return glow(0, 0, 60, WHITE, 1 - later(phase, 0, 0.4)) + "".join(rings) + stars


def _swirl(colours, phase):
    """Lights that circle in, and a flash that hides the bubble's change of colour."""
    strength = math.sin(math.pi * phase)
    lights = scatter(6, 52 - 22 * strength,
                     lambda index: sparkle(0, 0, 12 * strength, colours[index % len(colours)]), 400 * phase)
    return glow(0, 0, 56, WHITE, strength ** 3) + lights


def _burn(phase):
    fire = later(phase, 0, 0.55)
    flame = "M-26 8C-30-12-16-18-14-34C-6-26-2-30 2-50C10-34 30-22 26 8C22 36-22 36-26 8Z"
    flames = at(0, -14 * fire, path(flame, linear(ORANGE.mid, RED.mid)),
                at(0, 8, path(flame, lit(GOLD)), scale=0.62), scale=((1.3 + 0.15 * pieces.wave(phase, 5)) *
                                                                     (1 - fire**3), 1.3 * (1 - fire**4)))
    smoke = at(0, -34 * phase, puffs(later(phase, 0.25, 0.9), SMOKE, 46, 5)) if phase > 0.25 else ""
    return smoke + (flames if fire < 1 else "")


def build(out):
    once = partial(clip_sheet, out, loops=False)
    wide = partial(once, side=WIDE, scale=0.75)
    for colour in BUBBLE_SHADES:
        once(f"Bubbles/bubbles_1_{colour}_seq.plist", f"bubbles_1_{colour}_anim", 9, partial(_pop, colour))
    wide("Explode/explode_bomb_center_seq.plist", "explode_bomb_center_anim", 21, partial(_blast, 92))
    wide("Explode/explode_bomb_side_seq.plist", "explode_bomb_side_anim", 23, partial(_blast, 62))
    wide("Explode/explode_zombie_seq.plist", "explode_zombie_anim", 20, _zombie_pop)
    wide("Explode/explode_rainbow_exp_seq.plist", "explode_rainbow_exp_anim", 35, _rainbow_pop)
    once("Explode/explode_diffusion_seq.plist", "explode_diffusion_anim", 28,
         partial(_swirl, [WHITE, ICE.dark]))
    once("random_color_bubble/random_bubble.plist", "random_bubble", 34, partial(_swirl, pieces.RAINBOW))
    for index in range(28):
        out.picture(f"Image/animation/fireball/burn/anim_{index:02d}.png", WIDE, WIDE,
                    centred(_burn(index / 27), WIDE))
