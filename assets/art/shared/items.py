"""The pictures of boosts and prizes that shops, chests and rewards have in common."""

from art.kit import (ANIMAL_NAMES, BOOST_NAMES, GOLD, WHITE, at, boost, coin, glow, heart, linear,
                     outlined_text, sparkle, star, ticket)

# The boost type of each animal's power-up, in the order of ANIMAL_NAMES; the first animal has none.
ANIMAL_POWERUPS = (None, 3, 4, 5, 2, 4, 2, 5, 1, 5, 1, 1)


def build(out):
    def icon(path, size, drawing):
        out.picture(f"Image/{path}.png", size, size, at(size / 2, size / 2, drawing, scale=size / 106))

    icon("common/item_magic", 64, coin())
    icon("common/item_coin", 80, coin())
    icon("common/item_live", 80, heart())
    for name, drawing in (("coin", coin()), ("live", heart()), ("ticket", ticket())):
        icon(f"magic_chest/item_{name}", 200, _prize(drawing))
    for boost_type, name in BOOST_NAMES.items():
        icon(f"boosts/boost_{boost_type}", 160, boost(boost_type))
        icon(f"magic_chest/item_{boost_type}", 200, _prize(boost(boost_type)))
        title = outlined_text(180, 37, name, 54, linear(WHITE, GOLD.light, GOLD.mid), max_width=340)
        out.picture(f"Image/boosts/boost_effect_desc_{boost_type}.png", 360, 80, title)
    for name, powerup in zip(ANIMAL_NAMES, ANIMAL_POWERUPS):
        icon(f"boosts/{name}_Boost", 88, boost(powerup) if powerup else star())


def _prize(drawing):
    return (glow(0, 0, 53, GOLD.light) + at(0, 0, drawing, scale=0.8) + sparkle(-38, -34, 8)
            + sparkle(40, 30, 6))
