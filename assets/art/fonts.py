"""The game's font roles and bitmap fonts."""

from art.kit import BLUE, GOLD, INK, ORANGE, RED, WHITE, linear

FONT_WEIGHTS = {
    "Image/fonts/HoboStd.ttf": 900,
    "Image/fonts/MYRIADPRO-BOLD.ttf": 700,
    "Image/fonts/MyriadPro-Regular.ttf": 500,
    "fonts/system.ttf": 700,
}
NUMERALS = "0123456789+-x/%.,:!$"
LEVEL_NUMBER_EDGES = {"blue": BLUE.dark, "orange": ORANGE.dark, "black": INK, "brown": "#6b3a17",
                      "gray": "#756d8c"}


def build(out):
    for path, weight in FONT_WEIGHTS.items():
        out.font(path, weight)

    gold = linear(WHITE, GOLD.light, GOLD.mid)
    folder = "Image/fonts/"
    out.bitmap_font(folder + "Hobostd110.fnt", 80, WHITE, INK, shadow=3, characters=NUMERALS)
    out.bitmap_font(folder + "Hobostd84.fnt", 68, gold, INK, shadow=3, characters=NUMERALS)
    out.bitmap_font(folder + "HoboStd_letters.fnt", 40, gold, INK, shadow=2)
    out.bitmap_font(folder + "Myriadpro76_white.fnt", 54, WHITE, INK, characters=NUMERALS)
    out.bitmap_font(folder + "Myriadpro76_red.fnt", 54, RED.mid, WHITE, characters=NUMERALS)
    out.bitmap_font(folder + "extra_shots.fnt", 40, WHITE, INK, outline_width=5, characters=NUMERALS)
    out.bitmap_font(folder + "vip_font_white_thick.fnt", 60, WHITE, INK)
    out.bitmap_font(folder + "white_letters1.fnt", 72, WHITE, weight=800)
    out.bitmap_font(folder + "yellow_font_shadow.fnt", 72, gold, INK, shadow=4)
    for colour, edge in LEVEL_NUMBER_EDGES.items():
        out.bitmap_font(f"Image/level/icon/Hobostd110_{colour}.fnt", 72, WHITE, edge, outline_width=8,
                        characters="0123456789")
