"""What stands around the launcher and above the board."""

from art.kit import (GOLD, INK, NIGHT, PURPLE, WHITE, WOOD, at, circle, ellipse, glassy, line, linear, lit,
                     path, rect, soft_shadow, sparkle)


def build(out):
    out.picture("Image/game/sign_board.png", 200, 150, _sign())
    out.picture("Image/game/leg.png", 64, 32, _kicker())
    out.picture("Image/game/dot.png", 16, 16,
                circle(8, 9, 6, INK, opacity=0.3) + circle(8, 7.5, 5, WHITE, opacity=0.9))
    out.picture("Image/game/foresight_frame_1.png", 170, 120, _chute_back())
    out.picture("Image/game/foresight_frame_2.png", 150, 70, _chute_front())
    out.picture("Image/game/fireworks_back.png", 768, 1024, _dusk())


def _sign():
    """The shots counter is centred on the plank."""
    plank = (rect(-58, -30, 116, 68, WOOD.dark, WOOD.dark, 4, 14)
             + rect(-58, -34, 116, 68, lit(WOOD), WOOD.dark, 4, 14)
             + line("M-46-12H-8M14-12H46M-46 13H-24M-4 13H46", WOOD.dark, 2, opacity=0.22)
             + rect(-48, -28, 96, 9, WHITE, radius=4.5, opacity=0.3)
             + "".join(circle(x, y, 3, WOOD.dark) for x in (-48, 48) for y in (-22, 24)))
    post = rect(-8, 20, 16, 68, lit(WOOD), WOOD.dark, 3, 4)
    return at(117, 51, post, plank, rotate=-7)


def _kicker():
    """A boxing glove on a spring, which turns about its right end."""
    spring = line("M26 16 31 9 37 23 43 9 49 23 55 9 60 16", INK, 3.5)
    return spring + circle(15, 16, 12.5, glassy(GOLD), GOLD.dark, 2.5) + ellipse(11, 11, 4, 2.5, WHITE)


def _chute_back():
    """The slope down which the two look-ahead bubbles roll."""
    trough = rect(-92, -34, 142, 70, lit(PURPLE), PURPLE.dark, 4, 35)
    hollow = rect(-92, -26, 134, 54, NIGHT, radius=27, opacity=0.55)
    return soft_shadow(70, 106, 70, 11) + at(78, 55, trough, hollow, rotate=9)


def _chute_front():
    rail = rect(-80, -7, 136, 15, lit(GOLD), GOLD.dark, 3, 7.5) + line("M-70-2H46", WHITE, 2.5, opacity=0.6)
    return at(80, 43, rail, rotate=9)


def _dusk():
    """The sky darkens behind fireworks and explosions."""
    stars = "".join(sparkle(37 + index * 211 % 700, 60 + index * 137 % 520, 4 + index % 4 * 2)
                    for index in range(22))
    return path("M0 0H768V1024H0Z", linear((0, NIGHT, 0.7), (0.5, NIGHT, 0.45), (1, NIGHT, 0))) + stars
