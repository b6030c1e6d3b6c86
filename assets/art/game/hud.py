"""The pieces of the top bar that the game tints."""

from art.kit import CREAM, GOLD, INK, WHITE, circle, linear, lit, rect


def build(out):
    out.picture("Image/game/powerup_disc.png", 104, 104,
                circle(52, 55, 49, INK, opacity=0.4) + circle(52, 50, 49, lit(GOLD), GOLD.dark, 2))
    # Only the gold ring is dimmed with the button: a dimmed sign needs a bright ground.
    out.picture("Image/game/powerup_face.png", 104, 104, circle(52, 50, 44, linear(WHITE, CREAM.light)))
    out.picture("Image/game/timer_track.png", 290, 9, rect(0, 0, 290, 9, WHITE, radius=4.5, opacity=0.45))
