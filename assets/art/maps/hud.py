"""The buttons round a map, with their plates and notes."""

from art.kit import (ANIMAL_NAMES, BERRY, BLUE, CREAM, GOLD, GREEN, GREY, ICE, INK, NIGHT, ORANGE, PURPLE,
                     RED, WHITE, Pose, Shades, animal_head, at, chest, circle, coin, crown, ellipse, glassy,
                     glyph, heart, line, linear, lit, lock, mail, mirrored, mushroom, outlined_text, path,
                     polygon, rect, round_button, sparkle, spin, star, star_points, ticket, tick, vip)
from art.shared import items, ui

from .page import Page

SIZE = 104
SEASON_SIZE = 92
BAR_PICTURES = ("counter", "plus", "round_blue", "icon_coin", "icon_heart", "icon_ticket")
DUSK = Shades("#8a63d8", "#4a2a96", NIGHT)
FROST = Shades("#dff6ff", "#7cc9f5", "#2f7fc4")
ROSE = Shades("#ffe0ec", "#ff9db8", BERRY.dark)


def pumpkin():
    lobes = "".join(ellipse(x, 8, radius, 35, glassy(ORANGE), ORANGE.dark, 3.5)
                    for x, radius in ((-20, 26), (20, 26), (0, 22)))
    face = (mirrored(path("M9 3 18-10 27 3Z", INK, INK, 2))
            + path("M-26 15-13 19-8 14 0 20 8 14 13 19 26 15Q20 35 0 35Q-20 35-26 15Z", INK))
    return line("M0-26Q0-38 9-42", GREEN.dark, 11) + lobes + face


def fir():
    tiers = "".join(path(f"M0 {top}L{half} {top + 36}Q0 {top + 46} {-half} {top + 36}Z", lit(GREEN),
                         GREEN.dark, 4) for top, half in ((-2, 40), (-20, 32), (-38, 23)))
    baubles = "".join(circle(x, y, 5, colour, WHITE, 1.5)
                      for x, y, colour in ((-16, 28, RED.mid), (17, 27, GOLD.mid), (7, 9, RED.mid)))
    return rect(-7, 34, 14, 15, CREAM.dark, radius=3) + tiers + baubles + at(0, -39, star(), scale=0.3)


def scroll():
    rows = "".join(at(-15, y, tick(), scale=0.17) + line(f"M-2 {y}H21", CREAM.dark, 5) for y in (-17, 3, 23))
    return at(0, 0, rect(-33, -40, 66, 84, lit(CREAM), CREAM.dark, 4, 9), rows,
              rect(-16, -47, 32, 15, lit(GOLD), GOLD.dark, 3, 6), rotate=-7)


def swords():
    sword = (path("M0-60 8-48V20H-8V-48Z", lit(ICE), INK, 3.5) + rect(-16, 20, 32, 8, GOLD.mid, INK, 3, 4)
             + rect(-4.5, 28, 9, 20, CREAM.dark, INK, 3, 4))
    return mirrored(at(0, 0, sword, rotate=45))


def sale_burst():
    return (polygon(star_points(12, 50, 41), lit(GOLD), GOLD.dark, 3)
            + at(0, 0, outlined_text(0, 0, "SALE", 30, outline=RED.dark), rotate=-12))


def _captioned(icon, caption, edge):
    return at(0, -12, icon, scale=0.85) + outlined_text(0, 42, caption, 31, outline=edge, max_width=112)


def _buttons():
    """By path, less its ending: the colour, the sign and the size."""
    mow = swords() + at(0, 2, animal_head("Mow", Pose(eyes="angry", mouth="grin")), scale=0.56)
    pair = (at(22, -10, animal_head("Pingu"), scale=0.52, rotate=10)
            + at(-16, 14, animal_head("Kali"), scale=0.56, rotate=-8))
    world = _captioned(crown(), "WORLD", PURPLE.dark)
    return {
        "level/btn_setting": (BLUE, at(0, 0, glyph("gear", BLUE.dark), scale=0.92), 96),
        "level/btn_quest": (BERRY, scroll(), SIZE),
        "level/btn_magic_chest": (PURPLE, chest() + sparkle(38, -36, 14), SIZE),
        "level/btn_battle": (RED, mow, SIZE),
        "level/btn_free_coins": (GREEN, _captioned(coin(), "FREE", GREEN.dark), 96),
        "level/btn_gold_pass": (PURPLE, at(0, -10, ticket()), 96),
        "level/btn_characters": (GREEN, pair, SIZE),
        "level/btn_halloween": (DUSK, pumpkin(), SEASON_SIZE),
        "level/btn_xmas": (FROST, fir(), SEASON_SIZE),
        "level/btn_valentine": (ROSE, at(0, 3, heart(), scale=0.92), SEASON_SIZE),
        "spin_new/btn_spin_map": (BERRY, spin(), SIZE),
        "sales/btn_map_sale": (RED, sale_burst(), SIZE),
        "tv/btn_tv": (BLUE, glyph("video", BLUE.dark), 118),
        "vip/btn_map_vip_status": (ORANGE, vip(), SIZE),
        "vip/btn_map_vip_world_unlocked": (PURPLE, world, SIZE),
        "vip/btn_map_vip_world_locked": (GREY, world + at(38, -30, lock(), scale=0.5), SIZE),
        "vip/btn_map_vip_world_back": (PURPLE, glyph("back", PURPLE.dark), SIZE),
        "valentine/btn_back_world": (BERRY, glyph("back", BERRY.dark), SIZE),
    }


def _disc(shades, sign, size, state="normal"):
    return round_button(size, shades, at(0, 0, sign, scale=size / 150), state)


def _plate(width, height):
    return rect(1.5, 1.5, width - 3, height - 3, NIGHT, WHITE, 2.5, height / 2 - 1.5)


def _note(width, height):
    """A speech box that points to the left."""
    right, bottom = width - 3, height - 9
    outline = (f"M40 3H{right - 24}q24 0 24 24V{bottom - 24}q0 24-24 24H40q-24 0-24-24V{height / 2 + 13}"
               f"l-13-13 13-13V27q0-24 24-24Z")
    return (at(0, 6, path(outline, INK, opacity=0.3))
            + path(outline, linear("#7d4fd6", "#50289e"), GOLD.mid, 4))


def build(out):
    page = Page(out, "Image/level/map_hud.plist")

    def button(stem, shades, sign, size, endings=("n", "p")):
        for state, ending in zip(("normal", "pressed"), endings):
            page.picture(f"Image/{stem}_{ending}.png", size, size, _disc(shades, sign, size, state))

    buttons = _buttons()
    for stem, look in buttons.items():
        button(stem, *look)
    button("spin_new/btn_gold_pass", *buttons["level/btn_gold_pass"], endings=("n",))
    button("mailbox/btn_mailbox", BLUE, mail(), SIZE, ("normal", "pressed"))
    button("mushroom/btn_mushroom_map", GREEN, mushroom(), SIZE, ("normal", "pressed"))
    for name, species in (("queen_kali", "Kali"), ("king_jack", "Jack")):
        head = animal_head(species, Pose(eyes="happy"))
        royal = at(0, 10, head, scale=0.72) + at(0, -38, crown(), scale=0.5)
        page.picture(f"Image/spin_new/{name}.png", 88, 88, _disc(GOLD, royal, 88))

    page.picture("Image/mailbox/img_dot.png", 64, 52,
                 rect(9, 9, 46, 39, INK, radius=19, opacity=0.3)
                 + rect(10, 8, 44, 36, lit(RED), WHITE, 3, 18))
    page.picture("Image/level/bg_timer.png", 108, 32, _plate(108, 32))
    page.picture("Image/level/bg_goldpass_num.png", 52, 32, at(0, 4, _plate(52, 28)))
    page.picture("Image/spin_new/bg_royal_time.png", 84, 34, at(0, 4, _plate(84, 30)))
    page.picture("Image/tv/label_tv.png", 64, 32, _plate(64, 32))
    page.picture("Image/level/bg_gold_pass.png", 380, 150, _note(380, 150))
    # The action bar's.
    page.borrow(ui, [f"Image/ui/{name}.png" for name in BAR_PICTURES])
    page.borrow(items, [f"Image/boosts/{name}_Boost.png" for name in ANIMAL_NAMES[1:6]])
    page.finish()

    sign = "M24 3H146q21 0 21 21V66q0 21-21 21H99L85 101 71 87H24Q3 87 3 66V24Q3 3 24 3Z"
    out.picture("Image/halloween/timer_frame.png", 170, 112, at(0, 9, path(sign, lit(DUSK), ORANGE.mid, 4)))
