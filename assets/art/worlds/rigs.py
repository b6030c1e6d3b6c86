"""Builds looping armatures out of drawings and a few kinds of motion. Positions are points, y up."""

import math
from pathlib import PurePosixPath

from art.kit import Frame, at

ANIMATION_FOLDER = "Image/animation/worldmap_gamebackground/"
LOOP_SECONDS = 24
SHEET_SCALE = 1.5


class Rig:
    """One armature with one sheet and one movement. Every motion repeats a whole number of times in it."""

    def __init__(self, name, origin=(0, 0)):
        self.name = name
        self.origin = origin
        self.frames = {}
        self.parts = []
        self.tracks = {}

    def drawing(self, body, width, height=None):
        """Puts a drawing that is centred on the origin on the sheet, and returns its frame's name."""
        height = height or width
        frame = Frame(at(width / 2, height / 2, body), size=(width, height))
        return self.frames.setdefault(frame, f"{self.name}_{len(self.frames)}.png")

    def prop(self, prop):
        return self.drawing(at(0, prop.height / 2, prop.body), math.ceil(prop.width) + 8,
                            math.ceil(prop.height) + 8)

    def add(self, image, x, y, *motions, **settings):
        """Adds a part and returns its name. A motion gives the keys of a part that rests at (x, y)."""
        if "parent" not in settings:
            x, y = x - self.origin[0], y - self.origin[1]
        name = f"part{len(self.parts)}"
        self.parts.append({"name": name, "pos": [x, y], **({"image": image} if image else {}), **settings})
        keys = [key for motion in motions for key in motion(x, y, settings.get("scale", 1))]
        if keys:
            self.tracks[name] = sorted(keys, key=lambda key: key["t"])
        return name

    def write(self, out, path):
        sheet = str(PurePosixPath(path).with_suffix(".plist"))
        out.sheet(sheet, 0, 0, {name: frame for frame, name in self.frames.items()}, SHEET_SCALE)
        movement = {"name": "loop", "duration": LOOP_SECONDS, "loop": True, "tracks": self.tracks}
        out.armature(path,
                     {"name": self.name, "sheets": [sheet], "parts": self.parts, "movements": [movement]})


def _sampled(count, key_at):
    """Keys at even steps of the loop; `key_at` gets the fraction of the loop that has passed."""
    return [{"t": round(LOOP_SECONDS * step / count, 3), **key_at(step / count)} for step in range(count + 1)]


def _wave(fraction, cycles, phase):
    return math.sin(2 * math.pi * (fraction * cycles + phase))


def wander(reach_x, reach_y, cycles_x=1, cycles_y=2, phase=0):
    return lambda x, y, _: _sampled(16 * max(cycles_x, cycles_y), lambda fraction: {"pos": [
        round(x + reach_x * _wave(fraction, cycles_x, phase), 1),
        round(y + reach_y * _wave(fraction, cycles_y, phase * 1.7), 1)]})


def sway(degrees, cycles=6, phase=0):
    return lambda *_: _sampled(12 * cycles, lambda fraction: {
        "rotation": round(degrees * _wave(fraction, cycles, phase), 2)})


def spin(turns):
    return lambda *_: _sampled(1, lambda fraction: {"rotation": 360 * turns * fraction})


def flap(beats, folded):
    """Beats between the part's own scale and that scale times `folded` (x, y)."""

    def keys(_x, _y, scale):
        poses = ([scale, scale], [scale * folded[0], scale * folded[1]])
        return _sampled(2 * beats, lambda fraction: {"scale": poses[round(fraction * 2 * beats) % 2]})

    return keys


def blink(cycles=8, phase=0):
    return lambda *_: _sampled(6 * cycles, lambda fraction: {
        "opacity": round(135 + 120 * _wave(fraction, cycles, phase))})


def travel(shift_x, shift_y, trips=1, phase=0):
    """Fades in, moves by the shift, fades out and starts again."""
    steps = 20

    def keys(x, y, _):
        def key_at(fraction):
            progress = (round(fraction * trips * steps) + round(phase * steps)) % steps / (steps - 1)
            return {"pos": [round(x + shift_x * progress, 1), round(y + shift_y * progress, 1)],
                    "opacity": round(255 * min(1, 6 * progress, 6 * (1 - progress)))}

        return _sampled(steps * trips, key_at)

    return keys
