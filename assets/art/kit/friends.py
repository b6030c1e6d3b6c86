"""The little friends that the player frees, one kind for each world: a head of the rig, with paws."""

from .animals import Pose, animal_head
from .palette import GOLD, INK, PINK, WHITE
from .species import BEAK_ORANGE, EDGE, Species, heart_face, muzzle, pointed_ear, round_ear, whiskers
from .svg import at, circle, ellipse, line, mirrored, path, polar


def _crest(*colours):
    return at(0, -48, *(at(0, 0, path("M0 0Q-13-18 0-29Q13-18 0 0Z", colour, INK, 3.5), rotate=angle)
                        for colour, angle in zip(colours, (-42, 42, 0))))


def _feeler(colour):
    return line("M0 0Q2-14 10-22", INK, EDGE) + circle(12, -26, 9, colour, INK, 3.5)


def _fleece():
    curls = [polar(52, angle) for angle in range(-66, 67, 22)] + [(-12, -38), (12, -38)]
    return "".join(circle(x, y + 4, radius, colour) for radius, colour in ((18, INK), (14, WHITE))
                   for x, y in curls)


_HORN = path("M-12 0Q-4-22 10-32Q16-12 10 8Z", "#fff0d4", INK, EDGE)
_CLAW = path("M0 8C-18-6-12-30 4-34L9-16 24-27C34-10 22 10 0 8Z", "#ff6f5e", INK, EDGE)
_STRIPES = line("M0-49V-33M-12-40H12", INK, 5) + mirrored(line("M59-10 46-7M60 3 49 3", INK, 5))
_TRUNK = "M0 8V24Q2 36 14 32"

FRIENDS = (
    Species("duckling", "#ffe45c", WHITE, "beak", headwear=_crest(*["#ffe45c"] * 3), feet=BEAK_ORANGE),
    Species("polar cub", "#f4faff", WHITE, "nose", muzzle("#d2ecff"), round_ear("#f4faff", "#a9d8f7", 16)),
    Species("fennec", "#f7cf8a", WHITE, "nose", muzzle(WHITE),
            at(0, 0, pointed_ear("#f7cf8a", PINK), scale=1.2)),
    Species("dragon", "#ff8a5c", WHITE, "smile", muzzle("#ffd9a8") + mirrored(circle(6, 12, 2.2, INK)), _HORN,
            (32, -40), headwear=path("M-11-51 0-69 11-51Z", GOLD.mid, INK, EDGE)),
    Species("lamb", "#ffdfd0", WHITE, "nose", ear=ellipse(8, 4, 19, 11, PINK, INK, EDGE), ear_root=(54, -10),
            headwear=_fleece()),
    Species("alien", "#9bf07a", WHITE, "smile", mirrored(circle(12, -34, 4.5, "#5fc74e")), _feeler(PINK),
            (22, -46)),
    Species("bat", "#a98be8", WHITE, "nose", heart_face("#e6d9ff"), pointed_ear("#a98be8", "#6a3cc8"),
            arms="#6a3cc8"),
    Species("tiger cub", "#ffa12e", WHITE, "nose", muzzle(WHITE) + _STRIPES, round_ear("#ffa12e", WHITE, 16)),
    Species("sugar mouse", "#ffc9e3", WHITE, "nose", muzzle(WHITE), round_ear("#ffc9e3", "#ff8fc0", 27),
            headwear=whiskers()),
    Species("crab", "#ff6f5e", WHITE, "smile", ellipse(0, 31, 36, 18, "#ffc2a8"), _CLAW, (46, -32)),
    Species("bluebird", "#62bcff", WHITE, "beak", ellipse(0, 30, 40, 20, WHITE),
            headwear=_crest("#2486f0", "#2486f0", "#62bcff"), feet=BEAK_ORANGE),
    Species("elephant", "#b5c3e8", WHITE, "smile", ear=round_ear("#b5c3e8", "#ffc9dc", 28), ear_root=(45, 0),
            headwear=line(_TRUNK, INK, 20) + line("M0 2V8" + _TRUNK, "#b5c3e8", 13)),
    Species("parrot", "#f2504f", WHITE, "beak", mirrored(circle(24, 0, 19, WHITE)),
            headwear=_crest("#2f9bff", "#43c943", "#ffdb2e"), arms="#2f9bff", feet=GOLD.mid),
    Species("owlet", "#b88558", WHITE, "beak", mirrored(circle(23, 0, 24, "#fff0d4")),
            at(0, 0, pointed_ear("#b88558", "#7d4a24"), scale=0.8), feet=BEAK_ORANGE),
)
FRIEND_COUNT = len(FRIENDS)


def friend(world, pose=Pose()):
    """The friend of world 0 to 13, in a square of 100 around the origin. Its face, ears and arms pose."""
    species = FRIENDS[world]
    paw = ellipse(0, 15, 10, 17, species.arms or species.fur, INK, EDGE)
    paws = (at(0, 0, at(52, 22, paw, rotate=-angle), scale=(side, 1))
            for side, angle in ((-1, pose.left_arm), (1, pose.right_arm)))
    feet = mirrored(ellipse(24, 53, 16, 10, species.feet or species.fur, INK, EDGE))
    return at(0, 6, feet, *paws, animal_head(species, pose), scale=0.57, rotate=pose.tilt)
