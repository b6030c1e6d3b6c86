"""The frames that show a boss battle's targets."""

from art.kit import (BERRY, BROWN, CREAM, GREEN, INK, WHITE, at, circle, lit, panel, rect, ribbon, text, tick,
                     well)


def build(out):
    out.picture("Image/battle_mode/target_item_frame.png", 88, 88,
                circle(44, 46, 40, INK, opacity=0.25) + circle(44, 43, 39, lit(CREAM), CREAM.dark, 3))
    out.picture("Image/battle_mode/achieve_num_frame.png", 56, 36,
                rect(2, 2, 52, 32, lit(BERRY), BERRY.dark, 3, 16))
    out.picture("Image/game/notif_mark.png", 48, 48,
                circle(24, 24, 21, WHITE, GREEN.dark, 3) + at(24, 24, tick(), scale=0.34))
    out.picture("Image/battle_mode/target_popup_bg.png", 768, 1024, _target_panel())


def _target_panel():
    """The boss stands on the left, and the targets lie in the well."""
    return (at(84, 350, panel(600, 360)) + at(164, 306, ribbon(440, 104, "Boss battle!"))
            + text(475, 440, "Pop these to win:", 30, BROWN)
            + at(300, 468, well(350, 116))
            + text(384, 632, "Tap anywhere to start", 28, BROWN, weight=700))
