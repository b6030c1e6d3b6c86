"""The prize wheel: its machine, its prizes and the popup that shows a win."""

from art.kit import (BERRY, BLUE, BOOST_NAMES, BUBBLE_SHADES, CREAM, GOLD, GREEN, INK, NIGHT, ORANGE, PURPLE,
                     RED, WHITE, Pose, animal_head, at, ball, boost, circle, clock, coin, crown, glow, glyph,
                     heart, line, linear, lit, mirrored, outlined_text, panel, path, pill_button, radial,
                     rect, ribbon, round_button, soft_shadow, sparkle, spin, star, text, ticket, well)

from .title import sunburst

WINDOW = (582, 344)
MACHINE = (680, 640)
PRIZE_SIZE = 172
GOLD_TEXT = linear(WHITE, GOLD.light, GOLD.mid)


def title_plate(caption, shades):
    """500 x 120."""
    stars = mirrored(at(206, 0, star(), scale=0.46, rotate=12))
    words = outlined_text(0, 0, caption, 58, GOLD_TEXT, shades.dark, max_width=350)
    return pill_button(500, 120, shades, content=stars + words)


def _royal(name):
    return at(0, 14, animal_head(name, Pose(eyes="happy")), scale=0.7) + at(0, -34, crown(), scale=0.48)


def _prizes():
    drawings = {f"item{boost_type}": boost(boost_type) for boost_type in BOOST_NAMES}
    return drawings | {
        "live": heart(), "coin": coin(), "kali_queen": _royal("Kali"), "king_jack": _royal("Jack"),
        "gold_pass": ticket(), "dailyspin1": spin(),
        "rent_extend": at(-8, -6, animal_head("Pingu"), scale=0.66) + at(28, 28, clock(), scale=0.46)}


def _bulb(x, y, is_lit):
    halo = glow(x, y, 19, GOLD.light, 0.9) if is_lit else ""
    return halo + circle(x, y, 7.5, WHITE if is_lit else GOLD.light, GOLD.dark, 2)


def _machine():
    width, height = MACHINE
    frame = (rect(14, 52, width - 28, 416, GOLD.dark, radius=44)
             + rect(14, 46, width - 28, 416, lit(GOLD), GOLD.dark, 4, 44))
    bulbs = [_bulb(62 + 46.3 * index, y, index % 2) for index in range(13) for y in (67, 446)]
    bulbs += [_bulb(x, 110 + 49 * index, index % 2) for index in range(7) for x in (31, width - 31)]
    return (soft_shadow(width / 2, height - 24, 330, 24, 0.5)
            + rect(30, 400, width - 60, 216, BERRY.dark, BERRY.dark, 4, 48)
            + rect(30, 400, width - 60, 206, linear(BERRY.mid, BERRY.light, BERRY.mid), BERRY.dark, 4, 48)
            + rect(70, 8, width - 140, 90, lit(BERRY), BERRY.dark, 4, 44) + frame + "".join(bulbs))


def _glass():
    """Over the strip, 20 larger than it all round: shade at the sides, and the pointer."""
    width, height = WINDOW
    shade = linear((0, INK, 0.5), (0.2, INK, 0), (0.8, INK, 0), (1, INK, 0.5), end=(1, 0))
    pointer = path("M-24-16H24L0 30Z", lit(RED), RED.dark, 4)
    return at(20, 20, rect(0, 0, width, height, shade), rect(0, 0, width, height, None, GOLD.dark, 10, 10),
              rect(width / 2 - 86, 3, 172, height - 6, None, ORANGE.mid, 7, 14),
              at(width / 2, 2, pointer), at(width / 2, height - 2, pointer, rotate=180))


def _lever_slot():
    arrows = (line(f"M-9 {y} 0 {y + 10} 9 {y}", GOLD.light, 5, opacity=0.85) for y in range(110, 480, 60))
    return at(60, 0, rect(-70, 220, 60, 120, lit(GOLD), GOLD.dark, 4, 12),
              rect(-29, 16, 58, 508, lit(GOLD), GOLD.dark, 4, 29), rect(-18, 28, 36, 484, NIGHT, radius=18),
              *arrows)


def _background():
    confetti = ((70, 250, 14), (700, 150, 18), (150, 110, 9), (620, 860, 13), (90, 800, 17), (400, 130, 11),
                (330, 900, 9), (540, 220, 8), (220, 330, 8))
    return (rect(0, 0, 768, 1024, radial("#b07cff", "#6a3cc8", "#3a1a80", radius=0.75, centre=(0.5, 0.45)))
            + at(384, 460, sunburst(760), opacity=0.55)
            + "".join(sparkle(*place, GOLD.light) for place in confetti))


def build(out):
    def picture(name, *drawing):
        out.picture(f"Image/{name}.png", *drawing)

    def prize(name, drawing):
        picture(name, PRIZE_SIZE, PRIZE_SIZE, at(PRIZE_SIZE / 2, PRIZE_SIZE / 2, drawing, scale=1.32))

    for name, drawing in _prizes().items():
        prize(f"spin_new/spin_items/spin_{name}", drawing)
    prize("mushroom/items/ticket1", at(-4, -12, ticket(BLUE), rotate=-10) + at(2, 10, ticket(GREEN)))

    width, height = WINDOW
    picture("spin_new/spin_bg", 768, 1024, _background())
    picture("spin_new/spin_title", 500, 120, title_plate("Daily Spin", BLUE))
    picture("spin_new/spin_machine", *MACHINE, _machine())
    picture("spin_new/spin_dlg_back", *WINDOW,
            rect(0, 0, *WINDOW, linear(CREAM.mid, WHITE, WHITE, CREAM.mid)))
    picture("spin_new/spin_glass", width + 40, height + 40, _glass())
    picture("spin_new/spin_item_splitter", 6, height, rect(1, 0, 4, height, CREAM.dark, opacity=0.45))
    picture("spin_new/spin_lever_slot", 120, 540, _lever_slot())
    for name, colour in (("spin_ball", 6), ("spin_ball1", 3)):
        picture(f"spin/{name}", 108, 108, circle(54, 58, 48, INK, opacity=0.3)
                + at(54, 52, ball(BUBBLE_SHADES[colour], radius=48)))

    for name, sign, shades in (("qmark", "help", BLUE), ("close", "close", BERRY)):
        picture(f"spin_new/prize_cell_{name}", 52, 52,
                round_button(52, shades, at(0, 0, glyph(sign, shades.dark), scale=0.3)))
    note = "M27 3H343q24 0 24 24V101q0 24-24 24H88L72 144 56 125H27Q3 125 3 101V27Q3 3 27 3Z"
    picture("spin_new/spin_des_bg", 370, 148, path(note, lit(CREAM), ORANGE.mid, 4))
    picture("spin/cont_lose", 400, 72, rect(2, 2, 396, 62, NIGHT, PURPLE.light, 3, 31)
            + text(100, 33, "Free spin in", 28, max_width=160))

    picture("spin/popup_bg", 500, 440, at(0, 36, panel(500, 390)))
    picture("spin/cont_win", 500, 440, at(70, 0, ribbon(360, 104, "You won!")) + at(40, 214, well(420, 156))
            + "".join(at(250 + x, y, star(), scale=size, rotate=x / 6)
                      for x, y, size in ((-92, 166, 0.62), (0, 154, 0.84), (92, 166, 0.62))))
