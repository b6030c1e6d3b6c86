"""The mushroom huts, their glade, and their chests with the two movements that open and close them."""

from art.kit import (BERRY, BLUE, BROWN, CREAM, GOLD, GREEN, PURPLE, SAND, WHITE, WOOD, Shades, at, circle,
                     clipped, coin, darken, ellipse, glassy, glow, line, linear, lit, mirrored, mushroom,
                     outlined_text, path, rect, soft_shadow, sparkle)

from .wheel import title_plate

# The metal of each tier, and what its chest is made of.
TIERS = {
    "bronze": (Shades("#ffc08a", "#d9772f", "#8a4312"), WOOD),
    "silver": (Shades("#ffffff", "#b9c6dd", "#66739a"), BLUE),
    "gold": (GOLD, BERRY),
}
# A chest is drawn 100 wide and stored five times as large, since it fills the screen when it opens.
CHEST_SCALE = 5
PART = (500, 280)


def _hut(name, metal):
    """220 x 210."""
    cap = "M-102 0C-102-56-56-92 0-92C56-92 102-56 102 0C102 26-102 26-102 0Z"
    spots = (ellipse(x, y, width, width * 0.75, WHITE, opacity=0.85)
             for x, y, width in ((-62, -52, 18), (8, -72, 20), (70, -46, 15)))
    walls = (path("M-56 8Q-66 60-62 88Q0 102 62 88Q66 60 56 8Z", lit(CREAM), BROWN, 4)
             + path("M-20 94V58A20 20 0 0 1 20 58V94Z", lit(WOOD), BROWN, 4) + circle(10, 72, 3, BROWN)
             + mirrored(circle(41, 50, 11, GOLD.light, BROWN, 3), line("M41 40V60M31 50H51", BROWN, 2)))
    return at(110, 100, ellipse(0, 92, 98, 15, lit(GREEN), GREEN.dark, 3), walls, path(cap, glassy(metal)),
              clipped(path(cap, WHITE), *spots), path(cap, None, metal.dark, 4),
              outlined_text(0, -14, name.capitalize(), 36, outline=metal.dark))


def _glade():
    trunks = (path(f"M{x - width} 0H{x + width}Q{x + width * 0.7} 500 {x + width * 1.5} 760H{x - width * 1.5}"
                   f"Q{x - width * 0.7} 500 {x - width} 0Z", colour)
              for x, width, colour in ((250, 20, "#2f7f8f"), (520, 24, "#2f7f8f"), (120, 34, "#24607a"),
                                       (660, 38, "#24607a"), (0, 44, "#1f4868"), (775, 46, "#1f4868")))
    leaves = (circle(x, y, radius, colour) for colour, y, radius in (("#1f7f66", 70, 104), ("#17604f", 6, 92))
              for x in range(-30 if y > 10 else 40, 860, 140))
    toadstools = (at(x, y, glow(0, -10, 80, shades.light, 0.5), mushroom(shades), scale=size, rotate=tilt)
                  for x, y, size, tilt, shades in ((104, 730, 1.5, -8, BERRY), (176, 786, 0.8, 10, PURPLE),
                                                   (668, 726, 1.6, 7, PURPLE), (600, 790, 0.8, -12, BERRY),
                                                   (30, 800, 0.9, 0, BLUE), (742, 810, 0.8, 0, BLUE)))
    fireflies = (glow(x, y, 18, GOLD.light) + circle(x, y, 3, WHITE)
                 for x, y in ((190, 260), (590, 230), (330, 640), (470, 600), (70, 590), (710, 560),
                              (420, 250)))
    return (rect(0, 0, 768, 1024, linear("#2b6f8f", "#5fd0b8", "#c4f5b8"))
            + glow(384, 520, 380, "#f4ffd0", 0.6)
            + "".join((*trunks, *leaves))
            + path("M0 720Q200 670 384 700T768 700V1024H0Z", linear("#6fd66a", "#1f8050"))
            + "".join((*toadstools, *fireflies)))


def _bands(metal, top, height):
    return mirrored(rect(22, top, 11, height, lit(metal), metal.dark, 2, 2),
                    circle(27.5, top + height * 0.6, 1.8, metal.dark))


def _box(metal, wood):
    """Its rim lies on the origin."""
    return (soft_shadow(0, 43, 48, 6) + rect(-42, 0, 84, 43, lit(wood), wood.dark, 2.5, 7)
            + line("M-40 17H40M-40 30H40", wood.dark, 1.2, opacity=0.4) + _bands(metal, 2, 41)
            + rect(-45, -4, 90, 10, lit(metal), metal.dark, 2, 4)
            + at(0, 14, circle(0, 0, 14, lit(metal), metal.dark, 2),
                                                                       at(0, 0, mushroom(), scale=0.2)))


def _lid(metal, wood):
    return (path("M-42 0V-12Q-42-36-18-36H18Q42-36 42-12V0Z", lit(wood), wood.dark, 2.5)
            + line("M-40-16H40", wood.dark, 1.2, opacity=0.4) + _bands(metal, -35, 35)
            + line("M-14-29H14", WHITE, 3, opacity=0.5))


def _open_lid(metal, wood):
    coins = (at(x, y, coin(), scale=0.24) for x, y in ((0, -15), (-15, -10), (16, -11), (-28, -4), (29, -4)))
    return (path("M-40 0-44-34Q-44-44-32-44H32Q44-44 44-34L40 0Z", darken(wood.dark, 0.3), metal.mid, 4)
            + glow(0, -12, 36, GOLD.light) + "".join(coins) + sparkle(-22, -26, 6) + sparkle(25, -30, 4))


def _chest_armature(name, folder):
    def keys(field, *steps):
        return [{"t": time, field: value, "ease": "sineInOut"} for time, value in steps]

    def swap(time, first, then):
        return [{"t": 0, "image": folder + first}, {"t": time, "image": folder + then}]

    rattle = keys("rotation", (0, 0), (0.1, -6), (0.2, 6), (0.3, -6), (0.4, 5), (0.5, 0))
    opening = {
        "chest": rattle + keys("scale", (0.5, [1, 1]), (0.65, [1.12, 0.86]), (0.8, [0.94, 1.12]),
                               (1, [1, 1])),
        "lid": swap(0.72, "lid.png", "lid_open.png")
               + keys("scale", (0.6, [1, 1]), (0.72, [1, 0.3]), (0.9, [1, 1])),
        "rays": keys("opacity", (0.7, 0), (1, 255))}
    closing = {
        "chest": keys("scale", (0.2, [1, 1]), (0.3, [1.08, 0.92]), (0.45, [1, 1])),
        "lid": swap(0.15, "lid_open.png", "lid.png")
               + keys("scale", (0, [1, 1]), (0.15, [1, 0.3]), (0.3, [1, 1])),
        "rays": keys("opacity", (0, 255), (0.3, 0))}
    movements = (("Animation1", 1, opening), ("Animation2", 0.5, closing))
    return {"name": f"{name}_chest_animation",
            "parts": [{"name": "rays", "image": "Image/ui/rays.png", "scale": 2.4, "opacity": 0},
                      {"name": "chest", "pos": [0, -200]},
                      {"name": "lid", "parent": "chest", "image": folder + "lid.png", "pos": [0, 210],
                       "anchor": [0.5, 0]},
                      {"name": "box", "parent": "chest", "image": folder + "box.png", "pos": [0, 240],
                       "anchor": [0.5, 1]}],
            "movements": [{"name": movement, "duration": seconds, "loop": False,
                           "tracks": {part: sorted(track, key=lambda key: key["t"])
                                      for part, track in tracks.items()}}
                          for movement, seconds, tracks in movements]}


def build(out):
    out.picture("Image/mushroom/bg_mushroom.png", 768, 1024, _glade())
    out.picture("Image/mushroom/img_mushroom_title.png", 500, 120, title_plate("Mushroom Hut", BERRY))
    ghost = Shades(darken(SAND, 0.08), darken(SAND, 0.14), darken(SAND, 0.26))
    out.picture("Image/mushroom/img_mushroom_chest_disable.png", 160, 140,
                at(80, 66, _lid(ghost, ghost), rect(-42, 0, 84, 43, lit(ghost), ghost.dark, 2.5, 7),
                   _bands(ghost, 2, 41), rect(-45, -4, 90, 10, ghost.light, ghost.dark, 2, 4), scale=1.5))
    width, height = PART
    for tier, (name, materials) in enumerate(TIERS.items()):
        out.picture(f"Image/mushroom/hut_{name}.png", 220, 210, _hut(name, materials[0]))
        folder = f"Image/mushroom/chest_animation/chest{tier}/"
        for part, drawing, origin in (("box", _box, 30), ("lid", _lid, height),
                                      ("lid_open", _open_lid, height)):
            out.picture(f"{folder}{part}.png", *PART,
                        at(width / 2, origin, drawing(*materials), scale=CHEST_SCALE))
        out.armature(f"{folder}{name}_chest_animation.ExportJson", _chest_armature(name, folder))
