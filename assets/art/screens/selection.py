"""The character selection: its podium and the cells of the worlds."""

from art.kit import BERRY, CREAM, GOLD, ORANGE, SAND, WHITE, at, ellipse, linear, lit, path, rect, soft_shadow

from .pregame import CARD_EDGE, card
from .scenery import meadow
from .title import sunburst

PUZZLE_PIECE = ("M-30-22H-10A11 11 0 1 1 6-22H26V-2A11 11 0 1 1 26 14V34H6A11 11 0 1 0-10 34H-30V14"
                "A11 11 0 1 0-30-2Z")


def _podium():
    """Its top lies 113 below the origin, where the animals' feet are."""
    return (sunburst(280) + soft_shadow(0, 146, 190, 30)
            + path("M-150 113V135A150 26 0 0 0 150 135V113Z", lit(BERRY), BERRY.dark, 4)
            + ellipse(0, 113, 150, 26, lit(CREAM), BERRY.dark, 4))


def build(out):
    out.picture("Image/chara/select_bg.png", 768, 1024, meadow(1024, 540))
    out.picture("Image/chara/podium.png", 560, 560, at(280, 280, _podium()))
    out.picture("Image/chara/puzzle_piece.png", 68, 68,
                at(32, 36, path(PUZZLE_PIECE, WHITE, ORANGE.dark, 5), scale=0.7))
    out.picture("Image/common/info_cell.png", 96, 134, card(96, 134, linear(WHITE, "#e3f3ff"), CARD_EDGE, 16)
                + rect(8, 95, 80, 24, SAND, radius=12))
    out.picture("Image/chara/charainfo_prog.png", 80, 24, rect(0, 0, 80, 24, lit(GOLD), radius=12))
