"""The pieces of the top bar that the game tints."""

from art.kit import GOLD, ICE, INK, WHITE, circle, lit, rect


def build(out):
    out.picture("Image/game/powerup_disc.png", 104, 104,
                circle(52, 55, 49, INK, opacity=0.4) + circle(52, 50, 46, lit(ICE)))
    out.picture("Image/game/powerup_rim.png", 104, 104,
                circle(52, 50, 46, None, GOLD.dark, 8) + circle(52, 50, 46, None, lit(GOLD), 5))
    out.picture("Image/game/timer_track.png", 290, 9, rect(0, 0, 290, 9, WHITE, radius=4.5, opacity=0.45))
