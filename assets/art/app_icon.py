"""The icon of the window and of the desktop entry."""

from art.kit import BLUE, animal_head, at, ball, bubble


def build(out):
    friends = [at(52, 200, bubble(6), scale=1.15), at(204, 200, bubble(4), scale=1.15)]
    out.picture(
        "Image/app_icon.png", 256, 256,
        at(128, 124, ball(BLUE), scale=3.05) + at(128, 136, animal_head("Kali"), scale=1.5)
        + "".join(friends))
