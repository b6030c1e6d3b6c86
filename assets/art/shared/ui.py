"""The panels, buttons, bars and icons that every layout draws on, through Image/styles.json."""

from art import kit
from art.kit import (BERRY, BLUE, CREAM, GLYPHS, GOLD, GREEN, GREY, INK, NIGHT, ORANGE, PURPLE, SAND, WHITE,
                     at, circle, counter_pill, darken, glow, glyph, linear, lit, panel, pill_button, polar,
                     polygon, radial, rect, ribbon, round_button, star, tick, well)

FOLDER = "Image/ui/"
BUTTON_SHADES = {"green": GREEN, "blue": BLUE, "orange": ORANGE, "berry": BERRY}
BUTTON_SHAPES = {"button": (160, 96), "button_small": (112, 64)}
STATE_SUFFIXES = {"normal": "", "pressed": "_pressed"}
BAR_SHADES = {"green": GREEN, "blue": BLUE, "gold": GOLD, "berry": BERRY}
ICONS = ("coin", "heart", "star", "ticket", "spin", "vip", "crown", "clock", "lock", "tick", "gift", "mail",
         "trophy", "chest", "mushroom", "hand")
ICON_SIZE = 96
ROUND_SIZE = 104


def build(out):
    def picture(name, width, height, body):
        out.picture(f"{FOLDER}{name}.png", width, height, body)

    _grounds(picture)
    _buttons(picture)
    _controls(picture)
    _icons(picture)


def _grounds(picture):
    picture("panel", 240, 400, panel(240, 400))
    picture("ribbon", 200, 104, ribbon(200, 104))
    picture("well", 96, 96, well(96, 96))
    picture("counter", 96, 54, counter_pill(96, 54))
    picture("top_bar", 32, 112, rect(0, 100, 32, 12, linear((0, INK, 0.35), (1, INK, 0)))
            + rect(0, 0, 32, 102, linear("#7d4fd6", "#50289e")) + rect(0, 101, 32, 6, PURPLE.dark))
    for name, face, edge in (("card", linear(WHITE, "#fff6e4"), "#e2bd88"),
                             ("card_current", linear("#fff7cf", "#ffe08a"), ORANGE.mid)):
        picture(name, 96, 96, rect(1, 8, 94, 88, INK, radius=25, opacity=0.12)
                + rect(2, 6, 92, 86, edge, radius=24) + rect(2.5, 2, 91, 85, face, edge, 3, 24))
    picture("badge", 48, 48, circle(24, 25.5, 22, INK, opacity=0.3)
            + circle(24, 23, 20.5, lit(kit.RED), WHITE, 3.5))
    picture("glow", 256, 256, glow(128, 128, 128, GOLD.light))
    fade = radial((0.1, GOLD.light, 0.9), (1, GOLD.light, 0), centre=(0, 0), radius=256,
                  gradientUnits="userSpaceOnUse")
    rays = (polygon([(0, 0), polar(260, 30 * ray - 8), polar(260, 30 * ray + 8)], fade) for ray in range(12))
    picture("rays", 512, 512, at(256, 256, *rays, glow(0, 0, 150, WHITE, 0.8)))


def _buttons(picture):
    for shape, size in BUTTON_SHAPES.items():
        picture(f"{shape}_disabled", *size, pill_button(*size, state="disabled"))
    picture("round_disabled", ROUND_SIZE, ROUND_SIZE, round_button(ROUND_SIZE, state="disabled"))
    for state, suffix in STATE_SUFFIXES.items():
        for colour, shades in BUTTON_SHADES.items():
            for shape, size in BUTTON_SHAPES.items():
                picture(f"{shape}_{colour}{suffix}", *size, pill_button(*size, shades, state=state))
            picture(f"round_{colour}{suffix}", ROUND_SIZE, ROUND_SIZE,
                    round_button(ROUND_SIZE, shades, state=state))
        for sign, shades, size in (("close", BERRY, 84), ("plus", GREEN, 56), ("info", BLUE, 56),
                                   ("left", ORANGE, 84), ("right", ORANGE, 84)):
            face = at(0, 0, glyph(sign, shades.dark), scale=size / 165)
            picture(sign + suffix, size, size, round_button(size, shades, face, state))


def _controls(picture):
    box = rect(6, 8, 52, 52, WHITE, CREAM.dark, 4, 14) + rect(10, 12, 44, 8, SAND, radius=4, opacity=0.7)
    picture("check_off", 64, 64, box)
    picture("check_on", 64, 64, box + at(34, 30, tick(), scale=0.6))
    picture("bar_track", 96, 36, rect(1.5, 1.5, 93, 33, NIGHT, darken(NIGHT, 0.5), 3, 16.5))
    for colour, shades in BAR_SHADES.items():
        picture(f"bar_{colour}", 96, 28, rect(0, 0, 96, 28, lit(shades), radius=14)
                + rect(8, 3, 80, 9, WHITE, radius=4.5, opacity=0.45))


def _icons(picture):
    drawings = {name: getattr(kit, name)() for name in ICONS}
    drawings.update({name: glyph(name) for name in GLYPHS})
    drawings["star_empty"] = star(kit.Shades(SAND, darken(SAND, 0.12), CREAM.dark))
    drawings["heart_empty"] = kit.heart(GREY)
    for name, drawing in drawings.items():
        picture(f"icon_{name}", ICON_SIZE, ICON_SIZE, at(ICON_SIZE / 2, ICON_SIZE / 2, drawing, scale=0.92))
