"""Each world's friends on the screens: still trapped after a lost level, and in the table of worlds."""

from art.kit import (FRIEND_COUNT, ICE, WHITE, Pose, at, circle, friend, greyed, line, lock, radial, shine,
                     soft_shadow)

CRYING = Pose(eyes="sad", mouth="wail", tears=0.3, ears=24, left_arm=15, right_arm=15)
PLEADING = Pose(eyes="worried", mouth="frown", ears=14, left_arm=110, right_arm=110)


def build(out):
    for world in range(FRIEND_COUNT):
        trapped = (soft_shadow(340, 318, 320, 20)
                   + at(120, 218, _in_bubble(friend(world, PLEADING._replace(tilt=-10))), scale=1.75)
                   + at(560, 218, _in_bubble(friend(world, PLEADING._replace(tilt=10))), scale=1.75)
                   + at(340, 174, _in_bubble(friend(world, CRYING)), scale=2.55))
        out.picture(f"Image/chara/chara_fail_{world}.png", 680, 340, trapped)
        out.picture(f"Image/chara/friend_{world}.png", 84, 84,
                    at(42, 42, friend(world, Pose(mouth="open")), scale=0.82))
        out.picture(f"Image/chara/friend_lock_{world}.png", 84, 84,
                    greyed(at(42, 42, friend(world, Pose(eyes="closed")), scale=0.82))
                    + at(66, 66, lock(), scale=0.32))


def _in_bubble(figure):
    film = radial((0, ICE.mid, 0.25), (0.75, ICE.mid, 0.4), (1, WHITE, 0.85))
    return (circle(0, 0, 56, film, ICE.dark, 1.5) + figure + shine(-26, -39, 14, 5.5, -33)
            + line("M44 24A50 50 0 0 1 18 47", WHITE, 3, opacity=0.7))
