"""Trees, flowers and other things that grow."""

from art.kit import (GOLD, HEART_OUTLINE, ORANGE, RED, WHITE, at, circle, ellipse, glassy, glow, line,
                     mirrored, path, polar, star)

from .base import (BARK, CLAY, COCOA, EDGE, FIR, JUNGLE, LAMPLIGHT, LEAF, PLASTER, ROSE, SNOW, block, gleam,
                   orb, patterned, prop, puffs, shades_of, solid, stalk)

_TRUNK = "M-15 0Q-6-14-8-62H8Q6-14 15 0Q0 5-15 0Z"


@prop(128, 158)
def tree(leaves=LEAF, fruit=None):
    crown = [(-33, -74, 28), (33, -74, 28), (0, -70, 28), (-27, -106, 27), (28, -105, 27), (0, -120, 34)]
    yield solid(_TRUNK, BARK) + puffs(crown, leaves) + gleam(-12, -137, 13, 6)
    if fruit:
        for x, y in ((-38, -80), (-4, -66), (34, -78), (16, -112), (-22, -106)):
            yield orb(x, y, 6, shades_of(fruit))


@prop(112, 168)
def pine(needles=FIR, snowy=False, festive=False):
    yield block(-8, -24, 16, 25, BARK)
    for base, half, rise in ((-20, 53, 72), (-56, 42, 62), (-92, 30, 54)):
        tier = (f"M{-half} 0Q{-half * 0.4} {-rise * 0.45} 0 {-rise}Q{half * 0.4} {-rise * 0.45} "
                f"{half} 0Q0 14 {-half} 0Z")
        snow = path(f"M-60 20V-8{'q7.5 9 15 0' * 8}V20Z", SNOW.light) if snowy else ""
        yield at(0, base, patterned(tier, needles, snow))
    if festive:
        yield line("M-36-42Q0-24 30-52M-26-78Q0-62 22-86", GOLD.light, 3)
        baubles = ((-26, -34), (4, -32), (32, -38), (-14, -70), (16, -72), (-4, -108))
        for (x, y), colour in zip(baubles, ("#f23a55", "#ffb300", "#3fa9ff") * 2):
            yield orb(x, y, 6, shades_of(colour))
        yield glow(0, -148, 20, LAMPLIGHT) + at(0, -149, star(), scale=0.32)


def _frond(leaves):
    return solid("M0 0Q28-36 72-4L58-6 56-12 46-3 42-11 32-1 27-8Z", leaves)


@prop(170, 182, 0.45)
def palm(leaves=LEAF):
    rings = line("".join(f"M-30 {-y}q25 8 50 0" for y in range(18, 124, 15)), BARK.dark, 1.6, opacity=0.5)
    yield patterned("M-22 0Q-24-70-5-124L7-122Q-7-66 0 0Q-11 5-22 0Z", shades_of("#c98f52"), rings)
    yield at(2, -124, mirrored(*(at(0, 0, _frond(leaves), rotate=turn, scale=size)
                                 for turn, size in ((42, 0.85), (-46, 0.78), (2, 1.08)))))
    yield orb(-7, -116, 8, COCOA) + orb(9, -114, 8, COCOA)


@prop(92, 124)
def cactus():
    green = shades_of("#4dba62")
    yield stalk("M0-42H-20Q-32-42-32-56V-76M0-56H20Q32-56 32-70V-90", green, 17)
    yield solid("M-15 0V-96A15 15 0 0 1 15-96V0Q0 5-15 0Z", green)
    yield line("M-5-8V-98M6-8V-98", green.dark, 1.5, opacity=0.45) + _blossom(4, -111, 9, ROSE.mid)


@prop(88, 54, 1)
def bush(leaves=LEAF, bloom=None):
    yield puffs([(0, -28, 23), (-24, -17, 17), (24, -17, 17), (0, -14, 15)], leaves)
    if bloom:
        yield from (_blossom(x, y, 7, bloom) for x, y in ((-24, -20), (0, -36), (22, -18), (-2, -13)))


def _blossom(x, y, radius, colour):
    petals = (circle(*polar(radius * 0.6, turn), radius * 0.48, colour) for turn in range(0, 360, 72))
    return at(x, y, *petals, circle(0, 0, radius * 0.32, "#ffd23e"))


@prop(58, 52)
def flowers(colour=WHITE, other="#ff7aa8"):
    yield line("M0 0V-38M-3 0Q-8-14-17-22M3 0Q9-12 18-20", LEAF.dark, 2.6)
    yield mirrored(path("M0 1Q8-14 22-7Q14 4 0 1Z", LEAF.mid))
    yield _blossom(-17, -24, 10, other) + _blossom(18, -22, 9, other) + _blossom(0, -39, 11, colour)


@prop(104, 72)
def fern(leaves=JUNGLE):
    blade = solid("M0 0Q-20-36 0-68Q20-36 0 0Z", leaves) + line("M0-4V-54", leaves.light, 1.6)
    for turn, size in ((-66, 0.78), (66, 0.78), (-33, 0.92), (33, 0.92), (0, 1)):
        yield at(0, 0, blade, rotate=turn, scale=size)


@prop(60, 58)
def toadstool(cap=RED):
    yield solid("M-10 0Q-7-14-8-26H8Q7-14 10 0Q0 4-10 0Z", PLASTER)
    yield path("M-27-26C-28-64 28-64 27-26Q0-17-27-26Z", glassy(cap), cap.dark, EDGE * 0.7)
    yield from (ellipse(x, y, size, size * 0.8, WHITE, opacity=0.9)
                for x, y, size in ((-14, -35, 5), (2, -46, 5.5), (16, -33, 4.4), (1, -30, 2.6)))


@prop(136, 156, 0.6)
def bare_tree(wood):
    yield stalk("M-2-60Q-20-84-44-86Q-62-90-56-106M0-76Q24-84 38-104Q46-120 60-114M0-70Q-6-112 8-130"
                "Q14-146 0-148M-26-82Q-34-104-24-118M30-94Q48-88 56-76", wood, 7)
    yield solid("M-22 0Q-6-20-10-76Q0-86 9-76Q6-20 24 0Q0 5-22 0Z", wood) + ellipse(0, -44, 4, 8, wood.dark)


@prop(76, 66, 1)
def pumpkin(carved=True):
    yield stalk("M0-48Q0-58 7-60", LEAF, 5)
    for x, half in ((-16, 20), (16, 20), (0, 17)):
        yield ellipse(x, -25, half, 26, glassy(ORANGE), ORANGE.dark, 2)
    if carved:
        yield mirrored(path("M7-28 15-39 21-27Z", "#fff7a8", "#a33c06", 1.5))
        yield path("M-19-19-9-16-6-20 0-15 6-20 9-16 19-19Q0 4-19-19Z", "#fff7a8", "#a33c06", 1.5)


@prop(112, 146, 0.65)
def heart_tree(leaves=ROSE):
    yield solid(_TRUNK, BARK)
    yield at(0, -94, path(HEART_OUTLINE, glassy(leaves), leaves.dark, 2), gleam(-24, -22, 12, 6), scale=1.18)
    yield from (_blossom(x, y, 6, WHITE) for x, y in ((-30, -100), (26, -116), (4, -72), (20, -92)))


@prop(60, 124)
def topiary(pot=CLAY):
    yield line("M0-20V-90", BARK.mid, 5) + solid("M-15 0-20-26H20L15 0Z", pot) + block(-23, -32, 46, 9, pot)
    yield orb(0, -62, 24, LEAF) + orb(0, -104, 17, LEAF)
