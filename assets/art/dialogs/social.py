"""The pictures of the mailbox, the login's greeting and the jackpot standings."""

from art.kit import (BERRY, BLUE, CREAM, GOLD, INK, NIGHT, PURPLE, WHITE, Pose, animal, at, circle, glow,
                     heart, linear, lit, mail, rect, ribbon, sparkle, tick)

FOLDER = "Image/mailbox/"
TITLES = {"request": "Ask for Lives", "collect_lives": "Collect Lives", "message": "Messages"}


def build(out):
    for name, title in TITLES.items():
        out.picture(f"{FOLDER}title_{name}.png", 420, 104, ribbon(420, 104, title))
    out.picture(FOLDER + "img_icon_mail.png", 104, 96, at(52, 48, mail(), rotate=-14, scale=0.95))
    out.picture(FOLDER + "bg_field.png", 530, 124, _row())
    out.picture(FOLDER + "option_off.png", 60, 60, rect(6, 7, 48, 48, lit(CREAM), BLUE.dark, 4, 14))
    out.picture(FOLDER + "option_on.png", 60, 60, at(31, 29, tick(), scale=0.54))
    courier = animal("Jack", Pose(right_arm=125, eyes="happy", mouth="open"), shadow=False)
    out.picture(FOLDER + "img_monkey.png", 160, 124,
                at(72, 110, courier, scale=0.52) + at(126, 54, heart(), scale=0.5, rotate=14))
    waiting = animal("Jack", Pose(right_arm=120, tilt=8, mouth="oh", look_x=0.7, look_y=-0.7))
    out.picture(FOLDER + "no_messages.png", 380, 300,
                at(180, 280, waiting, scale=1.2) + at(320, 70, mail(), scale=0.8, rotate=14))

    out.picture("Image/friends/connected.png", 520, 280, _greeting())
    out.picture("Image/jackpot/bg_user.png", 392, 48,
                rect(1, 1, 390, 46, linear(PURPLE.dark, NIGHT), radius=23) + circle(25, 24, 22, WHITE))


def _row():
    """The check box straddles the left edge, and the photo lies on the white disc."""
    return (rect(20, 9, 508, 114, INK, radius=26, opacity=0.2)
            + rect(22, 4, 504, 114, linear(BLUE.mid, BLUE.dark), BLUE.dark, 3, 24)
            + rect(36, 9, 476, 12, linear((0, WHITE, 0.35),
                                          (1, WHITE, 0)), radius=6) + circle(100, 62, 49, WHITE))


def _greeting():
    cheer = Pose(left_arm=140, right_arm=140, eyes="happy", mouth="open")
    friends = (at(110, 262, animal("Pingu", cheer._replace(lean=-6)), scale=0.95)
               + at(410, 262, animal("Piggles", cheer._replace(lean=6)), scale=0.95)
               + at(260, 268, animal("Kali", cheer), scale=1.15))
    hearts = at(150, 44, heart(), scale=0.46, rotate=-18) + at(378, 40, heart(BERRY), scale=0.52, rotate=16)
    return (glow(260, 140, 140, GOLD.light, 0.9) + friends + hearts + sparkle(50, 70, 14, GOLD.mid)
            + sparkle(476, 64, 12, GOLD.mid))
