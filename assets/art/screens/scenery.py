"""Sky, hills and plants for the backgrounds of the menus."""

from art.kit import (WHITE, Shades, WOOD, at, circle, ellipse, glassy, line, linear, lit, mushroom, path,
                     rect, soft_shadow)

LEAVES = Shades("#6fdc6a", "#2fa84f", "#1c7f38")


def cloud():
    return (rect(-90, -8, 180, 46, WHITE, radius=23) + circle(-32, -12, 36, WHITE)
            + circle(22, -18, 46, WHITE)
            + rect(-70, 26, 140, 12, "#dff1ff", radius=6))


def tree(leaves=LEAVES):
    """Stands on the origin, about 230 high."""
    crown = (circle(x, y, radius, glassy(leaves)) for x, y, radius in ((-46, -112, 48), (46, -112, 48),
                                                                       (0, -160, 66)))
    fruit = (circle(x, y, 7, "#ff7aa8") for x, y in ((-44, -108), (38, -124), (-4, -168), (56, -96)))
    return (soft_shadow(0, 0, 70, 16) + rect(-13, -100, 26, 102, lit(WOOD), WOOD.dark, 3, 9)
            + "".join((*crown, *fruit)))


def hill(top, rise, bottom, *colours):
    """Across the screen; `rise` is how far its left bump stands above `top`, and its right one below."""
    outline = f"M0 {top}Q190 {top - rise} 384 {top}T768 {top}V{bottom}H0Z"
    return path(outline, linear(*colours))


def flower(colour):
    petals = (at(0, 0, ellipse(0, -8, 5, 7, colour), rotate=72 * turn) for turn in range(5))
    return "".join(petals) + circle(0, 0, 4.5, "#ffd23e")


def meadow(height, horizon):
    """A sunny meadow, 768 wide."""
    clouds = ((120, 0.2, 0.9), (650, 0.13, 1.1), (690, 0.62, 0.7), (70, 0.72, 0.8))
    tufts = ((60, 150), (300, 250), (520, 210), (700, 170), (200, 330), (620, 320), (400, 390))
    return (rect(0, 0, 768, horizon + 60, linear("#3fa2ff", "#9fdcff", "#e4f8ff"))
            + "".join(at(x, horizon * y, cloud(), scale=size, opacity=0.9) for x, y, size in clouds)
            + hill(horizon - 70, -130, horizon + 80, "#a9dbe8", "#c9efe0")
            + hill(horizon, 80, height, "#a5e86c", "#5cc455")
            + at(70, horizon + 14, tree(), scale=0.85) + at(705, horizon + 56, tree())
            + hill(horizon + 100, -60, height, "#86dc5e", "#2f9e48")
            + "".join(at(x, horizon + y, line("M-10 0-14-14M0 0V-20M10 0 15-14", "#2f9e48", 4),
                         at(44, 14, flower(WHITE if x % 40 else "#ffb9d2"))) for x, y in tufts)
            + at(720, horizon + 250, mushroom(), scale=0.55) + at(44, horizon + 235, mushroom(), scale=0.45))
