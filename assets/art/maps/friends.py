"""The ranking column and the popup in which lives are given and collected."""

from art.kit import (BERRY, BLUE, GOLD, GREEN, INK, ORANGE, WHITE, circle, lit, outlined_text, pill_button,
                     rect)

FOLDER = "Image/friends/"
TITLES = {"title_givelives": "Give lives", "title_collectlives": "Collect lives"}
BUTTONS = {"give": (BLUE, "Give"), "collect": (GREEN, "Collect")}


def build(out):
    for name, title in TITLES.items():
        out.picture(f"{FOLDER}{name}.png", 380, 76, outlined_text(190, 36, title, 46, outline=BERRY.dark))
    for name, (shades, caption) in BUTTONS.items():
        for state, ending in (("normal", "n"), ("pressed", "p")):
            out.picture(f"{FOLDER}btn_{name}_{ending}.png", 146, 72,
                        pill_button(146, 72, shades, caption, state))
    for row, (face, edge) in enumerate(((GOLD, ORANGE.dark), (BLUE, BLUE.dark))):
        out.picture(f"{FOLDER}friend_bg_{row}.png", 132, 136, circle(66, 72, 63, INK, opacity=0.25)
                    + circle(66, 68, 61, lit(face), edge, 4) + circle(66, 68, 52, WHITE))
    out.picture("Image/level/ranking_side.png", 204, 950,
                rect(0, 0, 204, 950, "#fff6e4") + rect(0, 0, 8, 950, "#c98b55"))
