"""The bee, the butterfly and the mow creature."""

from art.kit import *

from .pieces import wave
from .rig import Rig, key, swing

POSES_PER_SECOND = 10
# Movement: seconds, and the pose at each phase.
MOW_MOVEMENTS = {
    "Normal":
    (1.6,
     lambda phase: Pose(squash=0.03 * wave(phase), look_x=0.7 * wave(phase), eyes="angry", mouth="grin")),
    "Happy":
    (0.8,
     lambda phase: Pose(lift=14 * abs(wave(phase)), left_arm=150, right_arm=150, eyes="happy", mouth="open")),
    "Scared": (1.8, lambda phase: Pose(lean=6 * round(wave(phase, 4.5)), left_arm=160, right_arm=160, eyes=
                                       "worried", mouth="wail")),
    "Jump": (1.0, lambda phase: Pose(squash=-0.1, left_arm=170, right_arm=170, left_foot=8, right_foot=8, eyes
                                     ="dizzy", mouth="oh")),
    "Laugh": (1.2, lambda phase: Pose(squash=0.07 * round(wave(phase, 3)), tilt=-8, left_arm=-30, right_arm=
                                      -30, eyes="happy", mouth="open")),
}


def _smiling_face(radius):
    eye = ellipse(0.38 * radius, -0.05 * radius, 0.15 * radius, 0.2 * radius, INK) + circle(
        0.33 * radius, -0.12 * radius, 0.06 * radius, WHITE)
    cheek = ellipse(0.62 * radius, 0.3 * radius, 0.16 * radius, 0.1 * radius, PINK)
    smile = line(f"M{-0.2 * radius} {0.3 * radius}Q0 {0.55 * radius} {0.2 * radius} {0.3 * radius}", INK,
                 0.09 * radius)
    return mirrored(eye, cheek) + smile


def queen_bee():
    """Without her wings, in a square of 80."""
    belly = ellipse(0, 15, 19, 20, WHITE)
    stripes = clipped(belly, rect(-20, 13, 40, 6, INK), rect(-20, 25, 40, 5, INK))
    return (ellipse(0, 15, 19, 20, glassy(GOLD), INK, 2.2) + stripes
            + at(0, -9, ellipse(0, 0, 21, 18, glassy(BUBBLE_SHADES[4]), INK, 2.2), _smiling_face(20))
            + at(0, -31, crown(), scale=0.24))


def bee_wing():
    """Rooted at the origin, in a square of 80."""
    paint = linear(WHITE, ICE.mid)
    return (path("M0 0C8 2 30 2 26 14C20 22 6 12 0 0Z", paint, BLUE.dark, 1.6)
            + path("M0 0C4-20 32-28 36-14C38-2 14 2 0 0Z", paint, BLUE.dark, 1.6))


def _flier(name, size, body, wing, beat, resolution):
    """`size` undoes the scale at which the board shows it."""
    rig = Rig(name, resolution)
    side = round(84 * size)
    hover = rig.part()
    wing_picture = rig.picture("wing", side, side, at(0, 0, wing, scale=size))
    tracks = rig.movement("fly", 1.6, loop=True)
    for facing in (1, -1):
        tracks[rig.part(wing_picture, parent=hover)] = swing(1.6, beat, "scale", [facing, 1],
                                                             [0.55 * facing, 0.95])
    rig.part(rig.picture("body", side, side, at(0, 0, body, scale=size)), parent=hover)
    tracks[hover] = swing(1.6, 1, "pos", [0, 2 * size], [0, 6 * size]) + swing(1.6, 1, "rotation", -4, 4)
    return rig


def butterfly_parts():
    """Her body and her right wing."""
    wing = (path("M0 2C10 2 30 6 27 22C22 34 4 22 0 2Z", glassy(BLUE), INK, 2)
            + path("M0 0C2-26 32-36 36-20C38-4 18 4 0 0Z", glassy(BERRY), INK, 2)
            + circle(23, -17, 6, GOLD.light) + circle(17, 16, 4, WHITE))
    body = (mirrored(line("M3-18Q5-28 10-30", INK, 2), circle(10, -30, 2.5, INK))
            + ellipse(0, 9, 6, 16, lit(PURPLE), INK, 2)
            + at(0, -10, circle(0, 0, 11, glassy(CREAM), INK, 2), _smiling_face(11)))
    return body, wing


def _mow():
    """It stands on the rim of its burrow, so that the burrow's colour stays in sight."""
    rig = Rig("Mor-Normal", resolution=0.75)
    figure = rig.part(pos=[0, 255], scale=2.1)
    poses = {}
    for name, (seconds, pose_at) in MOW_MOVEMENTS.items():
        count = round(seconds * POSES_PER_SECOND)
        keys = []
        for index in range(count):
            pose = pose_at(index / count)
            if pose not in poses:
                poses[pose] = rig.picture(f"pose{len(poses)}", 200, 230,
                                          at(0, 100, animal("Mow", pose, shadow=False)))
            keys.append(key(index / POSES_PER_SECOND, image=poses[pose]))
        rig.movement(name, seconds)[figure] = keys
    return rig


def build(out):
    bee = _flier("Bee_queen2", 0.95 / 0.21, queen_bee(), at(5, 2, bee_wing()), 8, 0.32)
    bee.write(out, "Image/animation/bee/Bee_queen2.ExportJson")
    _flier("butterfly", 1 / 0.7, *butterfly_parts(), 2, 1).write(out,
                                                                 "Image/animation/bee/butterfly.ExportJson")
    _mow().write(out, "Image/animation/Mor/mor_all/Mor-Normal.ExportJson")
