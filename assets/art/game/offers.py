"""The pictures and effects of the offers that follow a lost level."""

from art.kit import (GOLD, WHITE, Pose, animal, at, bubble, glow, line, lit, outlined_text, path, rect,
                     sparkle, star)

EXTRA_SHOTS = "Image/animation/extrabubbles/"
SPARKLE = EXTRA_SHOTS + "glowEffect/sparkle.png"
HALO = EXTRA_SHOTS + "glowEffect/halo.png"


def build(out):
    out.picture("Image/game/extra_shots.png", 140, 140,
                at(70, 48, bubble(4, 33)) + at(41, 94, bubble(2, 33)) + at(99, 94, bubble(6, 33)))
    out.picture("Image/game/golden_pass.png", 400, 280, at(200, 140, _golden_pass(), rotate=-8))

    out.picture(SPARKLE, 32, 32, glow(16, 16, 12, GOLD.light, 0.8) + sparkle(16, 16, 15))
    out.picture(HALO, 64, 64, glow(32, 32, 32))
    out.particles(EXTRA_SHOTS + "glowEffect/Glowing3.plist", _sparkles(64, 50, 5))
    out.particles("Image/animation/golden pass/Glowing3.plist", _sparkles(220, 130, 14))
    out.particles(EXTRA_SHOTS + "glowEffect/Glowing2.plist", {
        "image": HALO, "rate": 1.2, "life": 1.8, "speed": 0, "startSize": 90, "endSize": 190, "fadeIn": 0.4,
        "startOpacity": 200, "startColor": GOLD.light, "endColor": WHITE})
    _juggler(out)


def _sparkles(spread_x, spread_y, rate):
    return {"image": SPARKLE, "rate": rate, "life": 1.2, "lifeVariance": 0.3, "spreadX": spread_x,
            "spreadY": spread_y, "speed": 16, "startSize": 32, "startSizeVariance": 8, "endSize": 8,
            "spin": 60, "fadeIn": 0.3, "startColor": GOLD.light, "endColor": GOLD.mid}


def _golden_pass():
    outline = ("M-150-95H150Q170-95 170-75V-26A26 26 0 0 0 170 26V75Q170 95 150 95H-150Q-170 95-170 75V26"
               "A26 26 0 0 0-170-26V-75Q-170-95-150-95Z")
    return (at(0, 9, path(outline, GOLD.dark, GOLD.dark, 6)) + path(outline, lit(GOLD), GOLD.dark, 6)
            + rect(-128, -74, 256, 148, None, GOLD.dark, 3, 14, stroke_dasharray="2 9")
            + line("M-146-84H146", WHITE, 5, opacity=0.6)
            + outlined_text(0, -30, "GOLDEN", 52, outline=GOLD.dark)
            + outlined_text(0, 30, "PASS", 52, outline=GOLD.dark)
            + "".join(at(x, 30, star((WHITE, WHITE, GOLD.dark)), scale=0.36) for x in (-98, 98)))


def _juggler(out):
    """Kali juggles the shots that are on offer."""
    folder = EXTRA_SHOTS + "KaliAnimation/"
    beat = 0.6
    poses = [Pose(left_arm=140, right_arm=80, look_x=-0.4, look_y=-0.6, tilt=-4, mouth="open"),
             Pose(left_arm=80, right_arm=140, look_x=0.4, look_y=-0.6, tilt=4, mouth="open")]
    for index, pose in enumerate(poses):
        out.picture(f"{folder}kali_{index}.png", 220, 220, at(110, 206, animal("Kali", pose), scale=0.9))

    parts = [{"name": "kali", "image": folder + "kali_0.png", "pos": [0, -106], "anchor": [0.5, 0.06]}]
    tracks = {"kali": [{"t": step * beat / 2, "image": f"{folder}kali_{step % 2}.png",
                        "rotation": 2 if step % 2 else -2, "ease": "sineInOut"} for step in range(7)]}
    for index, colour in enumerate((2, 3, 6)):
        name = f"ball_{index}"
        out.picture(f"{folder}{name}.png", 52, 52, at(26, 26, bubble(colour, 23)))
        parts.append({"name": name, "image": f"{folder}{name}.png"})
        tracks[name] = [{"t": step * beat / 10, "pos": _juggled((step / 30 + index / 3) % 1)}
                        for step in range(31)]
    out.armature(folder + "NewProject.ExportJson", {
        "name": "NewProject", "parts": parts,
        "movements": [{"name": "juggle", "duration": 3 * beat, "loop": True, "tracks": tracks}]})


def _juggled(phase):
    """A high arc from one paw to the other, and a quick pass back."""
    if phase < 0.8:
        along = phase / 0.8
        return [round(-105 + 210 * along), round(-30 + 560 * along * (1 - along))]
    along = (phase - 0.8) / 0.2
    return [round(105 - 210 * along), round(-30 - 130 * along * (1 - along))]
