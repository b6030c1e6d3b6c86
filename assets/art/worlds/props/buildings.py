"""Houses, monuments and fairground rides."""

from art.kit import (BERRY, BLUE, GOLD, INK, PURPLE, RED, WHITE, at, circle, ellipse, glow, heart, line,
                     mirrored, path, polar, rect)

from .base import (BARK, CLAY, LAMPLIGHT, LAVA, LEAF, PLASTER, ROSE, SANDSTONE, SNOW, STONE, WATER, Shades,
                   arch, block, gleam, orb, patterned, pennant, prop, puffs, shades_of, solid, stalk)

MOSSY = Shades("#e0dfae", "#a9b183", "#65744f")
FAIR_COLOURS = ("#f7506a", "#ffc531", "#3fa9ff", "#5fd06a", "#b06cf5", "#ff8c3a")


def _window(x, y, size=20):
    return (arch(x, y, size, size * 1.25, LAMPLIGHT, BARK.mid)
            + line(f"M{x} {y}v{-size * 1.2}M{x - size / 2} {y - size / 2}h{size}", BARK.mid, 1.8))


@prop(184, 156, 0.95)
def cottage(roof=RED, wall=PLASTER, snowy=False):
    tiles = line("".join(f"M-96 {y}" + "q8 11 16 0" * 12 for y in (-116, -100, -84)), roof.dark, 1.6,
                 opacity=0.45)
    snow = path(f"M-96-150V-100{'q12 18 24 0' * 8}V-150Z", SNOW.light) if snowy else ""
    yield block(34, -152, 20, 40, CLAY) + block(-68, -76, 136, 77, wall)
    yield rect(-67, -68, 134, 10, INK, opacity=0.12)
    yield patterned("M-88-68Q-70-96-58-134H58Q70-96 88-68Q0-60-88-68Z", roof, tiles, snow)
    yield arch(0, 0, 32, 50, BARK.mid, BARK.dark) + circle(8, -22, 2.4, GOLD.light)
    yield _window(-42, -24) + _window(42, -24) + orb(0, -96, 11, shades_of(LAMPLIGHT))


MILL_HUB = 128


def mill_sails():
    """Centred on their hub."""
    sail = (rect(2, -80, 24, 58, PLASTER.light, BARK.mid, 2, 2)
            + line("M14-80v58M2-66h24M2-51h24M2-36h24", BARK.light, 1.4) + line("M0 0V-82", BARK.dark, 4))
    return "".join(at(0, 0, sail, rotate=turn) for turn in (40, 130, 220, 310)) + orb(0, 0, 8, RED)


@prop(170, 214, 0.65)
def windmill(sails=True):
    yield solid("M-42 0-28-118H28L42 0Q0 8-42 0Z", PLASTER)
    yield solid("M-36-114Q-30-152 0-160Q30-152 36-114Z", RED)
    yield arch(0, 3, 26, 40, BARK.mid, BARK.dark) + _window(0, -60, 16)
    if sails:
        yield at(0, -MILL_HUB, mill_sails())


@prop(176, 102, 1)
def igloo():
    joints = line("M-90-28q90 16 180 0M-90-54q90 16 180 0M-90-78q90 14 180 0M-54-22V0M-16-20V4"
                  "M60-24V0M-36-48v26M4-46v26M46-48v24M-18-71v24M26-72v24M0-96v24", SNOW.dark, 1.8)
    yield patterned("M-84-2C-84-130 84-130 84-2Q0 12-84-2Z", SNOW, joints)
    yield arch(24, 5, 62, 58, SNOW.light, SNOW.dark) + arch(24, 5, 38, 43, "#3f6cb5")
    yield glow(24, -10, 17, LAMPLIGHT)


@prop(240, 154, 1)
def pyramid():
    courses = line("".join(f"M-120 {y - 6}L24 {y + 6}L120 {y - 12}" for y in range(-20, -130, -20)),
                   SANDSTONE.dark, 1.6, opacity=0.5)
    yield patterned("M-116-6 0-150 116-12 30 5Z", SANDSTONE, courses,
                    path("M0-150 30 6 120-10Z", SANDSTONE.dark, opacity=0.35))
    yield solid("M0-151-24-120 6-116 26-120Z", GOLD) + path("M-42-1-38-34-18-32-14 2Z", BARK.dark)


@prop(164, 222)
def pagoda(roof=BERRY):
    yield block(-58, -10, 116, 12, STONE) + line("M0-190V-210", GOLD.dark, 4) + orb(0, -212, 6, GOLD)
    for floor, size in ((-10, 1), (-74, 0.82), (-128, 0.64)):
        walls = block(-42, -52, 84, 52, PLASTER) + mirrored(block(34, -52, 8, 52, RED, 1))
        eaves = solid("M-78-58Q-44-58-26-82L0-98 26-82Q44-58 78-58Q70-42 50-42H-50Q-70-42-78-58Z", roof)
        yield at(0, floor, walls, _window(0, -2, 24), eaves, mirrored(orb(70, -38, 5, GOLD)), scale=size)


@prop(170, 76, 0)
def bridge(paint=RED):
    yield solid("M-80-2Q0-64 80-2H54Q0-36-54-2Z", BARK) + stalk("M-74-32Q0-92 74-32", paint, 4)
    for x, y in ((-74, -6), (-38, -27), (0, -34), (38, -27), (74, -6)):
        yield stalk(f"M{x} {y}v-30", paint, 4) + orb(x, y - 33, 4.5, GOLD)


@prop(250, 180, 1)
def temple():
    for level, half in enumerate((120, 96, 72)):
        top = -36 * (level + 1)
        yield block(-half, top, 2 * half, 38, MOSSY)
        yield rect(-half, top + 9, 2 * half, 4, MOSSY.dark, opacity=0.3)
        yield mirrored(*(rect(x, top + 19, 10, 10, MOSSY.dark, opacity=0.45)
                         for x in range(42, half - 12, 22)))
    yield block(-40, -160, 80, 53, MOSSY) + block(-50, -174, 100, 18, MOSSY)
    yield arch(0, -108, 30, 40, "#34432f")
    steps = line("".join(f"M-40 {y}h80" for y in range(-98, 0, 11)), MOSSY.dark, 2, opacity=0.6)
    yield patterned("M-34 3-20-108H20L34 3Z", Shades("#f5f0c8", "#d2cf9e", MOSSY.dark), steps)
    yield orb(0, -165, 7, GOLD) + line("M-62-106q-6 18 0 34M86-70q8 20 0 40M-102-34q-4 12 0 24", LEAF.mid, 4)
    yield puffs([(-64, -109, 8), (-52, -110, 6), (84, -73, 9), (-104, -38, 9), (-92, -37, 6)], LEAF)


@prop(80, 112, 1)
def stone_head():
    yield block(-34, -96, 68, 97, MOSSY, 16) + block(-37, -104, 74, 22, MOSSY, 7)
    yield line("M-24-62q8 7 16 0M8-62q8 7 16 0M-14-22q14 10 28 0", MOSSY.dark, 3.4)
    yield solid("M-4-62H4L10-36H-10Z", MOSSY) + puffs([(-26, -101, 8), (-13, -103, 6), (28, -6, 8)], LEAF)


TORCH_FLAME = 72


@prop(44, 100)
def torch():
    yield glow(0, -74, 22, LAVA.light, 0.7) + block(-7, -52, 14, 53, MOSSY) + block(-13, -8, 26, 9, MOSSY)
    yield path("M0-96C4-82 14-80 12-68Q0-52-12-68C-13-78-4-82 0-96Z", LAVA.mid)
    yield path("M0-82Q12-64 0-60Q-12-64 0-82Z", LAVA.light)
    yield solid("M-17-63H17Q14-48 0-48Q-14-48-17-63Z", GOLD)


@prop(110, 218)
def lighthouse():
    stripes = path("M-50-26 50-44V-72L-50-54ZM-50-86 50-104V-130L-50-112Z", RED.mid)
    yield glow(0, -166, 50, LAMPLIGHT, 0.7)
    yield patterned("M-36 0-21-146H21L36 0Q0 8-36 0Z", PLASTER, stripes,
                    path("M14 9 9-146H40V9Z", INK, opacity=0.1))
    yield block(-16, -180, 32, 32, shades_of(LAMPLIGHT)) + block(-30, -152, 60, 10, BLUE)
    yield solid("M-25-178Q-16-200 0-204Q16-200 25-178Z", RED) + orb(0, -207, 4, GOLD)
    yield arch(0, 3, 20, 30, BLUE.mid, BLUE.dark)


@prop(204, 182, 0.95)
def tent(cloth=RED):
    wall_stripes = (rect(x, -80, 20, 90, cloth.mid) for x in range(-90, 90, 40))
    roof_stripes = (path(f"M0-160L{x} -58h32Z", cloth.mid) for x in range(-112, 110, 64))
    yield patterned("M-84 0-76-72H76L84 0Q0 10-84 0Z", PLASTER, *wall_stripes,
                    rect(-90, -72, 180, 18, INK, opacity=0.15))
    yield path("M-28 4Q-8-24 0-58Q8-24 28 4Z", "#5a2a5e", GOLD.mid, 3) + pennant(0, -156, GOLD.mid)
    yield patterned(f"M-96-74Q-30-104 0-158Q30-104 96-74{'q-12 20-24 0' * 8}Z", PLASTER, *roof_stripes)
    yield from (circle(x, -76, 3, GOLD.light, GOLD.dark, 1) for x in range(-84, 85, 24))


WHEEL_HUB = 128
WHEEL_RADIUS = 92


def wheel_rim():
    """Centred on its hub."""
    spokes = "".join("M0 0L{:.1f} {:.1f}".format(*polar(WHEEL_RADIUS, turn)) for turn in range(0, 360, 45))
    bulbs = (circle(*polar(WHEEL_RADIUS, turn), 3, GOLD.light) for turn in range(0, 360, 15))
    return (line(spokes, WHITE, 3) + circle(0, 0, 56, None, ROSE.light, 3.5)
            + circle(0, 0, WHEEL_RADIUS, None, ROSE.mid, 7) + "".join(bulbs) + orb(0, 0, 13, GOLD))


def gondola(index):
    """Hangs from the origin."""
    paint = shades_of(FAIR_COLOURS[index % 4])
    return (line("M-10 6V18M10 6V18", WHITE, 2) + solid("M-14 7Q0-8 14 7Z", paint)
            + solid("M-15 16H15Q15 30 0 30Q-15 30-15 16Z", paint))


@prop(220, 230, 0.7)
def ferris_wheel(wheel=True):
    yield stalk(f"M-48-4 0-{WHEEL_HUB} 48-4", PURPLE, 7) + block(-66, -9, 132, 11, PURPLE)
    if wheel:
        cars = (at(*polar(WHEEL_RADIUS, 45 * index + 22), gondola(index)) for index in range(8))
        yield at(0, -WHEEL_HUB, at(0, 0, wheel_rim(), rotate=22), *cars)


@prop(116, 124, 0.95)
def stall(cloth=BLUE):
    yield mirrored(line("M42-30V-90", BARK.mid, 5)) + block(-48, -40, 96, 41, shades_of("#e8a862"))
    yield from (orb(x, -48, 8, shades_of(colour)) for x, colour in zip((-27, -9, 9, 27), FAIR_COLOURS))
    yield block(-53, -43, 106, 8, PLASTER) + at(0, -17, heart(), scale=0.24)
    yield patterned(f"M-54-86-42-120H42L54-86{'q-9 16-18 0' * 6}Z", PLASTER,
                    *(path(f"M{x}-70v-16L{x * 0.78}-120h14L{x + 18}-86v16Z", cloth.mid)
                      for x in (-54, -18, 18)))


def _tower(x, height, width, wall, roof):
    half = width / 2
    eaves, rise = half + 7, width * 1.2
    spire = solid(f"M{-eaves} 0Q-6 {-rise / 2} 0 {-rise}Q6 {-rise / 2} {eaves} 0Q0 8 {-eaves} 0Z", roof)
    return at(x, 0, block(-half, -height, width, height + 1, wall), at(0, -height, spire),
              pennant(0, 2 - height - rise, GOLD.mid),
              arch(0, 36 - height, 12, 22, LAMPLIGHT, wall.dark))


@prop(210, 226, 1)
def castle(wall=PLASTER, roof=PURPLE):
    yield _tower(0, 146, 46, wall, roof) + _tower(-38, 112, 28, wall, roof) + _tower(38, 112, 28, wall, roof)
    yield solid(f"M-63 0V-76{'h14v9h14v-9' * 4}h14V0Z", wall)
    yield _tower(-76, 92, 38, wall, roof) + _tower(76, 92, 38, wall, roof)
    yield arch(0, 1, 42, 52, roof.mid, roof.dark) + arch(0, 1, 28, 43, LAMPLIGHT)
    yield mirrored(arch(39, -28, 10, 18, LAMPLIGHT, wall.dark))


@prop(150, 124, 1)
def fountain(stone=STONE):
    yield solid("M-70-28V-12C-60 10 60 10 70-12V-28Z", stone)
    yield ellipse(0, -28, 70, 19, stone.light, stone.dark, 2.4)
    yield ellipse(0, -28, 59, 13, WATER.mid) + block(-7, -72, 14, 46, stone)
    yield solid("M-32-76H32Q26-58 0-58Q-26-58-32-76Z", stone)
    yield mirrored(line("M0-78C2-136 46-122 50-34M0-78C4-112 22-106 24-80", WATER.light, 4.5),
                   ellipse(48, -30, 8, 3, WHITE))


@prop(150, 160, 0.9)
def rose_arch():
    yield stalk("M-54 0V-84A54 54 0 0 1 54-84V0", PLASTER, 9)
    spots = [(x, y - 84) for x, y in (polar(54, turn) for turn in range(-90, 91, 30))]
    spots += [(side * 54, y) for side in (-1, 1) for y in (-54, -24)]
    yield puffs([(x, y, 14) for x, y in spots], LEAF)
    yield from (orb(x, y, 8, ROSE if index % 2 else RED) for index, (x, y) in enumerate(spots))
    yield line("M0-124V-106", GOLD.dark, 2) + at(0, -96, heart(), scale=0.36)


@prop(116, 48, 1)
def fence(paint=PLASTER):
    yield block(-55, -32, 110, 7, paint, 2) + block(-55, -16, 110, 7, paint, 2)
    yield from (at(x, 0, solid("M-6 0V-36L0-45 6-36V0Z", paint)) for x in (-42, -14, 14, 42))


@prop(56, 128, 0.6)
def lamp(iron=shades_of("#5a4a86")):
    yield glow(0, -100, 28, LAMPLIGHT, 0.9) + stalk("M0-4V-84", iron, 3) + block(-9, -10, 18, 11, iron)
    yield path("M-8-86-12-110H12L8-86Z", "#fff6c2", iron.dark, 2.4) + solid("M-16-109 0-123 16-109Z", iron)


@prop(190, 122, 1)
def moon_base():
    yield line("M56-50V-108", STONE.light, 3) + orb(56, -112, 6, RED) + block(30, -52, 60, 50, STONE, 18)
    yield path("M-82-20C-82-128 50-128 50-20Z", "#8fe9ff", "#d6f8ff", 3, opacity=0.6)
    yield line("M-16-20V-50", BARK.mid, 5) + puffs([(-16, -62, 16), (-52, -26, 13), (20, -26, 12)], LEAF)
    yield gleam(-48, -76, 18, 6, -42) + block(-90, -24, 148, 26, STONE, 9)
    yield from (circle(x, -11, 4.5, LAMPLIGHT) for x in range(-70, 50, 22))
    yield orb(70, -30, 9, WATER)
