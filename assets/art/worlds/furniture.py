"""What each world puts around the board: its side walls, the hole of the next bubble, and its friend."""

from art.kit import (FRIEND_COUNT, INK, Pose, at, darken, ellipse, friend, line, linear, path, rect,
                     soft_shadow, sparkle)

from .themes import THEMES, world_folders

WALL_WIDTH = 126
RAIL_WIDTH = 14
CHEERING = Pose(eyes="happy", mouth="open", left_arm=130, right_arm=130)
WAVING = Pose(mouth="open", left_arm=135, right_arm=40, tilt=-6)
# The events borrow a friend from the regular map. The Valentine map uses all of world 4's furniture.
FRIENDS = {**{f"w{world}": world for world in range(FRIEND_COUNT)}, "vip": 7, "halloween": 6, "xmas": 1}


def build(out):
    for name, kind in FRIENDS.items():
        stone = THEMES[name].wall
        for folder in world_folders(name):
            out.picture(f"{folder}mask.png", WALL_WIDTH, 64, _wall(stone))
            out.picture(f"{folder}hole.png", 134, 52, _hole(stone))
            out.picture(f"{folder}hole_cover.png", 90, 32, _hole_cover(stone))
            out.picture(f"{folder}saved_friend.png", 90, 90, at(45, 45, friend(kind, CHEERING), scale=0.86))
            out.picture(f"{folder}chara_friend.png", 220, 220,
                        soft_shadow(110, 200, 76, 14) + at(110, 112, friend(kind, WAVING), scale=2.1)
                        + sparkle(24, 44, 12, "#fff27a") + sparkle(200, 70, 9, "#fff27a"))


def _wall(stone):
    """Stretched to the screen's height: a rail to bounce off, and tinted glass outside it."""
    rail = WALL_WIDTH - RAIL_WIDTH
    tint = darken(stone.dark, 0.45)
    return (rect(0, 0, rail, 64, linear((0, tint, 0.3), (1, tint, 0.55), end=(1, 0)))
            + rect(rail, 0, RAIL_WIDTH, 64, linear((0, stone.dark), (0.25, stone.mid), (0.55, stone.light),
                                                   (0.82, stone.mid), (1, stone.dark), end=(1, 0))))


def _hole(stone):
    return (soft_shadow(67, 32, 67, 20)
            + ellipse(67, 26, 58, 22, linear(stone.light, stone.mid), stone.dark, 2.5)
            + ellipse(67, 22, 44, 13, linear(darken(stone.dark, 0.7), INK), stone.dark, 2))


def _hole_cover(stone):
    """The hole's front lip again, exactly over it, for the next bubble to rise behind."""
    lip = "M1 0A44 13 0 0 0 89 0"
    paint = linear(stone.light, stone.mid, start=(0, -18), end=(0, 26), gradientUnits="userSpaceOnUse")
    return (path(f"{lip}H90V17.9A58 22 0 0 1 0 17.9V0Z", paint)
            + line(f"{lip}M0 17.9A58 22 0 0 0 90 17.9", stone.dark, 2.2))
