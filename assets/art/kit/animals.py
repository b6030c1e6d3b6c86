"""The rig that the twelve animals share. An animal stands on the origin, about 185 high (Roo: 220)."""

import math
from typing import NamedTuple

from .icons import shine
from .palette import BLUE, INK, WHITE, darken, lighten
from .species import BEAK_ORANGE, EDGE, MOW, SPECIES, Species
from .svg import at, circle, ellipse, line, mirrored, path, radial, soft_shadow

ANIMAL_NAMES = tuple(species.name for species in SPECIES)
_BY_NAME = {species.name: species for species in (*SPECIES, MOW)}
_TONGUE = "#ff7a93"
_THROAT = "#8a1f45"


class Pose(NamedTuple):
    """Angles are degrees; left and right are the viewer's."""

    lift: float = 0  # height above the ground
    lean: float = 0  # clockwise, about the feet
    squash: float = 0  # 0.1 is a tenth shorter and wider; below 0 stretches
    tilt: float = 0  # of the head, clockwise
    nod: float = 0  # how far the head sinks
    look_x: float = 0  # the face turns: -1 left, 1 right
    look_y: float = 0  # -1 up, 1 down
    left_arm: float = 35  # 0 hangs, 90 points out, 180 up; below 0 crosses the belly
    right_arm: float = 35
    reach: float = 1  # the arms' length
    left_foot: float = 0  # how far it is raised
    right_foot: float = 0
    ears: float = 0  # how far they droop
    tail: float = 0  # clockwise
    tears: float = 0  # above 0 they flow, one round for each whole number
    eyes: str = "open"  # closed, happy, wink, sad, worried, angry, dizzy
    mouth: str = "smile"  # open, frown, oh, wail, grin


def animal(which, pose=Pose(), held="", hat="", shadow=True):
    """`which` is a name or an index. `held` is centred on the belly, `hat` on the head."""
    species = _species(which)
    fur = _fur(species.fur)
    figure = at(0, -pose.lift,
                at(30, -30, species.tail, rotate=pose.tail),
                ellipse(0, -38, 40, 36, fur, INK, EDGE),
                ellipse(0, -30, 24, 23, species.belly),
                _foot(species, -1, pose.left_foot),
                _foot(species, 1, pose.right_foot),
                at(0, -66 + pose.nod, at(0, -46, animal_head(which, pose, hat)), rotate=pose.tilt),
                at(0, -36, held),
                _arm(species, -1, pose.left_arm, pose.reach),
                _arm(species, 1, pose.right_arm, pose.reach),
                rotate=pose.lean, scale=(1 + pose.squash, 1 - pose.squash))
    spread = max(0.5, 1 - pose.lift / 120)
    return (soft_shadow(0, 1, 68 * spread, 13 * spread) if shadow else "") + figure


def animal_head(which, pose=Pose(), hat=""):
    """The head alone, around its centre: 124 wide and 106 high without the ears."""
    species = _species(which)
    root_x, root_y = species.ear_root
    ears = mirrored(at(root_x, root_y + max(0, pose.ears) * 0.12, species.ear, rotate=pose.ears))
    features = (mirrored(ellipse(41, 18, 9, 6, "#ff7aa8", opacity=0.6)) + _snout(species, pose.mouth)
                + _eyes(pose) + (_tears(pose.tears) if pose.tears > 0 else ""))
    return (at(-pose.look_x * 2, 0, ears)
            + ellipse(0, 0, 62, 53, _fur(species.fur))
            + at(pose.look_x * 3, pose.look_y * 2, species.markings)
            + ellipse(0, 0, 62, 53, None, INK, EDGE)
            + shine(-33, -35, 12, 5, -33, 0.35)
            + at(pose.look_x * 6, pose.look_y * 5, features)
            + species.headwear + hat)


def animal_bounds(which, pose):
    """A box (left, top, right, bottom) that holds the posed animal and its shadow."""
    species = _species(which)
    tip_x, tip_y = _turned(*species.ear_tip[:2], pose.ears)
    ear_x, ear_y = species.ear_root[0] + tip_x, species.ear_root[1] + tip_y + max(0, pose.ears) * 0.12
    on_head = [(0, -58, 24), (-14, 4, 61), (14, 4, 61)]
    on_head += [(side * ear_x, ear_y, species.ear_tip[2]) for side in (-1, 1)]
    circles = []
    for x, y, radius in on_head:
        x, y = _turned(x, y - 46, pose.tilt)
        circles.append((x, y - 66 + pose.nod, radius))
    for side, angle in ((-1, pose.left_arm), (1, pose.right_arm)):
        x, y = _turned(0, 27 * pose.reach, -angle)
        circles.append((side * (38 + x), y - 54, 16))
    if species.tail:
        for spot in ((34, -14, 32), (50, -48, 18)):
            x, y = _turned(*spot[:2], pose.tail)
            circles.append((x + 30, y - 30, spot[2]))

    left, top, right, bottom = -68, 0, 68, 15
    for x, y, radius in circles:
        x, y = _turned(x * (1 + pose.squash), y * (1 - pose.squash), pose.lean)
        radius *= 1 + abs(pose.squash)
        left, right = min(left, x - radius), max(right, x + radius)
        top, bottom = min(top, y - pose.lift - radius), max(bottom, y - pose.lift + radius)
    return left, top, right, bottom


def _species(which):
    if isinstance(which, Species):
        return which
    return _BY_NAME[which] if isinstance(which, str) else SPECIES[which]


def _turned(x, y, degrees):
    sine, cosine = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return x * cosine - y * sine, x * sine + y * cosine


def _fur(colour):
    return radial((0, lighten(colour, 0.22)), (0.6, colour), (1, darken(colour, 0.16)), centre=(0.42, 0.32),
                  radius=0.75)


def _foot(species, side, raised):
    foot = ellipse(0, 0, 17, 10, _fur(species.feet or species.fur), INK, EDGE)
    return at(side * (22 + raised * 0.4), -7 - raised, foot, rotate=-side * raised * 2.2)


def _arm(species, side, angle, reach):
    """The outline is open at the shoulder, so the arm grows out of the body."""
    length = 27 * reach
    elbow, wrist = f"{length / 2:.1f}", f"{length:.1f}"
    limb = path(f"M-9 0Q-12 {elbow}-11 {wrist}A11 12 0 0 0 11 {wrist}Q12 {elbow} 9 0",
                species.arms or species.fur, INK, EDGE)
    shoulder = circle(0, 1, 7.5, species.arms or species.fur)
    return at(0, 0, at(31 + max(0, angle - 60) * 0.06, -54, limb, shoulder, rotate=-angle), scale=(side, 1))


def _eyes(pose):
    def open_eye(side):
        x, y = side * 24 + pose.look_x * 1.5, pose.look_y * 1.5
        return (ellipse(x, y, 9.5, 11.5, INK) + circle(x - 3, y - 5, 4, WHITE)
                + circle(x + 3.5, y + 4.5, 1.8, WHITE, opacity=0.8))

    both = open_eye(-1) + open_eye(1)
    arch = line("M14 3Q24-11 34 3", INK, 4.5)
    drawings = {
        "open": both,
        "closed": mirrored(line("M14 1Q24 9 34 1", INK, 4)),
        "happy": mirrored(arch),
        "wink": open_eye(-1) + arch,
        "sad": mirrored(line("M14 1Q24 10 35 6", INK, 4), line("M14-17Q22-10 34-10", INK, 3)),
        "worried": both + mirrored(line("M13-23Q22-16 34-16", INK, 3.5)),
        "angry": both + mirrored(line("M11-9 36-20", INK, 6)),
        "dizzy": mirrored(line("M33-8 16 0 33 8", INK, 4.5)),
    }
    return drawings[pose.eyes]


def _tears(flow):
    drop = path("M0-8Q6 0 5 3A5 5 0 0 1-5 3Q-6 0 0-8Z", BLUE.light, BLUE.dark, 1.5)
    falls = ((flow + offset) % 1 for offset in (0, 0.5))
    return mirrored(*(at(35 + 16 * fall, 13 + 44 * fall * fall, drop, scale=0.7 + 2.2 * fall * (1 - fall))
                      for fall in falls))


def _snout(species, mouth):
    if species.snout == "beak":
        gape = {"open": 10, "wail": 12, "oh": 6, "grin": 5}.get(mouth, 0)
        lower = path(f"M-9 14Q0 {26 + 2 * gape} 9 14Z", _THROAT, INK) if gape else ""
        return lower + path(f"M-12 11Q0 3 12 11L0 {25 - gape / 2}Z", BEAK_ORANGE, INK)
    if species.snout == "pig":
        return (at(0, 12, _mouth(mouth, False), scale=0.85) + ellipse(0, 15, 17, 12, "#ff8fb0", INK)
                + mirrored(ellipse(6, 15, 2.6, 3.6, INK)))
    if species.snout == "nose":
        return _mouth(mouth, True) + path("M-6 10H6L0 17Z", INK, INK)
    return _mouth(mouth, False)


def _mouth(mouth, split_lip):
    drawings = {
        "smile": line("M-11 23Q-5 30 0 21Q5 30 11 23" if split_lip else "M-13 22Q0 34 13 22", INK),
        "open": (path("M-12 22Q0 25 12 22Q11 41 0 41Q-11 41-12 22Z", _THROAT, INK)
                 + ellipse(0, 35.5, 6, 4, _TONGUE)),
        "frown": line("M-10 31Q0 21 10 31", INK),
        "oh": ellipse(0, 29, 5.5, 6.5, _THROAT, INK, 2.5),
        "wail": (path("M-13 38Q-12 22 0 22Q12 22 13 38Q0 41-13 38Z", _THROAT, INK)
                 + ellipse(0, 35, 7, 3, _TONGUE)),
        "grin": (path("M-16 22Q0 28 17 20Q13 37 0 37Q-12 37-16 22Z", WHITE, INK)
                 + line("M-6 26V35M6 25V35", INK, 1.5)),
    }
    return drawings[mouth]
