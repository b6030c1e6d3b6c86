"""The bands that sweep across the screen, and the words on them."""

from art.kit import (BERRY, GOLD, GREEN, INK, PURPLE, WHITE, at, bubble, circle, linear, lit, outlined_text,
                     rect, sparkle)

GOLDEN = linear(WHITE, GOLD.light, GOLD.mid)


def build(out):
    out.picture("Image/game/readygo_bg.png", 1400, 170, _band(1400, 170, PURPLE))
    out.picture("Image/game/ready.png", 440, 140, outlined_text(220, 50, "Ready?", 88, GOLDEN))
    out.picture("Image/game/go.png", 300, 150,
                outlined_text(150, 62, "Go!", 108, linear(WHITE, GREEN.light, GREEN.mid)))
    out.picture("Image/game/bubbles_left_bg.png", 760, 170, _band(760, 170, BERRY))
    out.picture("Image/game/bubbles_left_5.png", 600, 140,
                at(78, 58, bubble(2, 54), outlined_text(0, 0, "5", 84))
                + outlined_text(368, 56, "bubbles left!", 66, GOLDEN, max_width=430))


def _band(width, height, shades):
    decorations = []
    for index in range(width // 56):
        x, y = 24 + index * 56, 36 + index * 61 % (height - 76)
        if index % 3:
            decorations.append(circle(x, y, 7 + index * 5 % 13, WHITE, WHITE, 2, opacity=0.14))
        else:
            decorations.append(sparkle(x, y, 9, shades.light))
    rails = (rect(-4, y, width + 8, 10, lit(GOLD), GOLD.dark, 2) for y in (4, height - 24))
    return (rect(0, 20, width, height - 24, INK, opacity=0.25)
            + rect(0, 8, width, height - 26, linear(shades.light, shades.mid, shades.dark))
            + "".join(decorations) + "".join(rails))
