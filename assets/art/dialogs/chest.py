"""The chest that opens, the ground it stands on in its dialog, and the strip that lists its prizes."""

from art.kit import (GOLD, NIGHT, PURPLE, WHITE, at, chest, clipped, glow, linear, polar, polygon, radial,
                     rect, soft_shadow, sparkle)

FOLDER = "Image/animation/chest animation/"
SIZE = 300
# The armature stands a little off the closed chest's centre; its foot is this far from the origin.
FOOT = [3, -92]
BURST = 1.2
SINK = 56


def build(out):
    for name, opened in (("closed", False), ("open", True)):
        out.picture(f"{FOLDER}{name}.png", SIZE, SIZE,
                    at(SIZE / 2, SIZE / 2, soft_shadow(0, 42, 52, 9), chest(opened), scale=SIZE / 110))
    out.picture(FOLDER + "rays.png", 440, 440, at(220, 220, _rays(220, GOLD.light, 0.95)))
    out.picture(FOLDER + "flash.png", 128, 128, glow(64, 64, 64))
    out.picture(FOLDER + "spark.png", 48, 48, glow(24, 24, 18, GOLD.mid, 0.9) + sparkle(24, 24, 23))
    out.armature(FOLDER + "chest animation.ExportJson", _opening())

    out.picture("Image/magic_chest/backdrop.png", 520, 476, _backdrop(520, 476))
    out.picture("Image/spin_new/prize_strip.png", 16, 260,
                rect(0, 0, 16, 80, linear((0, NIGHT, 0), (0.55, NIGHT, 0.8), (1, NIGHT, 0.9)))
                + rect(0, 78, 16, 182, linear(PURPLE.mid, NIGHT)) + rect(0, 78, 16, 12, GOLD.dark)
                + rect(0, 80, 16, 7, linear(GOLD.light, GOLD.mid)))
    out.picture("Image/spin_new/prize_cell_shadow.png", 34, 176,
                rect(0, 0, 34, 176, linear((0, NIGHT, 0.55), (1, NIGHT, 0), end=(1, 0)))
                + rect(0, 0, 2, 176, WHITE, opacity=0.25))


def _rays(radius, colour, opacity):
    fade = radial((0.15, colour, opacity), (1, colour, 0), centre=(0, 0), radius=radius,
                  gradientUnits="userSpaceOnUse")
    return "".join(polygon([(0, 0), polar(radius, angle - 8), polar(radius, angle + 8)], fade)
                   for angle in range(0, 360, 30))


def _backdrop(width, height):
    shape = rect(2, 2, width - 4, height - 4, radial(PURPLE.light, PURPLE.mid, PURPLE.dark, radius=0.75),
                 PURPLE.dark, 4, 34)
    stars = ((56, 60, 16), (120, 130, 9), (440, 70, 18), (474, 170, 10), (50, 300, 11), (462, 340, 14),
             (250, 40, 9), (96, 410, 8), (350, 104, 8))
    return (shape + clipped(shape, at(width / 2, height * 0.58, _rays(400, WHITE, 0.3)))
            + "".join(sparkle(x, y, radius, GOLD.light) for x, y, radius in stars))


def _opening():
    """The chest rattles ever harder, crouches, and bursts open lower down, leaving room for the prize."""
    rattle = [{
        "t": step * 0.08,
        "rotation": (-1)**step * step * 0.8,
        "ease": "sineInOut"
    } for step in range(12)]
    sunk = [FOOT[0], FOOT[1] - SINK]
    heart = [FOOT[0], FOOT[1] + 130]
    parts = [
        {"name": "rays", "image": FOLDER + "rays.png", "pos": heart, "opacity": 0},
        {"name": "chest", "image": FOLDER + "closed.png", "pos": FOOT, "anchor": [0.5, 0.1]},
        {"name": "flash", "image": FOLDER + "flash.png", "pos": heart, "opacity": 0},
    ]
    tracks = {
        "chest": [
            {"t": 0, "image": FOLDER + "closed.png", "pos": FOOT, "scale": 1}, *rattle[1:],
            {"t": 0.96, "rotation": 0, "scale": 1, "pos": FOOT, "ease": "sineOut"},
            {"t": BURST - 0.06, "scale": [1.14, 0.78], "pos": sunk},
            {"t": BURST, "image": FOLDER + "open.png", "scale": [0.92, 1.16], "ease": "elasticOut"},
            {"t": BURST + 0.8, "scale": 1}],
        "rays": [{"t": BURST, "opacity": 0, "scale": 0.3, "rotation": 0, "ease": "quadOut"},
                 {"t": BURST + 0.4, "opacity": 255, "scale": 1.1}, {"t": 6, "rotation": 90}],
        "flash": [{"t": BURST - 0.08, "opacity": 0, "scale": 1}, {"t": BURST, "opacity": 255, "scale": 3.4},
                  {"t": BURST + 0.4, "opacity": 0, "scale": 4}],
    }
    for index in range(12):
        name = f"spark_{index}"
        across, down = polar(170 + 40 * (index % 3), -99 + 18 * index)
        parts.append({"name": name, "image": FOLDER + "spark.png", "opacity": 0})
        tracks[name] = [
            {"t": BURST - 0.02, "opacity": 0},
            {"t": BURST, "opacity": 255, "pos": [0, 0], "scale": 0.6, "ease": "quadOut"},
            {"t": BURST + 0.6, "opacity": 255, "scale": 1.2},
            {"t": BURST + 1.1, "opacity": 0, "pos": [round(across), round(-down)], "scale": 0.4}]
    return {"name": "chest animation", "parts": parts,
            "movements": [{"name": "open", "duration": 6, "tracks": tracks}]}
