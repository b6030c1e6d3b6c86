"""Still pictures of the animals: results, selection, tiers and the built-in friends' photos."""

from art.kit import (ANIMAL_NAMES, BUBBLE_SHADES, WHITE, Pose, animal, at, circle, clipped, filtered, greyed,
                     lighten, lock, radial)

from .avatar import FRAME_SIZE, standing

CHEER = Pose(left_arm=128, right_arm=128, reach=1.35, tilt=-5, tail=-8, eyes="happy", mouth="open")
GREETING = Pose(right_arm=122, left_arm=28, reach=1.2, tilt=-6, mouth="open")
ASLEEP = Pose(left_arm=14, right_arm=14, nod=3, ears=10, eyes="closed")
BUILT_IN_FRIENDS = ("Kali", "Pingu", "Piggles")
ANIMALS_PER_SHEET = 3
# A bubble colour that sets off each animal's fur, in the order of ANIMAL_NAMES.
BACKDROP_COLOURS = (2, 4, 3, 1, 3, 2, 1, 5, 2, 3, 6, 1)


def build(out):
    for index, name in enumerate(ANIMAL_NAMES):
        out.picture(f"Image/chara/{name}_n.png", 280, 320, at(140, 284, animal(name, CHEER), scale=1.25))
        out.picture(f"Image/chara/{name}_l.png", *FRAME_SIZE,
                    _in_shadow(standing(name, ASLEEP)) + at(140, 232, lock(), scale=0.6))
        out.picture(f"Image/chara/{name}_d.png", *FRAME_SIZE, greyed(standing(name, ASLEEP)))
        out.picture(f"Image/friends/friends_{index}_0.png", 128, 128, _photo(name))
    for index, name in enumerate(BUILT_IN_FRIENDS[1:], 1):
        out.picture(f"Image/friends/friends_0_{index}.png", 128, 128, _photo(name))
    out.picture("Image/boosts/Piggles.png", 96, 110, at(48, 102, animal("Piggles", CHEER), scale=0.52))

    for number in range(len(ANIMAL_NAMES) // ANIMALS_PER_SHEET):
        frames = {}
        for name in ANIMAL_NAMES[number * ANIMALS_PER_SHEET:][:ANIMALS_PER_SHEET]:
            frames[f"{name}_unlocked.png"] = at(150, 316, animal(name, GREETING), scale=1.42)
            frames[f"{name}_locked.png"] = _in_shadow(at(150, 316, animal(name, ASLEEP), scale=1.42))
        out.sheet(f"Image/select_boost/characters/characters{number}.plist", 300, 340, frames)


def backdrop(name):
    return BUBBLE_SHADES[BACKDROP_COLOURS[ANIMAL_NAMES.index(name)]]


def _in_shadow(drawing):
    dusk = '<feColorMatrix values=".36 .28 .06 0 .06  .14 .48 .06 0 .04  .14 .28 .26 0 .16  0 0 0 1 0"/>'
    return filtered(dusk, drawing)


def _photo(name):
    """A disc, since it is shown both through a round mask and bare."""
    shades = backdrop(name)
    ground = circle(64, 64, 64, radial(lighten(shades.light, 0.5), shades.light, shades.mid, radius=0.7))
    bust = at(64, 154, animal(name, Pose(tilt=-5, mouth="open"), shadow=False), scale=0.74)
    return clipped(circle(64, 64, 64, WHITE), ground, bust)
