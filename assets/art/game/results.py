"""The stars and chests that end a level."""

from art.kit import SAND, WHITE, at, chest, darken, polygon, soft_shadow, star, star_points


def build(out):
    out.picture("Image/game/result_star.png", 180, 180, at(90, 94, star(), scale=1.72))
    points = star_points(5, 48, 24)
    hollow = (at(0, 2, polygon(points, WHITE, WHITE, 6, opacity=0.7))
              + polygon(points, SAND, darken(SAND, 0.14), 3.5))
    out.picture("Image/game/result_star_hollow.png", 180, 180, at(90, 94, hollow, scale=1.66))
    for path, size in (("Image/game/free_chest.png", 170), ("Image/battle_mode/reward_box.png", 300)):
        out.picture(path, size, size,
                    at(size / 2, size / 2, soft_shadow(0, 42, 52, 9), chest(), scale=size / 110))
