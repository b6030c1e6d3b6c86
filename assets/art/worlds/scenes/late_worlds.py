"""The backgrounds of worlds 7 to 13."""

from art.kit import (BERRY, BLUE, GOLD, GREEN, ORANGE, PURPLE, WHITE, at, chest, coin, glow, line, linear,
                     path, polar, rect, star)

from .. import themes
from ..props import *
from ..rigs import spin, sway, wander
from ..themes import ALPINE, AUTUMN, GINGERBREAD, on_isle, on_islet
from ..wildlife import Area, birds, floaters
from .landscape import *

WHEEL_X, WHEEL_Y, WHEEL_SCALE = 530, 776, 1.1


def jungle_temple():
    yield sky("#2fa89e", "#7fd6b0", "#eaf7b8") + sun(380, 590, 40)
    yield from (path(f"M{x} 0h70L{x - 150} 740h-130Z", linear((0, WHITE, 0.14), (1, WHITE, 0)))
                for x in (380, 590, 800))
    yield billows(660, 44, "#8fd9a4", "#b5e6a8") + billows(716, 34, "#56bd82", "#3fa56e")
    yield hill((756, 750, 760, 752, 756), "#74cf6e", "#3fa558")
    yield solid("M110 790Q104 650 150 622Q220 600 280 630Q312 690 312 790Z", MOSSY)
    yield rect(196, 616, 58, 184, linear(MINT.light, MINT.mid), radius=8)
    yield line("M208 630v60M226 660v90M242 626v44M210 716v50M243 700v60", WHITE, 3, opacity=0.7)
    yield row(bush(JUNGLE, "#ff6a8a"), (160, 640, 0.9), (280, 644, 0.7)) + temple().at(520, 776, 1.15)
    yield river((812, 804, 812, 824, 812), 30, MINT) + cloud().at(225, 806, 0.55)
    yield row(torch(), *((x, 790, 0.7) for x in (330, 400, 462, 578, 640)))
    yield row(palm(JUNGLE), (84, 800, 1.4), (700, 800, 1.45)) + fern().at(150, 800, 0.8)
    yield hill((846, 840, 838, 850, 844), "#62c766", "#1c7548", 190) + grain(themes.JUNGLE_TEMPLE)
    yield clearing("#b5dc8a")
    yield stone_head().at(490, 892, 0.55) + row(fern(), (280, 880, 0.6), (504, 1014, 0.65), (20, 880, 1.1))


def candy():
    yield sky("#a98cf5", "#f0b5ee", "#ffe0dc", "#fff3d9") + haze(PINK_CLOUD) + rainbow().at(384, 740, 1.35)
    for x, rise, sugar in ((60, 4.2, MINT), (700, 4.4, VIOLET), (180, 2.8, ROSE), (580, 2.6, GOLD)):
        yield at(x, 760, gumdrop(sugar).body, scale=rise, opacity=0.5)
    yield billows(738, 22, "#ffffff", "#ffe6f2") + hill((756, 746, 762, 748, 752), "#ffd0e6", "#f9a3cd")
    yield pond(ROSE, "#fff6ea").at(384, 842, 0.66)
    yield cottage(ROSE, GINGERBREAD, snowy=True).at(226, 786, 0.88)
    yield lollipop(MINT).at(120, 790, 1.05) + lollipop().at(618, 784, 1.15)
    yield lollipop(ORANGE).at(470, 764, 0.5)
    yield cupcake().at(540, 804, 0.95) + row(candy_cane(), (162, 820, 0.65), (700, 830, 1), (50, 836, 1))
    yield hill((850, 836, 846, 836, 852), "#c9f7e2", "#56c9b0", 190) + grain(themes.CANDY) + clearing(WHITE)
    yield doughnut().at(494, 886, 0.6) + gumdrop(VIOLET).at(284, 874, 0.7) + gumdrop(GREEN).at(502, 1008, 0.7)


def beach():
    """Tall screens show this one up to 50 further to the right."""
    yield sky("#2fa4f7", "#86d9ff", "#eafcff") + haze() + sun(400, 580, 34)
    yield billows(682, 26, WHITE, "#dff4ff")
    yield sea(690, "#1f9fe0", "#6ff0e0")
    yield on_islet((rock(), 52, 0.9), (lighthouse(), -4, 1)).at(548, 762, 0.78)
    yield hill((784, 796, 786, 800, 784, 796, 786), WHITE, WHITE)
    yield hill((794, 804, 798, 808, 796), "#efd196", "#f7dfa6")
    yield hill((812, 816, 820, 816, 810), "#fff3cc", "#f0c878", 210, rim=False)
    yield grain(themes.BEACH) + glow(410, 990, 170, "#fff9e6", 0.6)
    yield row(palm(), (120, 836, 1.1), (236, 826, 1.4), (704, 850, 1.4))
    yield parasol().at(312, 850, 0.78) + sandcastle().at(530, 866, 0.68) + beach_ball().at(596, 846, 0.6)
    yield starfish().at(286, 1010, 0.7) + seashell().at(496, 1004, 0.65) + starfish(ROSE).at(450, 900, 0.45)


def beach_life(rig):
    rig.add(rig.prop(sailboat()), 396, 318, wander(36, 2, 1, 8), sway(4), scale=0.62)
    birds(rig, MID_AIR, scale=0.65)


def high_sky():
    yield sky("#3f8ff5", "#84c6ff", "#e0e6ff", "#ffe9f2") + haze() + rainbow().at(330, 770, 1.6)
    yield billows(748, 40, "#ffffff", "#d9dcfa")


def cloud_bank():
    """The part of the sky world that stands before its moving clouds."""
    yield castle(SNOW, BLUE).at(548, 768, 0.92) + row(cloud(), (490, 806, 0.85), (606, 810, 0.9))
    yield on_isle((tree(fruit="#ffe45c"), -16, 0.75), (flowers(), 44, 0.6)).at(372, 822, 0.66)
    yield row(cloud(), (170, 826, 0.9), (40, 810, 0.8))
    yield billows(850, 36, "#ffeaf6", "#d4b8f2") + row(standing(star(), 44), (280, 878, 1), (492, 872, 0.8))
    yield billows(916, 46, WHITE, "#a9c8fa") + grain(themes.SKY, 920) + billows(1030, 34, WHITE, "#dfeaff")


def sky_world():
    yield from high_sky()
    yield from cloud_bank()


def _bunting(index):
    return path("M-11 0H11L0 24Z", FAIR_COLOURS[index % len(FAIR_COLOURS)])


def funfair():
    yield sky("#4a48c4", "#a06fe0", "#ff9ec0", "#ffdc9e") + stars(36, 330) + haze(PINK_CLOUD, 0.18)
    track = "M-10 700C60 560 130 560 190 670S300 720 350 650S440 620 470 740"
    struts = ((40, 622), (90, 594), (140, 608), (190, 672), (350, 652), (400, 622), (440, 666))
    yield line("".join(f"M{x} {y}V760" for x, y in struts), "#d67fc0", 4) + line(track, "#c46cba", 7)
    yield billows(738, 24, "#b07fd0", "#8f78c8") + hill((760, 752, 758, 754, 758), "#8fe0b0", "#4fb890")
    yield path("M366 758H402L500 860H268Z", "#ffe6b8") + tent(PURPLE).at(84, 772, 0.7)
    yield stall().at(676, 800, 0.85)
    yield ferris_wheel(wheel=False).at(WHEEL_X, WHEEL_Y, WHEEL_SCALE) + tent().at(228, 796, 1)
    yield row(lamp(), (338, 786, 0.5), (430, 786, 0.5))
    yield hill((846, 834, 832, 836, 848), "#ffe6b8", "#e09a6a", 200) + garland(826, 8, _bunting, 26)
    yield grain(themes.FUNFAIR, 880) + clearing("#fff6dc") + balloon_bunch().at(484, 900, 0.62)
    yield beach_ball().at(284, 1006, 0.6)


def funfair_life(rig):
    rim = rig.add(rig.drawing(wheel_rim(), 200), WHEEL_X, HEIGHT - WHEEL_Y + WHEEL_HUB * WHEEL_SCALE, spin(1),
                  scale=WHEEL_SCALE)
    for index in range(8):
        rig.add(rig.drawing(gondola(index), 36, 68), *polar(WHEEL_RADIUS, 45 * index), spin(-1), parent=rim)
    floaters(rig, Area(300, 470, 0, 0), [rig.prop(air_balloon(BERRY))], 0.4)


def pirate_sea():
    yield sky("#2a72c9", "#6fb8e0", "#ffd9a8", "#ffab70") + haze(PINK_CLOUD, 0.3)
    yield sun(384, 676, 50, "#fff0a8")
    yield from mountains([(60, 90), (140, 56), (720, 80)], 694, "#a884a8", "#e0a08f")
    yield sea(690, "#3f9fcf", "#1fc0cf", "#fff0c9") + galleon().at(536, 786, 1.02)
    yield on_islet((palm(), -26, 1), (pirate_flag(), 46, 0.7)).at(218, 806, 0.88) + whale().at(384, 778, 0.42)
    yield from (block(x, 818, 14, 50, BARK) for x in range(14, WIDTH, 52))
    yield block(-10, 808, WIDTH + 20, 15, BARK) + rect(0, 858, WIDTH, 166, linear("#e6b070", "#a86a36"))
    yield line("".join(f"M{x} 860L{384 + (x - 384) * 1.6} 1024" for x in range(4, WIDTH, 40)), BARK.dark, 2,
               opacity=0.4)
    yield block(-10, 852, WIDTH + 20, 12, BARK) + clearing("#ffd9a0", 0.3) + barrel().at(282, 896, 0.85)
    yield standing(chest(True), 76).at(490, 900) + row(standing(coin(), 20), (452, 912, 1), (500, 1004, 1.1))


def air_mountains():
    yield sky("#3f3fa8", "#8a78dc", "#f0b0dc", "#ffe2c4") + stars(44, 400) + moon(390, 580, 30)
    yield from mountains([(40, 200), (700, 220), (330, 120), (460, 140)], 780, "#a48ad9", "#fad0dc",
                         "#fff0f7")
    yield billows(776, 34, "#fff0f2", "#e0bcec")
    yield on_isle((pagoda(MINT), 14, 0.62), (pine(), -52, 0.42)).at(546, 800, 1.08)
    yield on_isle((peak(ALPINE), 0, 0.66)).at(214, 790, 1) + on_isle((pine(), 0, 0.8)).at(392, 740, 0.36)
    yield row(cloud(PINK_CLOUD), (150, 810, 0.8), (620, 816, 0.8)) + billows(838, 30, WHITE, "#d2b5ee")
    yield hill((880, 856, 846, 856, 880), "#8fe0a0", "#2f9478", 180) + grain(themes.MEADOW, 890)
    yield clearing("#c9f5c0")
    yield crystals(MINT).at(490, 890, 0.5) + tree(AUTUMN).at(282, 884, 0.45) + rock(ALPINE).at(500, 1006, 0.5)


LATE_WORLDS = (
    Scene(jungle_temple),
    Scene(candy),
    Scene(beach, beach_life),
    Scene(sky_world),
    Scene(funfair, funfair_life, at(WHEEL_X, WHEEL_Y, ferris_wheel().body, scale=WHEEL_SCALE)),
    Scene(pirate_sea),
    Scene(air_mountains),
)
