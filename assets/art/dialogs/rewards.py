"""The pictures and glows of the quests, the video offer, the notification reward and the invitations."""

from art.kit import (BERRY, BLUE, CREAM, GOLD, GREEN, GREY, INK, PURPLE, WHITE, Pose, animal, at, boost,
                     chest, circle, clipped, glow, glyph, heart, line, linear, lit, pill_button, rect,
                     soft_shadow, sparkle, spin, star)

SPARK = "Image/animation/quests/spark.png"
HALO = "Image/animation/quests/halo.png"
STAR = "Image/game/particles/sglow_star.png"


def build(out):
    out.picture("Image/quests/reward_bg.png", 124, 128, pill_button(124, 128, PURPLE, radius=24))
    out.picture("Image/tv/television.png", 480, 290, _television())
    for suffix, state in (("n", "normal"), ("p", "pressed")):
        out.picture(f"Image/common/btn_local_notif_collect_{suffix}.png", 220, 84,
                    pill_button(220, 84, GREEN, "Collect", state))

    out.picture("Image/common/magic_chest.png", 170, 170, at(85, 87, chest(opened=True), scale=1.65))
    out.picture("Image/incentive_invite/live_2_add.png", 140, 130,
                at(88, 50, heart(), scale=0.85, rotate=14) + at(56, 76, heart(), scale=1.05, rotate=-10))
    out.picture("Image/incentive_invite/powerup4.png", 170, 170,
                "".join(at(46 + 78 * (index % 2), 46 + 78 * (index // 2), boost(6 + index), scale=0.86)
                        for index in range(4)))
    _glows(out)


def _glows(out):
    out.picture(SPARK, 32, 32, glow(16, 16, 12, GOLD.light, 0.8) + sparkle(16, 16, 15))
    out.picture(HALO, 64, 64, glow(32, 32, 32))
    out.picture(STAR, 40, 40, at(20, 20, star(), scale=0.38))
    out.particles("Image/animation/quests/Glowing1.plist", {
        "image": HALO, "rate": 2, "life": 1.6, "speed": 0, "startSize": 190, "endSize": 250, "fadeIn": 0.4,
        "startColor": GOLD.mid, "endColor": GOLD.light})
    out.particles(
        "Image/animation/quests/Glowing3.plist", {
            "image": SPARK,
            "rate": 6,
            "life": 1.1,
            "lifeVariance": 0.3,
            "spreadX": 66,
            "spreadY": 62,
            "speed": 14,
            "startSize": 34,
            "startSizeVariance": 8,
            "endSize": 8,
            "spin": 60,
            "fadeIn": 0.3
        })
    burst = {"rate": 0, "duration": 0.1, "angleVariance": 180, "spinVariance": 240}
    out.particles(
        "Image/game/particles/sglow1.plist", {
            **burst, "image": STAR,
            "burst": 12,
            "life": 0.9,
            "lifeVariance": 0.2,
            "speed": 260,
            "speedVariance": 80,
            "gravityY": -420,
            "startSize": 34,
            "startSizeVariance": 8,
            "endSize": 14
        })
    out.particles(
        "Image/game/particles/sglow2.plist", {
            **burst, "image": SPARK,
            "burst": 16,
            "life": 0.7,
            "lifeVariance": 0.2,
            "speed": 190,
            "speedVariance": 70,
            "startSize": 36,
            "endSize": 6
        })


def _television():
    screen = rect(-122, -72, 196, 148, linear(BLUE.light, BLUE.mid), BERRY.dark, 5, 30)
    picture = clipped(screen, glow(-24, 2, 110, WHITE, 0.6), line("M-130 0-40-90M-110 20 0-90", WHITE, 12,
                                                                   opacity=0.25))
    aerial = (line("M-44-134 0-92 52-138", GREY.dark, 6) + circle(-44, -134, 9, lit(GOLD), GOLD.dark)
              + circle(52, -138, 9, lit(GOLD), GOLD.dark))
    knobs = "".join(circle(108, y, 15, lit(CREAM), BERRY.dark, 4) for y in (-48, -6))
    television = (soft_shadow(0, 116, 160, 14) + aerial + line("M-92 92-104 112M92 92 104 112", INK, 14)
                  + rect(-144, -94, 288, 192, lit(BERRY), BERRY.dark, 5, 38) + screen + picture
                  + at(-20, 2, glyph("play", BLUE.dark), scale=0.95) + knobs
                  + line("M94 34H122M94 48H122M94 62H122", BERRY.dark, 5))
    viewer = animal("Pingu", Pose(right_arm=130, look_x=0.6, mouth="open"))
    return (at(262, 156, television) + at(420, 224, spin(), scale=1.1, rotate=12)
            + at(76, 276, viewer, scale=0.86) + sparkle(440, 120, 16, GOLD.mid)
            + sparkle(84, 62, 12, GOLD.mid))
