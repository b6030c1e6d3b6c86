"""What lies on a map: the road, the level buttons and their marks, the friends' balloons, and the panes."""

from art.kit import (BLUE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, WHITE, Pose, Shades, animal_head, at,
                     circle, clipped, ellipse, glassy, glow, glyph, line, linear, lit, mirrored,
                     outlined_text, path, pill_button, rect, shine, soft_shadow, sparkle)

from .page import Page

FOLDER = "Image/level/"
ICON_WIDTH = 104
HONEY = Shades("#fff3a0", "#f2b92c", "#8a5214")
STONE = Shades("#fffdf7", "#f3e6cf", "#a79c9f")
PANE_HEIGHTS = {"level/MAP/MAP1": 42100, "level/MAP/MAP2": 11264, "vip/MAP1_1/MAP1_1": 14960,
                "halloween/MAP1_1/MAP1_1": 2700, "xmas/MAP1_1/MAP1_1": 2700, "valentine/MAP1_1/MAP1_1": 2800}


def paw(colour=WHITE):
    toes = mirrored(at(14, -25, ellipse(0, 0, 11, 15, colour), rotate=10),
                    at(36, -4, ellipse(0, 0, 10, 13, colour), rotate=32))
    return toes + path("M0-4C16-4 20 10 29 19C38 34 20 42 0 36C-20 42-38 34-29 19C-20 10-16-4 0-4Z", colour)


def bee():
    body = ellipse(0, 8, 38, 29, lit(GOLD))
    wings = "".join(at(x, -26, ellipse(0, 0, 13, 19, "#e8f8ff", INK, 4), rotate=turn)
                    for x, turn in ((16, 28), (-6, -16)))
    return (wings + path("M35 2 50 9 35 16Z", INK, INK) + body
            + clipped(body, line("M2-24Q12 8 2 40M22-24Q31 8 22 40", INK, 10))
            + ellipse(0, 8, 38, 29, None, INK, 4.5) + circle(-20, 2, 5, INK) + circle(-21.5, 0, 1.8, WHITE)
            + line("M-28 16Q-21 22-14 17", INK, 3.5))


def flame():
    return (path("M4-48C8-24 36-14 35 14C34 36 17 44 0 44C-20 44-35 32-35 12C-35-2-28-12-20-20"
                 "C-19-12-16-8-12-7C-14-24-8-38 4-48Z", linear(GOLD.light, ORANGE.mid), RED.dark, 5)
            + path("M1-2C6 10 17 16 16 27C15 41-16 41-16 26C-16 16-4 10 1-2Z", WHITE, opacity=0.9))


def _emblems():
    """By icon word: the colour of a played level's button, and its sign."""
    return {
        "normal": (BLUE, at(0, 0, paw(), scale=0.85)),
        "mow": (PURPLE, at(0, 0, animal_head("Mow", Pose(mouth="grin")), scale=0.8)),
        "bee": (HONEY, bee()),
        "bee_animal": (GREEN, at(-27, 2, paw(), scale=0.62, rotate=-18) + at(22, -2, bee(), scale=0.72)),
        "hard": (RED, flame()),
    }


def _open_icon(shades, emblem):
    """The level's number is written across its lower edge."""
    return at(ICON_WIDTH / 2, 42, soft_shadow(0, 26, 50, 22, 0.35),
              ellipse(0, 6, 42, 38, shades.dark, shades.dark, 3),
              ellipse(0, 0, 42, 38, glassy(shades), shades.dark, 3.5), shine(-20, -24, 13, 6, opacity=0.55),
              at(0, -6, emblem, scale=0.52))


def _closed_icon(emblem):
    """A stepping stone with the number in its middle, behind which a special goal peeps out."""
    return at(ICON_WIDTH / 2, 51, soft_shadow(0, 9, 52, 22, 0.3),
              ellipse(0, 0, 45, 28, STONE.dark, STONE.dark, 2.5),
              ellipse(0, -4, 45, 27, lit(STONE), STONE.dark, 3), at(0, -32, emblem, scale=0.38))


def _balloon(shades):
    """It points to the right."""
    outline = "M39-20Q50-6 61 0Q50 6 39 20A44 44 0 1 1 39-20Z"
    return at(64, 64, path(outline, shades.mid, shades.dark, 3.5), circle(0, 0, 39, WHITE))


def _switch_button(caption, arrow_turn, state):
    face = (at(-122, 0, glyph("right", GREEN.dark), scale=0.5, rotate=arrow_turn)
            + outlined_text(26, 0, caption, 38, outline=GREEN.dark, max_width=230))
    return pill_button(340, 96, GREEN, state=state, content=face)


def _marks(out):
    out.picture(FOLDER + "sparkle.png", 48, 48, glow(24, 24, 20, WHITE, 0.6) + sparkle(24, 24, 23))
    out.picture(FOLDER + "ember.png", 64, 64, glow(32, 32, 32))
    out.particles(FOLDER + "Current  level.plist", {
        "image": FOLDER + "sparkle.png", "rate": 12, "life": 1.2, "lifeVariance": 0.3, "spreadX": 46,
        "spreadY": 34, "speed": 26, "angleVariance": 70, "startSize": 30, "startSizeVariance": 10,
        "endSize": 6, "spinVariance": 90, "startColor": WHITE, "endColor": GOLD.light, "endOpacity": 160,
        "fadeIn": 0.2})
    out.particles("Image/animation/hard_level/Fire-bkg-currentLVL.plist", {
        "image": FOLDER + "ember.png", "rate": 45, "life": 0.9, "lifeVariance": 0.2, "spreadX": 48,
        "spreadY": 22, "speed": 85, "speedVariance": 25, "angleVariance": 10, "gravityY": 70, "startSize": 80,
        "endSize": 16, "startColor": "#ffc21f", "endColor": RED.mid, "endOpacity": 90, "fadeIn": 0.15})


def build(out):
    page = Page(out, FOLDER + "map_pieces.plist")
    for word, (shades, emblem) in _emblems().items():
        stem = f"{FOLDER}icon/{word}"
        page.picture(stem + "_enabled.png", ICON_WIDTH, 92, _open_icon(shades, emblem))
        page.picture(stem + "_max.png", ICON_WIDTH, 92, _open_icon(ORANGE, emblem))
        page.picture(stem + "_disabled.png", ICON_WIDTH, 82, _closed_icon("" if word == "normal" else emblem))
    for name, shades in (("orange", ORANGE), ("blue", BLUE)):
        page.picture(f"{FOLDER}balloon_{name}.png", 128, 128, _balloon(shades))
    for state, suffix in (("normal", "n"), ("pressed", "p")):
        page.picture(f"{FOLDER}btn_world1_{suffix}.png", 340, 96, _switch_button("Levels 1-495", 90, state))
        page.picture(f"{FOLDER}btn_world2_{suffix}.png", 340, 96, _switch_button("More levels", -90, state))
    page.finish()

    # A slice across the road, which the game tints and lays end to end; the fading rim smooths its sides.
    across = linear((0, WHITE, 0), (0.025, WHITE, 1), (0.975, WHITE, 1), (1, WHITE, 0))
    out.picture(FOLDER + "road.png", 4, 80, rect(0, 0, 4, 80, across))
    _marks(out)
    for name, height in PANE_HEIGHTS.items():
        pane = {"name": "levelPane", "size": ["100%", height]}
        out.json(f"Image/{name}.json", {"size": ["100%", height], "children": [pane]})
