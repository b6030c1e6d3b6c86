"""What goes with a round photo: its stencil, default and frame, a list's row and number badges."""

from art.kit import (BERRY, BLUE, GOLD, INK, ORANGE, WHITE, WOOD, at, circle, clipped, crown, ellipse, linear,
                     lit, rect)

FOLDER = "Image/friends/"


def build(out):
    disc = circle(64, 64, 63, WHITE)
    out.picture("Image/level/r128.png", 128, 128, disc)
    out.picture(FOLDER + "def_profile.png", 128, 128,
                clipped(disc, rect(0, 0, 128, 128, linear("#d2f4ff", BLUE.light)),
                        ellipse(64, 124, 46, 42, WHITE, BLUE.mid, 4), circle(64, 52, 26, WHITE, BLUE.mid, 4)))
    out.picture(FOLDER + "friend_br_back.png", 112, 112,
                circle(56, 60, 51, INK, opacity=0.25) + circle(56, 56, 48, WHITE))
    out.picture(FOLDER + "friend_frame.png", 112, 112,
                circle(56, 56, 47, None, WOOD.dark, 10) + circle(56, 56, 47, None, lit(GOLD), 5.5))
    out.picture(FOLDER + "friend_num_0.png", 44, 44,
                circle(22, 22, 19.5, lit(ORANGE), WHITE, 2.5) + at(22, 21, crown(), scale=0.3))
    out.picture(FOLDER + "friend_num_1.png", 44, 44, circle(22, 22, 18.5, lit(BERRY), WHITE, 2.2))
    out.picture("Image/popup/popup_cell.png", 516, 138,
                rect(2, 8, 512, 129, INK, radius=30, opacity=0.14)
                + rect(2, 6, 512, 127, WOOD.dark, radius=29)
                + rect(2.5, 2, 511, 126, linear("#f5ad5c", "#dd8436"), WOOD.dark, 3, 29))
