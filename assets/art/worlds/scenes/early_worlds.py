"""The backgrounds of worlds 0 to 6."""

from art.kit import ORANGE, WHITE, Shades, at, ellipse, glow, linear, path

from .. import themes
from ..props import *
from ..rigs import spin, travel, wander
from ..themes import ALPINE, CAVE_ROCK, GLACIER, MOON_DUST
from ..wildlife import Area, bats, birds, butterflies, clouds, fireflies, shower, twinkles
from .landscape import *

MILL_X, MILL_Y, MILL_SCALE = 548, 752, 0.95
MILL_HUB_Y = MILL_Y - MILL_HUB * MILL_SCALE


def meadow():
    yield sky("#55b4ff", "#97dcff", "#e6f9ee") + haze() + sun(250, 600, 36)
    yield from mountains([(60, 130), (330, 120), (700, 150), (190, 95), (470, 100)], 740, "#9ccdea",
                         "#d3f0e6")
    yield billows(728, 22, "#8fd6a6", "#a9e3a0") + hill((742, 728, 764, 730, 748), "#b4ec7e", "#7ed060")
    yield row(tree(), (330, 760, 0.34), (442, 752, 0.3), (660, 752, 0.5), (80, 752, 0.5))
    yield windmill(sails=False).at(MILL_X, MILL_Y, MILL_SCALE)
    yield hill((772, 778, 812, 800, 770), "#9be36c", "#5fc052")
    yield path("M244 790Q340 806 350 850H440Q380 796 262 786Z", "#ffecbe")
    yield tree(fruit="#ff5a6e").at(140, 786, 1.05) + cottage().at(250, 792, 0.72)
    yield row(fence(), (470, 822, 0.6), (536, 816, 0.6)) + tree(fruit="#ff8fb8").at(660, 826, 1.15)
    yield row(bush(bloom=WHITE), (178, 812, 0.7), (596, 828, 0.75)) + tree().at(30, 836, 1.1)
    yield hill((850, 838, 836, 846, 856), "#84d95e", "#35a449", 190) + grain(themes.MEADOW)
    yield clearing("#b9f08a")
    yield row(flowers(), (284, 868, 0.7), (500, 1006, 0.8)) + flowers("#ffe45c", WHITE).at(470, 872, 0.62)
    yield row(toadstool(), (506, 880, 0.6), (284, 1004, 0.55))


def meadow_life(rig):
    rig.add(rig.drawing(mill_sails(), 180), MILL_X, HEIGHT - MILL_HUB_Y, spin(2), scale=MILL_SCALE)
    clouds(rig, Area(384, 510, 330, 50), scale=0.62)
    butterflies(rig, Area(384, 220, 220, 50), scale=0.55)


def snowfield():
    yield sky("#4f8fe8", "#94c8fa", "#ffe9f2") + haze(opacity=0.25) + sun(400, 640, 30, "#ffffff")
    yield from mountains([(40, 190), (540, 205), (230, 180), (720, 160), (390, 100)], 750, "#93a8e8",
                         "#dfe6fb", WHITE)
    yield fir_line(738, "#9fc6e6") + hill((752, 742, 764, 748, 738), "#ffffff", "#c6defa")
    yield pond(Shades("#ffffff", "#9fe0fb", "#6ab8ea"), WHITE).at(400, 838, 0.6)
    yield row(pine(snowy=True), (84, 780, 0.95), (160, 776, 0.8), (470, 764, 0.45), (620, 778, 1),
              (706, 800, 1.15))
    yield igloo().at(244, 790, 0.8) + snowman().at(534, 806, 0.88)
    yield row(crystals(GLACIER), (172, 826, 0.55), (596, 826, 0.5), (50, 836, 0.8), (322, 786, 0.3))
    yield hill((846, 830, 840, 834, 850), "#ffffff", "#a5c8f2", 200) + grain(themes.SNOWFIELD)
    yield clearing(WHITE)
    yield rock(ALPINE, WHITE).at(496, 880, 0.6) + pine(snowy=True).at(286, 876, 0.34)


def desert():
    yield sky("#4fb0e6", "#a5dde6", "#ffe2a0", "#ffc078") + haze(opacity=0.22) + sun(400, 630, 52)
    yield row(mesa(Shades("#f7b990", "#eea47e", "#e69a78")), (90, 734, 0.9), (690, 730, 1), (330, 736, 0.45))
    yield hill((730, 716, 738, 718, 732), "#fbcf86", "#f0b062")
    yield pyramid().at(452, 750, 0.55) + pyramid().at(566, 768, 1.05)
    yield hill((760, 752, 790, 786, 764), "#ffe09a", "#f2b964") + pond().at(250, 834, 0.62)
    yield row(palm(), (186, 796, 1.05), (300, 782, 0.7), (50, 806, 1.1)) + fern(LEAF).at(190, 822, 0.5)
    yield cactus().at(520, 832, 0.72) + rock(CLAY).at(572, 832, 0.7) + spires(CLAY).at(700, 832, 1.2)
    yield hill((856, 846, 836, 842, 852), "#ffd98a", "#df9844", 200) + grain(themes.DESERT)
    yield clearing("#ffeab8")
    yield cactus().at(282, 886, 0.4) + rock(CLAY).at(496, 1004, 0.5)


def desert_life(rig):
    birds(rig, MID_AIR, 2, "#b9774f", 0.6)
    rig.add(rig.drawing(tumbleweed(), 44), 60, 186, travel(660, 0, 2), spin(16), scale=0.8)


def volcano_land():
    yield sky("#351a52", "#6e2a63", "#cc4f58", "#ff9a4f") + stars(24, 300)
    yield haze(Shades("#a8567a", "#8c4070", "#7a3466"), 0.35)
    yield from mountains([(50, 190), (220, 150), (730, 170), (370, 105)], 750, "#7a3258", "#e0704f")
    yield glow(530, 560, 170, LAVA.mid, 0.45) + volcano().at(530, 760, 1.4)
    yield hill((742, 736, 756, 762, 744), "#84505f", "#573548")
    yield bare_tree(BASALT).at(180, 762, 0.85) + row(spires(BASALT), (90, 780, 1.2), (690, 790, 1.1))
    yield row(crater(BASALT, LAVA), (260, 786, 0.8), (590, 794, 0.55))
    yield river((806, 818, 804, 822, 808), 32, LAVA)
    yield hill((850, 844, 834, 846, 844), "#84525f", "#3f2440", 190) + grain(themes.VOLCANO)
    yield clearing("#a8707a", 0.4)
    yield nest().at(490, 880, 0.7) + crystals(ORANGE).at(284, 872, 0.5) + rock(BASALT).at(500, 1006, 0.55)


def blossom_garden():
    yield sky("#8fb4fa", "#d2c8fa", "#ffd9e8", "#fff0e0") + haze(PINK_CLOUD) + sun(470, 590, 44, "#ffeef0")
    yield from mountains([(360, 175)], 744, "#b0a4e6", "#f7dcec", WHITE)
    yield billows(730, 26, "#ffd0e4", "#f9c0da") + hill((748, 740, 756, 738, 750), "#d2f5b0", "#96d985")
    yield pagoda().at(546, 776, 0.95) + river((822, 812, 800, 818, 806), 30, WATER)
    yield bridge().at(384, 822, 0.95)
    yield row(tree(BLOSSOM, WHITE), (290, 764, 0.5), (70, 776, 0.95), (190, 788, 1.25), (676, 786, 1.15))
    yield lamp().at(462, 782, 0.5) + row(bush(BLOSSOM, WHITE), (254, 792, 0.55), (606, 792, 0.6))
    yield hill((852, 846, 834, 848, 846), "#b5ea94", "#58b666", 190) + grain(themes.BLOSSOM_GARDEN)
    yield clearing("#ffe0ee")
    yield row(flowers("#ff7aa8", WHITE), (282, 874, 0.7), (488, 878, 0.66), (500, 1008, 0.75))


def space():
    """Tall screens show this one up to 74 further to the right."""
    yield sky("#120f45", "#271a70", "#5a2f9e", "#a04fc0")
    yield glow(170, 330, 300, "#3f6ff0", 0.25) + glow(640, 470, 260, "#f05ac0", 0.22) + stars(130, 720)
    yield glow(340, 590, 110, "#ffb870", 0.3) + planet().at(340, 640, 1.1) + orb(464, 660, 15, MINT)
    yield from mountains([(70, 110), (430, 60), (700, 120), (210, 70)], 756, "#4f3da6", "#7f55c0")
    yield hill((752, 742, 758, 752, 740), "#9a8be0", "#6454b8") + moon_base().at(300, 800, 0.9)
    yield ellipse(548, 792, 62, 15, STONE.mid, STONE.dark, 2) + ellipse(548, 788, 48, 10, STONE.light)
    yield glow(548, 752, 60, LAVA.mid, 0.6)
    yield path("M532 724Q526 756 548 784Q570 756 564 724Z", linear(WHITE, *LAVA[:2]))
    yield at(548, 738, rocket().body) + row(dish(), (660, 792, 0.9), (170, 796, 0.7))
    yield row(crater(MOON_DUST), (436, 806, 0.55), (430, 772, 0.3))
    yield hill((846, 832, 834, 838, 850), "#8f7ee0", "#43349a", 200) + grain(themes.SPACE)
    yield glow(420, 990, 170, "#b3a6f5", 0.4)
    yield crater(MOON_DUST).at(550, 892, 0.7) + crystals(MINT).at(320, 868, 0.5)


def space_life(rig):
    twinkles(rig, Area(384, 540, 300, 150), scale=0.7)
    rig.add(rig.prop(saucer()), 384, 480, wander(190, 20, 1, 4), scale=0.5)


def cave():
    yield sky("#141a4a", "#1f2f70", "#24619a", "#39b5c0")
    for x, half, colour in ((250, 26, "#22488a"), (520, 34, "#22488a"), (110, 50, "#1c2f6e"),
                            (668, 56, "#1c2f6e")):
        yield at(x, 0,
                 path(f"M{-half * 3} 0Q{half * 0.6} 420 {-half * 1.8} 770H{half * 1.8}Q{-half * 0.6} 420 "
                            f"{half * 3} 0Z", colour, opacity=0.7))
    yield at(0, 60, row(spires(Shades("#2a3578", "#1e275f", "#182050")),
                        *((x, 0, 1.2 + x % 7 / 6) for x in range(20, WIDTH, 96))), scale=(1, -1))
    yield glow(384, 720, 250, MINT.mid, 0.4)
    yield row(spires(Shades("#3f8fb8", "#2f74a8", "#2f74a8")), (330, 750, 0.8), (450, 750, 1.1),
              (170, 750, 1.5))
    yield hill((736, 744, 752, 742, 732), "#4a5fae", "#2c3a80")
    yield pond(MINT, CAVE_ROCK.light).at(390, 836, 0.66)
    yield row(spires(CAVE_ROCK), (60, 800, 1.8), (712, 800, 1.7)) + crystals(VIOLET).at(552, 796, 1.6)
    yield glow(208, 700, 130, MINT.mid, 0.45) + toadstool(MINT).at(208, 794, 2.3)
    yield toadstool(ROSE).at(280, 806, 1)
    yield crystals(WATER).at(626, 820, 0.8) + toadstool(VIOLET).at(140, 818, 1.15)
    yield hill((848, 834, 840, 834, 850), "#4a5cab", "#1c2356", 190) + grain(themes.CAVE)
    yield clearing("#6f8fe0", 0.35)
    yield crystals(ROSE).at(488, 884, 0.55) + row(toadstool(MINT), (286, 876, 0.55), (500, 1008, 0.6))


def cave_life(rig):
    bats(rig, MID_AIR, 2, 0.7)
    fireflies(rig, LOW_AIR, "#6ff5dc", 5)


EARLY_WORLDS = (
    Scene(meadow, meadow_life, at(MILL_X, MILL_HUB_Y, mill_sails(), scale=MILL_SCALE)),
    Scene(snowfield, lambda rig: twinkles(rig, LOW_AIR, count=5, scale=0.6)),
    Scene(desert, desert_life),
    Scene(volcano_land),
    Scene(blossom_garden, lambda rig: shower(rig, Area(360, 340, 300, 120), petal(), 10, scale=0.75)),
    Scene(space, space_life),
    Scene(cave, cave_life),
)
