"""The busy indicator: a cat asleep on a cushion, and what it dreams of."""

from art.kit import (BERRY, ICE, INK, WHITE, Pose, animal, at, bubble, circle, ellipse, lit, outlined_text,
                     rect, soft_shadow)

ASLEEP = Pose(eyes="closed", mouth="oh", tilt=-16, nod=10, squash=0.08, ears=14, left_arm=-25, right_arm=-25)
CLOUD_PUFFS = ((52, 56, 32), (88, 42, 34), (122, 58, 30), (88, 72, 32))


def build(out):
    cushion = soft_shadow(100, 186, 98, 12) + rect(14, 152, 172, 38, lit(BERRY), BERRY.dark, 4, 19)
    out.picture("Image/home/cat.png", 200, 200, cushion + at(100, 166, animal("Kali", ASLEEP), scale=0.88))
    out.picture("Image/home/loading.png", 220, 64, outlined_text(110, 30, "Loading", 50, max_width=206))
    out.picture("Image/home/loading_dot.png", 18, 32, circle(9, 9, 6.5, WHITE, INK, 3))
    out.picture("Image/home/z.png", 48, 52, outlined_text(24, 24, "Z", 44, ICE.mid))

    cloud = "".join(circle(*puff, ICE.dark, ICE.dark, 8) for puff in CLOUD_PUFFS)
    cloud += "".join(circle(*puff, WHITE) for puff in CLOUD_PUFFS)
    trail = ellipse(104, 120, 10, 8, WHITE, ICE.dark, 3) + circle(116, 139, 5, WHITE, ICE.dark, 3)
    dream = "".join(at(x, y, bubble(colour, 19)) for x, y, colour in ((68, 68, 2), (106, 68, 6), (87, 36, 3)))
    out.picture("Image/home/bubble.png", 160, 150, at(0, 2, cloud, trail, dream))
