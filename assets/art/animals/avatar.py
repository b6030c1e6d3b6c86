"""The animated avatar's three sheets for each animal."""

import math

from art.kit import ANIMAL_NAMES, Frame, animal, animal_bounds, at

from .motions import breath, combo, happy, idle, loose, loose_loop, poses, throwside, throwup, victory, worry

MOTIONS = (breath, combo, happy, loose, loose_loop, throwside, throwup, victory, worry, idle)
# The game's CHARA_ANIM_COUNTS: a row for each animal, a column for each of MOTIONS.
FRAME_COUNTS = (
    (17, 14, 16, 17, 16, 7, 7, 26, 13, 16),
    (17, 17, 16, 17, 21, 7, 7, 14, 13, 16),
    (13, 14, 17, 15, 12, 7, 7, 10, 13, 24),
    (17, 15, 17, 10, 24, 7, 7, 15, 13, 16),
    (17, 14, 17, 14, 22, 7, 7, 29, 15, 12),
    (16, 7, 16, 10, 15, 7, 7, 17, 7, 16),
    (17, 7, 16, 10, 15, 7, 7, 16, 7, 15),
    (17, 7, 16, 10, 15, 7, 7, 17, 7, 10),
    (17, 14, 17, 16, 12, 7, 7, 12, 18, 18),
    (16, 7, 16, 10, 15, 7, 7, 16, 7, 16),
    (16, 12, 17, 13, 24, 7, 7, 19, 15, 17),
    (17, 10, 11, 13, 12, 7, 7, 22, 7, 16),
)
# The first sheet is all that the character selection needs; it knows the combo as "action".
SHEETS = (
    {"idle": idle, "action": combo, "combo": combo},
    {"breath": breath, "happy": happy, "throwside": throwside, "throwup": throwup, "worry": worry},
    {"victory": victory, "loose": loose, "loose_loop": loose_loop},
)
FRAME_SIZE = (280, 360)
# The launcher's bubble lies 54 below the frame's centre; standing here, the animal holds it at its belly.
FEET = (140, 264)
FIGURE_SCALE = 0.92
# The game enlarges the avatar on tall screens, so it is stored finer than a pixel a point.
SHEET_SCALE = 1.25
_TRIM_GRID = 4  # whole pixels at SHEET_SCALE, so that frames do not jitter
_TWO_JUMPS_FROM = 20  # frames; a single jump that long would float


def build(out):
    for name, counts in zip(ANIMAL_NAMES, FRAME_COUNTS):
        for number, sheet in enumerate(SHEETS):
            frames = {f"{name}_{label}_{index:02d}.png": _frame(name, pose)
                      for label, motion in sheet.items()
                      for index, pose in enumerate(_sequence(motion, counts[MOTIONS.index(motion)]))}
            out.sheet(f"Image/chara/anim_select/{name}_chara_seq{number}.plist", *FRAME_SIZE, frames,
                      SHEET_SCALE)


def standing(name, pose):
    """The animal where it stands in a frame."""
    return at(*FEET, animal(name, pose), scale=FIGURE_SCALE)


def _sequence(motion, count):
    if motion is victory and count >= _TWO_JUMPS_FROM:
        return (poses(motion, (count + 1) // 2) * 2)[:count]
    return poses(motion, count)


def _frame(name, pose):
    edges = [(FEET[index % 2] + edge * FIGURE_SCALE) / _TRIM_GRID
             for index, edge in enumerate(animal_bounds(name, pose))]
    left, top = (math.floor(edge) * _TRIM_GRID for edge in edges[:2])
    right, bottom = (math.ceil(edge) * _TRIM_GRID for edge in edges[2:])
    return Frame(standing(name, pose), trim=(left, top, right - left, bottom - top))
