"""Toys, sweets, boats and whatever else lies about."""

from art.kit import (BLUE, GOLD, INK, ORANGE, RED, WHITE, at, circle, clipped, ellipse, glassy, glow, line,
                     mirrored, path, polar, polygon, rect, star_points)

from .base import (BARK, COCOA, LAVA, MINT, PLASTER, ROSE, SANDSTONE, SNOW, STONE, VIOLET, WATER, arch, block,
                   gleam, orb, patterned, pennant, prop, puffs, shades_of, solid, stalk)
from .buildings import FAIR_COLOURS

IRON = shades_of("#4a3f6b")


def _sprinkles(*spots):
    return "".join(at(x, y, line("M-3 0h6", FAIR_COLOURS[index % 6], 3.2), rotate=index * 67)
                   for index, (x, y) in enumerate(spots))


@prop(104, 128, 0.75)
def snowman(scarf=RED):
    yield mirrored(line("M24-50 46-68M39-62 49-60", BARK.mid, 3.4)) + orb(0, -29, 31, SNOW)
    yield orb(0, -76, 23, SNOW)
    yield stalk("M-17-58Q0-50 17-58M11-55 15-38", scarf, 6) + block(-14, -124, 28, 28, IRON)
    yield rect(-13, -105, 26, 6, scarf.mid) + block(-23, -99, 46, 6, IRON)
    yield mirrored(circle(8, -81, 2.6, INK))
    yield path("M0-78 17-73 0-71Z", ORANGE.mid) + circle(-2, -36, 3, INK) + circle(-2, -22, 3, INK)


@prop(104, 186)
def rocket():
    yield mirrored(solid("M20-70Q52-50 48 0Q36-24 18-26Z", RED)) + solid("M-16-26-20-12H20L16-26Z", IRON)
    yield patterned("M-22-24Q-52-116 0-182Q52-116 22-24Z", SNOW,
                    path("M-40-136Q0-124 40-136V-190H-40Z", RED.mid),
                    rect(-40, -46, 80, 9, RED.mid))
    yield orb(0, -96, 18, GOLD) + orb(0, -96, 12, WATER) + stalk("M0-56V-8", RED, 3)


@prop(124, 72, 0)
def saucer():
    yield path("M-26-38C-26-80 26-80 26-38Z", "#b3f3ff", WHITE, 2, opacity=0.8)
    yield orb(0, -46, 12, shades_of("#7fe05a"))
    yield mirrored(circle(4.5, -49, 2, INK)) + ellipse(0, -14, 26, 10, MINT.mid)
    yield ellipse(0, -26, 58, 16, glassy(VIOLET), VIOLET.dark, 2.4)
    yield from (circle(x, y, 4, GOLD.light) for x, y in ((-40, -26), (-15, -20), (15, -20), (40, -26)))


@prop(150, 90, 0)
def planet(shades=ORANGE):
    bands = line("M-44-14q44 14 88 0M-44 14q44 14 88 0", shades.light, 7, opacity=0.45)
    yield at(0, -45, ellipse(0, 0, 70, 15, None, "#ffe9b8", 7), orb(0, 0, 41, shades),
             clipped(circle(0, 0, 40, WHITE), bands), line("M-70 0A70 15 0 0 0 70 0", "#ffe9b8", 7),
             rotate=-16)


@prop(84, 100)
def dish():
    yield solid("M-20 0-6-48H6L20 0Z", STONE)
    yield at(0, -60, line("M0 0V-28", STONE.light, 3), orb(0, -30, 5, RED), solid("M-38-8Q0 40 38-8Z", SNOW),
             ellipse(0, -8, 38, 8, STONE.mid, SNOW.dark, 2), line("M0-8V-26", STONE.light, 3), rotate=28)


@prop(88, 156, 0.5)
def lollipop(sugar=ROSE):
    swirl = "M0 0a5 5 0 0 1 10 0a11 11 0 0 1-22 0a17 17 0 0 1 34 0a23 23 0 0 1-46 0a29 29 0 0 1 58 0"
    yield stalk("M0-2V-80", PLASTER, 6) + orb(0, -112, 41, sugar) + at(-2, -110, line(swirl, WHITE, 5.5))
    yield gleam(-18, -136, 12, 5)


@prop(68, 124, 0.6)
def candy_cane(stripe=RED):
    crook = "M-14-6V-92A20 20 0 0 1 26-92"
    yield line(crook, stripe.dark, 16) + line(crook, WHITE, 12.5)
    yield line(crook, stripe.mid, 12.5, stroke_dasharray="11 11", style="stroke-linecap:butt")


@prop(124, 144)
def cupcake(icing=ROSE, case=MINT):
    yield patterned("M-38 0-50-54H50L38 0Q0 8-38 0Z", case,
                    line("".join(f"M{x * 0.76} 6L{x}-54" for x in range(-36, 37, 18)), case.dark, 2,
                         opacity=0.5))
    yield puffs([(0, -102, 22), (-22, -84, 21), (22, -84, 21), (-41, -62, 18), (41, -62, 18), (-14, -62, 20),
                 (14, -62, 20)], icing)
    yield _sprinkles((-40, -62), (-20, -88), (2, -104), (24, -84), (42, -62), (10, -60), (-14, -62))
    yield orb(0, -130, 11, RED)


@prop(52, 46, 1)
def gumdrop(sugar):
    yield path("M-22-2C-24-56 24-56 22-2Q0 6-22-2Z", glassy(sugar), sugar.dark, 2)
    yield from (circle(x, y, 1.6, WHITE)
                for x, y in ((-10, -26), (2, -34), (10, -20), (-4, -14), (14, -8), (-14, -8)))


@prop(116, 70, 1)
def doughnut(icing=ROSE):
    yield ellipse(0, -31, 55, 33, glassy(SANDSTONE), SANDSTONE.dark, 2.4)
    yield path("M-52-38C-48-76 48-76 52-38Q50-18 36-22Q26-6 10-16Q-4-4-18-16Q-34-10-38-22Q-54-22-52-38Z",
               glassy(icing))
    yield ellipse(0, -41, 16, 8, COCOA.mid)
    yield _sprinkles((-36, -40), (-20, -54), (20, -55), (36, -38), (16, -25), (-18, -26))


@prop(140, 136)
def parasol(cloth=RED):
    yield path("M-30-18H52L64 2H-22Z", WATER.mid, WHITE, 2.4) + line("M-6-17 3 1M28-17 39 1", WHITE, 5)
    canopy = patterned(f"M-60 0C-54-54 54-54 60 0{'q-12-9-24 0' * 5}Z", PLASTER,
                       mirrored(path("M0-42Q30-32 36 2H70V-42Z", cloth.mid),
                                path("M0-42Q10-26 12 2H0Z", cloth.mid)))
    yield line("M-14-8 2-100", BARK.light, 4.5) + at(1, -88, canopy, rotate=10)


@prop(52, 44, 0)
def starfish(skin=ORANGE):
    arms = star_points(5, 20, 9)
    yield at(0, -20, polygon(arms, skin.dark, skin.dark, 8), polygon(arms, skin.mid, skin.mid, 4.5),
             *(circle(*polar(11, turn), 1.8, WHITE) for turn in range(0, 360, 72)), scale=(1, 0.85),
             rotate=12)


@prop(48, 40, 1)
def seashell():
    yield solid("M-8 0-21-18C-22-44 22-44 21-18L8 0Z", shades_of("#ffb8c8"))
    yield line("M0-3V-34M-3-3-12-29M3-3 12-29", ROSE.mid, 1.6)


@prop(52, 50, 1)
def beach_ball():
    yield orb(0, -23, 23, SNOW) + path("M-4-45C-30-38-26-10-12-4Q-18-26-4-45Z", RED.mid)
    yield path("M-4-45Q-6-20 2-1Q16-2 19-12Q12-34-4-45Z", BLUE.mid) + gleam(4, -36, 7, 3, 30)


@prop(124, 112, 1)
def sandcastle():
    turret = solid("M-19 0-15-44V-56h8v6h4v-6h6v6h4v-6h8V-44L19 0Z", SANDSTONE)
    yield pennant(0, -86, RED.mid) + at(0, -20, turret, scale=1.2) + block(-40, -34, 80, 35, SANDSTONE)
    yield at(-40, 1, turret) + at(40, 1, turret) + arch(0, 1, 18, 24, SANDSTONE.dark)


def _skull():
    return (circle(0, 0, 10, WHITE) + rect(-5.5, 5, 11, 9, WHITE, radius=2)
            + mirrored(circle(4.2, 0, 2.8, INK))
            + line("M-15 13 15 24M15 13-15 24", WHITE, 3.4))


@prop(230, 224, 0)
def galleon():
    yield ellipse(0, -9, 96, 9, WHITE, opacity=0.6)
    yield line("M-34-60V-200M40-60V-172M80-62 112-84", BARK.dark, 5)
    yield line("M40-168 110-83M-34-196-96-92", BARK.dark, 1.2) + pennant(-34, -198, RED.mid)
    yield pennant(40, -170, INK)
    yield solid("M-72-186H4Q18-140 4-88Q-34-98-72-88Q-58-140-72-186Z", IRON)
    yield at(-27, -150, _skull(), scale=1.5)
    yield patterned("M14-158H68Q80-122 68-84Q40-92 14-84Q24-122 14-158Z", PLASTER,
                    line("M0-140H90M0-108H90", RED.mid, 13))
    yield patterned("M-102-92H-58V-68H56L92-76Q86-30 58-10H-68Q-96-36-102-92Z", BARK,
                    line("M-110-58H100", GOLD.mid, 5), line("M-110-28H100", BARK.dark, 1.6))
    yield from (circle(x, -42, 6, INK, GOLD.mid, 2.4) for x in (-52, -20, 12, 44))
    yield line(f"M-84-10{'q10-9 20 0' * 8}", WHITE, 5)


@prop(96, 106, 0)
def sailboat(sail=RED):
    yield solid("M2-100Q36-66 38-32H2Z", PLASTER) + solid("M-4-88-34-32H-4Z", sail)
    yield line("M0-24V-102", BARK.dark, 3)
    yield solid("M-42-26H44Q36-6 22-5H-24Q-38-8-42-26Z", BARK) + line(f"M-40-5{'q8-7 16 0' * 5}", WHITE, 4)


@prop(54, 62, 1)
def barrel():
    yield patterned("M-19-1Q-30-28-19-54H19Q30-28 19-1Q0 5-19-1Z", BARK,
                    line("M-8 4V-54M8 4V-54", BARK.dark, 1.4),
                    line("M-30-16q30 8 60 0M-30-42q30 8 60 0", STONE.mid, 5))
    yield ellipse(0, -54, 19, 5.5, BARK.light, BARK.dark, 2)


@prop(70, 124, 0.5)
def pirate_flag():
    yield stalk("M-26-2V-118", BARK, 3) + solid("M-24-116Q-8-122 6-114T32-114V-70Q18-62 6-70T-24-72Z", IRON)
    yield at(4, -99, _skull(), scale=0.95)


@prop(124, 84, 0)
def whale():
    yield at(-18, -58, mirrored(line("M0 0Q1-22 13-16", WHITE, 3.6)))
    yield solid("M-54-8C-58-66 14-68 26-24Q38-22 38-38L28-50 42-46 56-52 50-36Q50-12 36-8Z",
                shades_of("#5a78e0"))
    yield circle(-32, -28, 3.2, INK) + line("M-48-20q8 8 18 3", INK, 2)
    yield line(f"M-58-7{'q9-8 18 0' * 6}", WHITE, 4.5)


@prop(92, 150, 0.4)
def balloon_bunch():
    spots = ((-22, -100), (22, -104), (0, -124), (0, -86))
    yield line("".join(f"M0-4L{x} {y}" for x, y in spots), WHITE, 1.5) + block(-7, -10, 14, 11, GOLD)
    for (x, y), colour in zip(spots, FAIR_COLOURS):
        yield ellipse(x, y, 20, 23, glassy(shades_of(colour))) + gleam(x - 7, y - 11, 6, 3.4)


@prop(116, 168, 0)
def air_balloon(cloth=RED, emblem=""):
    envelope = "M-15-40C-28-62-55-80-55-112C-55-182 55-182 55-112C55-80 28-62 15-40Z"
    gores = mirrored(path("M0-166C44-160 42-90 10-40H4C18-90 22-150 0-166Z", PLASTER.light))
    yield line("M-13-40-10-20M13-40 10-20", BARK.dark, 1.8) + block(-14, -22, 28, 20, shades_of("#d99a52"))
    yield patterned(envelope, cloth, gores, gleam(-28, -140, 16, 7, -45)) + block(-17, -44, 34, 7, GOLD)
    yield at(0, -110, emblem, scale=0.55)


@prop(104, 92, 1)
def cauldron():
    brew = shades_of("#8cf03c")
    yield path("M-30 0-24-22-12-8 0-26 12-8 24-22 30 0Z", LAVA.mid, LAVA.light, 2)
    yield glow(0, -58, 34, brew.mid, 0.6)
    yield mirrored(stalk("M26-16 32-3", IRON, 5))
    yield path("M-34-58C-64 4 64 4 34-58Z", glassy(IRON), IRON.dark, 2.4)
    yield ellipse(0, -58, 38, 10, brew.mid, IRON.mid, 6)
    yield orb(-12, -63, 7, brew) + orb(12, -66, 5, brew) + orb(2, -82, 4, brew)


@prop(60, 70, 1)
def gravestone():
    yield solid("M-21-4V-46A21 21 0 0 1 21-46V-4Z", STONE) + block(-27, -8, 54, 9, STONE)
    yield line("M0-52V-24M-9-43H9", STONE.dark, 4)
