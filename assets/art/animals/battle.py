"""The medallions of a boss battle: each side confident ("w") and beaten ("l")."""

from art.kit import (ANIMAL_NAMES, BLUE, GOLD, INK, PURPLE, RED, WHITE, Pose, Shades, animal, at, circle,
                     clipped, crown, line, lit, mirrored, path, radial, star)

BOSSES = ("Mow", "Jack", "Momo", "Pingu", "Kali", "Roo", "Piggles")
SIZE = 150
_LAIR = Shades("#ffb0e0", "#c56be0", "#7a3cc0")
_SKY = Shades("#e6f8ff", "#8fd8ff", BLUE.mid)
_BEATEN = Pose(tilt=9, nod=5, ears=38, left_arm=10, right_arm=10, eyes="sad", mouth="wail", tears=0.3)


def build(out):
    def medallion(name, rim, ground, figure):
        out.picture(f"Image/battle_mode/chara/{name}.png", SIZE, SIZE, _medallion(rim, ground, figure))

    ready = Pose(tilt=-4, look_x=0.7, right_arm=135, left_arm=20, mouth="open")
    for name in ANIMAL_NAMES:
        medallion(f"{name}_player_w", GOLD, _SKY, animal(name, ready))
        medallion(f"{name}_player_l", GOLD, _SKY, animal(name, _BEATEN))

    gloating = Pose(tilt=4, look_x=-0.7, eyes="angry", mouth="grin")
    dazed = _BEATEN._replace(tilt=-10, eyes="dizzy", tears=0)
    stars = "".join(at(x, y, star(), scale=0.24, rotate=x) for x, y in ((-52, -46), (50, -50), (64, -16)))
    for name in BOSSES:
        medallion(f"{name}_evil_w", RED, _LAIR, _cape() + animal(name, gloating, hat=_regalia(0)))
        medallion(f"{name}_evil_l", RED, _LAIR, _cape() + animal(name, dazed, hat=_regalia(-24) + stars))


def _cape():
    return mirrored(path("M0-50 36-66 82-104Q84-60 58-46L66 0H0Z", lit(RED), INK, 4))


def _regalia(slip):
    return at(0, 0, at(0, -59, crown(Shades(PURPLE.light, PURPLE.mid, INK)), scale=0.55), rotate=slip)


def _medallion(rim, ground, figure):
    """The bust is cut off by the ring below and rises in front of it above."""
    window = circle(0, 8, 56, WHITE) + path("M-75-83H75V-4H-75Z", WHITE)
    return at(SIZE / 2, SIZE / 2 + 3,
              circle(0, 8, 62, lit(rim), rim.dark, 3),
              circle(0, 8, 55, radial(*ground), rim.dark, 2),
              clipped(window, at(0, 80, figure, scale=0.69)),
              line("M-50 32A55.5 55.5 0 0 0 50 32", rim.dark, 2))
