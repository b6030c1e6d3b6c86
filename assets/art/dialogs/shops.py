"""What the action bar, the settings, the shops and the VIP dialogs show."""

from art.kit import (BERRY, BLUE, CREAM, GOLD, GREEN, GREY, ICE, INK, ORANGE, PURPLE, RED, WHITE, Pose,
                     Shades, animal, at, chest, circle, coin, crown, glassy, glow, heart, line, linear, lit,
                     outlined_text, path, polygon, rect, sparkle, spin, star, star_points, ticket, tick)

# From the lowest level up.
VIP_METALS = {
    "COPPER": Shades("#ffc2a0", "#e0703c", "#93401c"),
    "NICKEL": Shades("#e4ece6", "#9db0a6", "#566a62"),
    "BRONZE": Shades("#f5cf8e", "#bf8438", "#74481a"),
    "SILVER": Shades("#ffffff", "#bcc6e0", "#66719a"),
    "GOLD": GOLD,
    "PLATINUM": Shades("#f2ffff", "#86dcf5", "#2f7fb8"),
}
SHIELD = "M0-84C26-70 52-66 78-66V4C78 52 40 82 0 102C-40 82-78 52-78 4V-66C-52-66-26-70 0-84Z"
# Each pack of coins adds the next of these to the heap.
HEAP = ((0, 12), (-24, 18), (24, 18), (-12, -4), (13, -6), (0, -22))
SPIN_FANS = (((0, 0), ), ((-20, 0), (20, 0)), ((-34, 4), (34, 4), (0, -2)), ((-44, 6), (44, 6), (-18, -2),
                                                                             (18, -2)))


def build(out):
    def picture(name, width, height, *centred):
        out.picture(f"Image/{name}.png", width, height, at(width / 2, height / 2, *centred))

    # The bar lifts this one by 10 at a scale of 0.7; the margin above brings it back in line.
    picture("spin/spin_icon", 104, 132, at(0, 14, spin(), scale=0.98))
    picture("popup/switch_on", 150, 76, _switch(True))
    picture("popup/switch_off", 150, 76, _switch(False))
    for pack, fan in enumerate(SPIN_FANS, 1):
        for colour, shades in (("gre", GREEN), ("red", RED)):
            tokens = (at(x, y, circle(0, 0, 38, lit(shades), shades.dark, 3), at(0, 0, spin(), scale=0.6))
                      for x, y in fan)
            picture(f"spin/ico_{colour}_{pack}", 176, 96, *tokens)
    for pack in range(1, 8):
        picture(f"shop/coins_{pack}", 100, 84, _coin_pack(pack))
    for name, drawing in (("lives", heart()), ("tickets", ticket())):
        picture(f"shop/{name}_refill", 104, 96, _tagged(drawing, at(0, 0, tick(), scale=0.42)))
        picture(f"shop/{name}_infinite", 104, 96, _tagged(drawing, _infinity()))
        picture(f"shop/{name}_plus2", 104, 96, _tagged(drawing, outlined_text(0, 0, "+2", 34)))
    picture("shop/lives_plus5", 104, 96, _tagged(heart(), outlined_text(0, 0, "+5", 34)))
    picture("shop/no_coins", 360, 210, at(-70, 96, animal("Kali", Pose(eyes="sad", mouth="frown", ears=22))),
            at(90, 44, chest(opened=True), scale=1.1))
    picture("shop/animals", 480, 200, *_cheering("Jack", "Piggles", "Roo"))

    picture("special_sale/special_coin_reward", 64, 64, at(0, -2, heart(), scale=0.6),
            at(0, -8, _infinity(), scale=0.72))
    picture("special_sale/burst", 170, 170, polygon(star_points(14, 80, 66), lit(ORANGE), ORANGE.dark, 4))
    picture("special_sale/title", 400, 84,
            outlined_text(0, -2, "Special Offer", 50, linear(WHITE, GOLD.light), BERRY.dark, max_width=370))
    picture("special_sale/treasure", 420, 220, glow(0, 0, 110, GOLD.light),
            at(-85, 0, _coin_pack(7), scale=2.1), outlined_text(28, 0, "+", 64),
            at(130, 0, heart(), at(0, -4, _infinity(), scale=1.2), scale=1.4))

    for rank, (name, metal) in enumerate(VIP_METALS.items()):
        picture(f"vip/img_{name}", 240, 240, _emblem(rank, metal))
        picture(f"vip/txt_{name}", 300, 84,
                outlined_text(0, -2, name, 60, linear(WHITE, metal.light, metal.mid), max_width=282))
    box = rect(-19, -19, 38, 38, WHITE, CREAM.dark, 3, 10)
    picture("vip/img_chkbox_no", 48, 48, box, line("M-8 0H8", GREY.mid, 5))
    picture("vip/img_chkbox_yes", 48, 48, box, at(2, -2, tick(), scale=0.42))


def _switch(on):
    shades, side = (GREEN, 1) if on else (GREY, -1)
    return (rect(-70, -30, 140, 60, linear(shades.mid, shades.light), shades.dark, 4, 30)
            + outlined_text(-26 * side, 0, "ON" if on else "OFF", 26, outline=shades.dark)
            + circle(40 * side, 3, 32, INK, opacity=0.25)
            + circle(40 * side, 0, 31, glassy(ICE), shades.dark, 4))


def _coin_pack(pack):
    if pack <= len(HEAP):
        return "".join(at(x, y, coin(), scale=0.46) for x, y in reversed(HEAP[:pack]))
    spilled = (at(x, 26, coin(), scale=0.3) for x in (-33, 33))
    return at(0, 0, chest(opened=True), scale=0.78) + "".join(spilled) + sparkle(36, -28, 9, GOLD.mid)


def _infinity():
    loop = "M0 0C-8-13-22-10-22 0S-8 13 0 0S22-10 22 0S8 13 0 0Z"
    return line(loop, INK, 12) + line(loop, WHITE, 6)


def _tagged(drawing, tag):
    return at(-6, -4, drawing, scale=0.8) + at(22, 24, tag)


def _cheering(*names):
    pose = Pose(left_arm=135, right_arm=135, eyes="happy", mouth="open")
    return (at(150 * (index - 1), 88, animal(name, pose), scale=0.8) for index, name in enumerate(names))


def _emblem(rank, metal):
    """A shield that gains a star with each level, and a crown from the fourth."""
    face = PURPLE if rank >= 3 else BLUE
    stars = (at(23 * (index - (rank - 1) / 2), 44, star(metal), scale=0.24) for index in range(rank))
    return at(0, 12,
              at(0, 5, path(SHIELD, INK, opacity=0.25)),
              path(SHIELD, glassy(metal), metal.dark, 5),
              at(0, 2, path(SHIELD, linear(face.mid, face.dark), metal.dark, 4), scale=0.8),
              outlined_text(0, -2, "VIP", 58, linear(WHITE, metal.light, metal.mid)), *stars,
              at(0, -90, crown(metal), scale=0.8) if rank >= 3 else "")
