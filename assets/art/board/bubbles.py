"""The bubbles at rest: their pictures, what they carry, their idle animations and the aim."""

import math
from functools import partial

from art.kit import *

from . import pieces
from .clips import BUBBLE_SIDE, centred, clip_sheet
from .pieces import wave

ALL_COLOURS = range(8)
# By the board's number for the kind.
COLOURED_KINDS = {1: pieces.plain, 7: pieces.zombie, 9: pieces.mow, 20: pieces.random_colour}
OTHER_KINDS = {2: pieces.candy, 3: pieces.dynamite, 4: pieces.magnet, 5: pieces.ice, 6: pieces.stone,
               10: pieces.hive, 11: pieces.nuke, 12: pieces.rainbow, 13: pieces.repellent,
               14: pieces.fireball, 15: pieces.laser, 16: pieces.mirror, 17: pieces.spike,
               19: pieces.reverse_magnet}
# Kind: its sheet, if not the usual one, and its number of frames.
IDLE_CLIPS = {2: (None, 55), 3: (None, 20), 4: (None, 20), 5: (None, 20), 6: (None, 20),
              16: ("Mirror/mirror_seq.plist", 20), 19: ("Reverse Magnet/reverse_magnet_anim.plist", 20)}
NUMBERED_FRIEND_WORLD = 9


def build(out):
    def picture(name, drawing):
        out.picture(f"Image/bubbles/{name}.png", BUBBLE_SIDE, BUBBLE_SIDE, centred(drawing))

    for kind, draw in COLOURED_KINDS.items():
        for colour in ALL_COLOURS:
            picture(f"bubble_{kind}_{colour}", draw(colour))
    for kind, draw in OTHER_KINDS.items():
        picture(f"bubble_{kind}_1", draw())
    for world in range(FRIEND_COUNT):
        picture(f"friend_w{world}", _captive(world, Pose(eyes="worried", mouth="oh")))
    for boost_type in range(1, 10):
        picture(f"boost_{boost_type}", glow(0, 0, 34, WHITE, 0.9) + at(0, 0, boost(boost_type), scale=0.52))
    picture("w10_sleep_normal", _sleeper(0.3))
    picture("w10_awake_normal", _woken(0))
    _idle_clips(out)
    _bonus_clips(out)
    _beams(out)


def _idle_clips(out):
    def idle(kind, colour, draw, sheet=None, count=20):
        name = f"bubbles_{kind}_{colour}"
        clip_sheet(out, sheet or f"Bubbles/{name}_seq.plist", name + "_anim", count, draw, used=104)

    for kind, (sheet, count) in IDLE_CLIPS.items():
        idle(kind, 1, OTHER_KINDS[kind], sheet, count)
    for colour in BUBBLE_SHADES:
        idle(7, colour, partial(pieces.zombie, colour))
    clip_sheet(out, "Explode/explode_normal_seq.plist", "explode_normal_anim", 20, _glint, loops=False,
               used=80)
    clip_sheet(out, "Spike/to_small/spike_to_small.plist", "spike_to_small", 11,
               lambda phase: pieces.spike(1 - phase), loops=False)
    clip_sheet(out, "Spike/to_big/spike_to_big.plist", "spike_to_big", 10,
               lambda phase: pieces.spike(1 - (1 - phase) ** 3), loops=False)
    clip_sheet(out, "Numbered friends/W10/sleep/w10_sleep.plist", "w10_sleep", 20, _sleeper, used=92)
    clip_sheet(out, "Numbered friends/W10/awake/w10_awake.plist", "w10_awake", 20, _woken, used=92)
    for index in range(12):
        out.picture(f"Image/animation/fireball/normal/anim_{index:02d}.png", BUBBLE_SIDE, BUBBLE_SIDE,
                    centred(pieces.fireball(index / 12)))


def _bonus_clips(out):
    def turning_coin(size, phase):
        return at(0, 0, coin(), scale=(size * max(0.14, abs(math.cos(2 * math.pi * phase))), size))

    def beating_heart(size, phase):
        swell = size * (1 + 0.12 * max(0, wave(phase, 2)))
        return glow(0, 0, 75 * size, WHITE, 0.95) + at(0, 0, heart(), scale=swell)

    clip_sheet(out, "coin_bubble/coin_normal.plist", "coin_normal", 48,
               lambda phase: turning_coin(0.68, max(0, phase - 0.5)), used=80)
    clip_sheet(out, "coin_bubble/coin_drop.plist", "coin_drop", 32, partial(turning_coin, 0.6), used=80)
    clip_sheet(out, "lives_bubble/lives_normal.plist", "lives_normal", 37, partial(beating_heart, 0.76))
    clip_sheet(out, "lives_bubble/lives_drop.plist", "lives_drop", 33, partial(beating_heart, 0.58), used=96)


def _beams(out):
    out.picture("Image/bubbles/laser_beam.png", 1600, 64, rect(0, 8, 1600, 56, linear(
        (0, RED.mid, 0), (0.3, RED.mid, 0.55), (0.44, RED.light), (0.5, WHITE), (0.56, RED.light),
        (0.7, RED.mid, 0.55), (1, RED.mid, 0))))
    for colour in ALL_COLOURS:
        shades = pieces.shades_of(colour)
        out.picture(f"Image/bubbles/aim_dot_{colour}.png", 40, 40,
                    circle(20, 21, 16, INK, opacity=0.25) + circle(20, 20, 12.5, glassy(shades), WHITE, 4))
        ray = linear((0, shades.mid, 0), (0.35, shades.mid), (0.5, WHITE), (0.65, shades.mid),
                     (1, shades.mid, 0))
        for edge in ("top", "bottom"):
            out.picture(f"Image/bubbles/aim_traj_{edge}_{colour}.png", 64, 14, rect(0, 0, 64, 14, ray))


def _captive(world, pose, rotate=0):
    """Small enough to leave a rim of the bubble's colour all round."""
    return at(0, 1, friend(world, pose), scale=0.58, rotate=rotate) + line("M-28-14A31 31 0 0 1-10-30", WHITE,
                                                                           3, opacity=0.7)


def _sleeper(phase):
    snore = at(-18 - 5 * phase, -12 - 14 * phase, outlined_text(0, 0, "z", 20),
               scale=0.4 + 0.7 * math.sin(math.pi * phase))
    return _captive(NUMBERED_FRIEND_WORLD, Pose(eyes="closed", mouth="oh"), -12 + 3 * wave(phase)) + snore


def _woken(phase):
    arms = 110 + 30 * wave(phase, 2)
    pose = Pose(eyes="happy" if phase > 0.7 else "open", mouth="open", left_arm=arms, right_arm=arms)
    return _captive(NUMBERED_FRIEND_WORLD, pose, 6 * wave(phase))


def _glint(phase):
    """A soft band of light that crosses the ball, and a twinkle as it leaves."""
    band = rect(-14, -50, 28, 100, linear((0, WHITE, 0), (0.5, WHITE, 0.32), (1, WHITE, 0), end=(1, 0)))
    sweep = pieces.inside_ball(at(0, 0, at(110 * phase - 55, 0, band), rotate=35))
    return sweep + sparkle(19, -19, 9 * max(0, math.sin(math.pi * (2 * phase - 1))))
