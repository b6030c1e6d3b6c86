"""Rocks, waters, mountains and weather."""

from art.kit import WHITE, Shades, at, circle, ellipse, glow, lighten, line, linear, path, radial, sparkle

from .base import (BASALT, BLOSSOM, CLAY, EDGE, LAVA, LEAF, PLASTER, SNOW, STONE, WATER, gleam, patterned,
                   prop, puffs, solid)

CLOUD = Shades("#ffffff", "#eef5ff", "#c3d9f7")
PINK_CLOUD = Shades("#ffffff", "#ffe3f1", "#f5b8dc")


@prop(84, 52, 1)
def rock(stone=STONE, cap=None):
    top = "M-40-60H30V-30Q16-22 8-30Q-2-20-12-29Q-24-20-40-26Z"
    cover = path(top, cap) if cap else gleam(-14, -36, 10, 4)
    yield patterned("M-38-2Q-40-24-26-40Q-8-54 10-44Q26-32 26-2Q-6 5-38-2Z", stone, cover)
    yield solid("M12 0Q12-20 26-21Q40-18 39 0Q26 4 12 0Z", stone)


@prop(104, 116)
def crystals(gem):
    shard = (path("M-11 0-16-80 0-108 16-80 11 0Z", linear(gem.light, gem.mid), gem.dark, EDGE)
             + path("M0-107 15-80 10-1H1L3-78Z", gem.dark, opacity=0.3)
             + line("M-9-76-7-40", WHITE, 3, opacity=0.7))
    yield glow(0, -52, 52, gem.mid, 0.5)
    for x, turn, size in ((-14, -24, 0.68), (14, 22, 0.76), (0, 0, 1), (-20, -52, 0.34), (18, 48, 0.38)):
        yield at(x, -2, shard, rotate=turn, scale=size)
    yield sparkle(20, -88, 8)


@prop(244, 132, 0)
def pond(water=WATER, bank="#f5e2ab", lilies=False):
    shore = ("M-110-4C-112-42-56-58-8-52C30-48 34-34 66-32C122-28 122 28 66 44C30 56-4 52-24 40"
             "C-52 26-108 36-110-4Z")
    ripples = line("M-66-14q12 7 24 0M16 22q12 7 24 0M14-20q10 6 20 0", water.light, 3.4)
    yield at(0, -64, path(shore, bank, bank, 20), path(shore, water.dark),
             at(0, 3, path(shore, radial((0, lighten(water.mid, 0.3)), (1, water.mid))), scale=(0.985, 0.93)),
             ripples)
    if lilies:
        pad = path("M0 0 15-5A17 10 0 1 0 16 3Z", LEAF.light, LEAF.dark, 1.6)
        yield at(-44, -52, pad) + at(72, -60, pad) + at(-14, -94, pad, scale=0.8)
        yield at(-46, -54,
                 path("M0 0Q-14-2-12-13L-5-9 0-17 5-9 12-13Q14-2 0 0Z", BLOSSOM.light, BLOSSOM.dark, 1.5))


@prop(250, 184, 1)
def volcano():
    flow = ("M-34-150Q0-138 34-150L42-122Q34-112 28-124Q26-70 16-72Q8-74 10-112Q2-98-6-116Q-14-44-26-50"
            "Q-32-56-22-118Q-34-100-42-118Z")
    gullies = line("M-50-80-76-16M48-88 72-20M8-48 12-8M-44-34-50-6", BASALT.dark, 3, opacity=0.4)
    yield glow(0, -146, 38, LAVA.mid, 0.7)
    yield patterned("M-120-4Q-60-60-34-150H34Q60-60 120-4Q0 16-120-4Z", BASALT, gullies,
                    path(flow, linear(*LAVA)))
    yield ellipse(0, -150, 34, 9, radial("#fffbd0", LAVA.light, LAVA.mid), BASALT.dark, EDGE)


@prop(200, 136, 1)
def mesa(stone=CLAY):
    strata = line("M-100-92q100 10 200 0M-100-62q100 12 200 0M-100-32q100 12 200 0", stone.dark, 7,
                  opacity=0.18)
    yield patterned("M-96-2Q-72-26-68-116Q-66-130-50-130H0Q14-130 16-114L20-70 34-72 38-96Q52-104 64-96"
                    "Q68-30 96-2Q0 12-96-2Z", stone, strata)


@prop(230, 176, 0.95)
def peak(stone=STONE):
    cap = path("M-70-96-46-104-32-88-14-108 2-86 20-106 44-92V-190H-70Z", SNOW.light)
    yield patterned("M10-2 56-108Q62-118 68-108L112-2Q60 8 10-2Z", stone,
                    path("M30-70 52-80 62-66 72-80 100-66V-130H30Z", SNOW.light))
    yield patterned("M-112-2-24-166Q-16-178-8-166L76-2Q-20 12-112-2Z", stone, cap,
                    path("M-16-176 0-110-12-70 16 10H90Z", stone.dark, opacity=0.22))


@prop(120, 56, 0)
def crater(soil, pool=None):
    yield ellipse(0, -26, 57, 26, linear(soil.light, soil.mid), soil.dark, 1.6)
    yield ellipse(0, -29, 43, 16, radial(*pool) if pool else linear(soil.dark, soil.mid), soil.dark, 1.6)


@prop(170, 84, 0)
def cloud(vapour=CLOUD):
    outline = ("M-58-3A23 23 0 0 1-56-49A36 36 0 0 1 10-62A27 27 0 0 1 54-46A22 22 0 0 1 62-3Z")
    yield path(outline, linear((0.35, vapour.light), (0.8, vapour.mid), (1, vapour.dark)))
    yield line("M-34-30q10-12 24-6M14-34q12-8 22 2", vapour.dark, 2.4, opacity=0.45)


@prop(250, 134, 0)
def rainbow():
    for index, colour in enumerate(("#ff7a8a", "#ffb45c", "#ffe96b", "#86e07a", "#6cc4ff", "#b48cf5")):
        radius = 100 - 9 * index
        yield line(f"M{-radius}-26a{radius} {radius} 0 0 1 {2 * radius} 0", colour, 9.6)
    yield cloud().at(-76, 0, 0.56) + cloud().at(76, 0, 0.56, flip=True)


@prop(190, 124, 0)
def floating_isle(turf=LEAF, stone=Shades("#d2b3c4", "#97789f", "#624c7c")):
    """Its lawn is 100 above the origin."""
    yield patterned("M-88-98Q-80-60-56-50L-44-26-28-36Q-12 0 0-2Q14-6 26-40L42-28 56-56Q82-66 88-98Z", stone,
                    line("M-44-80-36-46M4-76 0-24M48-80 40-50", stone.dark, 3, opacity=0.35))
    yield solid("M-92-100C-84-128 84-128 92-100Q92-82 74-86Q62-70 44-80Q26-66 6-78Q-14-64-32-78Q-52-68-66-84"
                "Q-92-78-92-100Z", turf)


@prop(230, 96, 0)
def islet():
    """A sandbank in the sea; things stand on it 44 above the origin."""
    yield ellipse(0, -46, 113, 45, "#b8fff2", opacity=0.4) + ellipse(0, -46, 100, 37, WHITE, opacity=0.85)
    yield path("M-92-46C-86-92 84-92 92-46C80-6-80-6-92-46Z", linear("#fff3c4", "#f2cd80"), "#d9a95a", 2)


@prop(96, 118)
def spires(stone):
    for x, size in ((-26, 0.6), (24, 0.74), (0, 1)):
        yield at(x, 0, solid("M-20 0Q-12-50-5-108Q0-118 5-108Q12-50 20 0Q0 6-20 0Z", stone),
                 line("M-11-40q11 5 22 0M-7-72q7 4 14 0", stone.dark, 2, opacity=0.4), scale=size)


@prop(92, 72, 1)
def nest(shell=PLASTER, spots="#ff9a5c"):
    egg = solid("M0-52C16-52 24-14 14-4H-14C-24-14-16-52 0-52Z", shell) + "".join(
        circle(x, y, size, spots) for x, y, size in ((-5, -38, 4), (8, -26, 5), (-8, -18, 3.4)))
    yield at(-18, -8, egg, rotate=-16, scale=0.85) + at(12, -10, egg, rotate=8, scale=1.1)
    yield puffs([(x, -9, 10) for x in (-33, 33, -17, 17, 0)], Shades("#e3b872", "#b98340", "#7d4a24"))
