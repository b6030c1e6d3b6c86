"""The backgrounds of the VIP map, the three seasons and the boss battle."""

from art.kit import (BLUE, GOLD, GREEN, HEART_OUTLINE, ORANGE, RED, WHITE, Shades, at, chest, coin, crown,
                     gift, glow, heart, line, linear, path, rect)

from .. import themes
from ..props import *
from ..themes import AUTUMN, DEADWOOD, GINGERBREAD, HAUNTED
from ..wildlife import fireflies
from .landscape import *


def palace():
    yield sky("#261262", "#5a2aa8", "#c05fc0", "#ffc78f") + stars(90, 520)
    yield glow(384, 660, 260, GOLD.light, 0.55)
    yield billows(730, 26, "#9a55b8", "#6f3fa8") + hill((756, 750, 752, 750, 756), "#8f5cd9", "#6a3cb8")
    yield castle(PLASTER, GOLD).at(384, 776, 1.05)
    yield row(tree(AUTUMN, "#fff6c2"), (110, 790, 1.1), (658, 790, 1.1))
    yield row(fountain(PLASTER), (208, 810, 0.8), (560, 810, 0.8))
    yield hill((838, 832, 830, 832, 838), "#8552d2", "#3f1f86", 190) + grain(themes.PALACE)
    yield path("M362 777H406L486 1026H282Z", linear("#f7506a", "#c01f4a"), GOLD.mid, 5)
    yield row(topiary(GOLD), (316, 812, 0.5), (452, 812, 0.5), (286, 880, 0.66), (482, 880, 0.66))
    yield standing(chest(True), 56).at(540, 872) + standing(crown(), 40).at(232, 860)
    yield row(standing(coin(), 20), (512, 1004, 1), (262, 1010, 1))


def halloween():
    yield sky("#160e3d", "#35206e", "#7a3490", "#f0784f") + stars(60, 480) + moon(500, 590, 78)
    yield haze(HAUNTED, 0.25) + fir_line(730, "#5a2a70")
    yield hill((730, 742, 756, 728, 740), "#5a4292", "#3a2870")
    yield castle(HAUNTED, ORANGE).at(546, 756, 0.85)
    yield river((742, 800, 822, 816, 828, 820, 826), 26, shades_of("#7fdc3c"))
    yield row(bare_tree(DEADWOOD), (168, 760, 1.2), (690, 790, 1.3))
    yield row(fence(HAUNTED), (330, 768, 0.6), (398, 770, 0.6))
    yield row(gravestone(), (310, 792, 0.6), (450, 786, 0.5))
    yield glow(231, 756, 84, "#a8f05c", 0.5) + cauldron().at(231, 793, 0.9)
    yield hill((846, 846, 840, 846, 848), "#5f479c", "#24164a", 190) + grain(themes.HALLOWEEN)
    yield clearing("#8f74cf", 0.35)
    yield glow(496, 850, 70, ORANGE.light, 0.4)
    yield row(pumpkin(), (496, 880, 0.9), (282, 876, 0.55), (500, 1008, 0.5))


def _fairy_light(index):
    colour = FAIR_COLOURS[index % 4]
    return glow(0, 5, 13, colour, 0.7) + orb(0, 5, 4.5, shades_of(colour))


def christmas():
    yield sky("#101c5c", "#1f429a", "#4f86d6", "#a9d2f7") + stars(110)
    yield path("M-20 470C160 330 330 560 520 420S720 360 790 380V520C640 470 560 600 380 590S140 480-20 600Z",
               linear((0, "#5ff5c0", 0), (0.6, "#5ff5c0", 0.3), (1, "#5ff5c0", 0)))
    yield moon(390, 610, 28) + fir_line(732, "#4a78bd")
    yield hill((748, 738, 756, 742, 748), "#f0f7ff", "#aac6f0")
    yield row(pine(snowy=True), (80, 780, 1.1), (690, 790, 1.15), (350, 760, 0.4), (440, 756, 0.34))
    yield glow(226, 760, 130, LAMPLIGHT, 0.4) + cottage(RED, GINGERBREAD, snowy=True).at(226, 792, 0.92)
    yield glow(544, 690, 150, LAMPLIGHT, 0.35) + pine(festive=True).at(544, 806, 1.45)
    yield standing(gift(RED), 44).at(494, 818) + standing(gift(BLUE), 36).at(592, 820)
    yield lamp().at(332, 806, 0.6)
    yield hill((846, 832, 836, 836, 848), "#ffffff", "#93b2ea", 200)
    yield garland(838, 8, _fairy_light, 24, FIR.dark)
    yield grain(themes.CHRISTMAS, 880) + clearing(WHITE) + snowman(GREEN).at(486, 906, 0.58)
    yield candy_cane().at(284, 900, 0.45) + standing(gift(GREEN), 32).at(500, 1008)


def valentine():
    yield sky("#c46fe0", "#ff9ccb", "#ffd0d4", "#fff0dc") + haze(PINK_CLOUD) + glow(384, 630, 170, WHITE, 0.6)
    yield at(384, 630, heart(Shades("#ffffff", "#ffe3ec", "#ffd0e0")), scale=1.3)
    yield billows(730, 26, "#fff0f5", "#ffc9dc") + hill((752, 742, 760, 740, 750), "#ffc4d8", "#f792b8")
    yield castle(PLASTER, ROSE).at(548, 772, 0.9) + rose_arch().at(384, 806, 0.66)
    yield heart_tree(RED).at(200, 796, 1.3)
    yield row(heart_tree(VIOLET), (290, 770, 0.55), (90, 790, 1), (690, 800, 1.1))
    yield row(bush(bloom=RED.mid), (256, 816, 0.7), (500, 812, 0.6), (600, 816, 0.7))
    yield hill((846, 834, 832, 836, 848), "#ffb8d2", "#e05a94", 190) + grain(themes.VALENTINE)
    yield clearing("#ffe6ef")
    yield row(flowers(RED.mid, WHITE), (282, 876, 0.7), (500, 1008, 0.75)) + standing(gift(), 44).at(488, 880)


def valentine_veil():
    """Faint hearts that lie over the Valentine background."""
    places = ((190, 140, 0.7), (560, 210, 0.9), (330, 330, 0.5), (600, 440, 0.6), (200, 480, 0.8),
              (60, 300, 1),
              (720, 90, 0.8))
    return "".join(at(x, y, path(HEART_OUTLINE, WHITE, opacity=0.18), scale=size, rotate=x % 40 - 20)
                   for x, y, size in places)


def boss_arena():
    yield sky("#1c1445", "#43246e", "#9a3570", "#f7804f") + stars(40, 360) + haze(HAUNTED, 0.3)
    yield from mountains([(60, 200), (230, 170), (540, 180), (710, 210)], 760, "#4f2466", "#c4555f")
    yield glow(384, 700, 200, LAVA.mid, 0.45) + castle(HAUNTED, RED).at(384, 770, 0.95)
    yield patterned(f"M-10 860V752{'h30v18h22v-18' * 16}V860Z", HAUNTED,
                    line("M0 792H768M0 816H768"
                         + "".join(f"M{x} 792v24m26 0v24" for x in range(0, WIDTH, 52)),
                         HAUNTED.dark, 2, opacity=0.6))
    for x, cloth in ((200, BLUE), (568, RED)):
        yield at(x, 640, stalk("M0-14V130M-36 0H36", BARK, 4), solid("M-30 0H30V92L0 74-30 92Z", cloth),
                 at(0, 38, crown(), scale=0.42))
    yield rect(0, 836, WIDTH, 188, linear("#c98f6a", "#6f4048")) + line(f"M0 836H{WIDTH}", HAUNTED.dark, 4)
    yield grain(themes.BEACH) + clearing("#f0c090", 0.35) + row(torch(), (280, 860, 1), (488, 860, 1))


EVENT_SCENES = {"vip": Scene(palace), "halloween": Scene(halloween), "xmas": Scene(christmas),
                "valentine": Scene(valentine)}
BOSS_SCENE = Scene(boss_arena, lambda rig: fireflies(rig, LOW_AIR, "#ff8a2a", 8))
