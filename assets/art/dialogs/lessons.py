"""What each tutorial shows of the thing it teaches. Every drawing is around the origin."""
from art.board import pieces
from art.board.creatures import bee_wing, butterfly_parts, queen_bee
from art.kit import *

WIDTH, HEIGHT = 330, 150
VIOLET, AZURE, LIME, LEMON, AMBER, CHERRY = range(1, 7)
CELL = 54
WORRIED = Pose(eyes="worried", mouth="oh")
ASLEEP = Pose(eyes="closed", mouth="oh")
CHEERING = Pose(left_arm=135, right_arm=135, eyes="happy", mouth="open")
SLEEPERS_WORLD = 9


def build(out):
    for name, drawing in {**_basics(), **_boosts(), **_obstacles(), **_rescues(), **_features()}.items():
        out.picture(f"Image/tutorial/lessons/{name}.png", WIDTH, HEIGHT, at(WIDTH / 2, HEIGHT / 2, drawing))


def _row(*parts, step=100, scale=1):
    left = -step * (len(parts) - 1) / 2
    return "".join(at(left + step * index, 0, part, scale=scale) for index, part in enumerate(parts))


def _piece(x, y, piece):
    """A bubble at the size of these small boards; a number is a plain one of that colour."""
    return at(x, y, bubble(piece) if isinstance(piece, int) else piece, scale=CELL / 76)


def _cells(y, *row):
    return "".join(_piece(CELL * (index - (len(row) - 1) / 2), y, piece) for index, piece in enumerate(row))


def _dots(outline, colour):
    dotted = {"stroke_dasharray": "0.1 15"}
    return line(outline, WHITE, 11, **dotted) + line(outline, BUBBLE_SHADES[colour].mid, 7, **dotted)


def _arrow():
    return path("M-20-8H0V-20L22 0 0 20V8H-20Z", lit(ORANGE), ORANGE.dark, 3)


def _burst(shades=GOLD):
    return polygon(star_points(8, 36, 19), lit(shades), shades.dark, 2.5) + sparkle(0, 0, 16)


def _featured(thing, scale=1.4):
    return glow(0, 0, 74, WHITE, 0.9) + at(0, 0, thing, scale=scale)


def _leads_to(cause, effect):
    return at(-96, 0, _featured(cause, 1.1)) + at(-12, 0, _arrow()) + at(84, 0, effect)


def _between(thing, left, right):
    return _featured(thing) + _piece(-112, 0, left) + _piece(112, 0, right)


def _cluster(*five):
    return at(0, 0, _cells(-24, *five[:2]), _cells(23, *five[2:]), scale=0.82)


def _basics():
    swap = line("M-34-30Q0-58 34-30", ORANGE.mid, 7) + path("M44-20 22-24 38-42Z", ORANGE.mid, ORANGE.mid, 3)
    sign = rect(-7, 20, 14, 44, WOOD.dark, radius=4) + rect(-58, -52, 116, 84, lit(WOOD), WOOD.dark, 4, 14)
    return {
        "welcome": _cells(-24, CHERRY, AMBER, LEMON, LIME, AZURE) + _cells(23, AZURE, VIOLET, CHERRY, AMBER),
        "first_step": _row(star(), at(0, -4, star(), scale=1.3), star(), scale=0.85),
        "match_three": (glow(0, -36, 60) + _cells(-38, LIME, AZURE, CHERRY, CHERRY, LEMON)
                        + _dots("M-40 32 24-8", CHERRY) + _piece(-66, 42, CHERRY)),
        "clear_board": _leads_to(at(0, 0, _cluster(LIME, AZURE, AZURE, LEMON, LEMON), scale=0.8),
                                 _featured(trophy(), 1.1)),
        "bank_shot": (rect(130, -64, 16, 128, lit(WOOD), WOOD.dark, 3, 6)
                      + _dots("M-60 46 122 12 30-30", AZURE)
                      + at(-54, 0, _cells(-38, LEMON, AZURE, AZURE)) + _piece(-92, 42, AZURE)),
        "shots": (at(-70, 0, sign, outlined_text(0, -6, "21", 56), rotate=-5) + _piece(50, 10, LIME)
                  + _piece(110, 10, VIOLET)),
        "switch": _row(bubble(AZURE), bubble(CHERRY), step=150) + swap + at(0, 0, swap, rotate=180),
        "aiming_line": (_dots("M-76 30 84-26", VIOLET) + _piece(-104, 38, VIOLET) + _piece(114, -36, VIOLET)
                        + at(30, 30, hand(), scale=0.7)),
        "aim_from_below": (_dots("M10-26 100-56", LIME) + _piece(-16, -16, LIME) + glow(-86, 10, 34)
                           + at(-80, 34, hand(), scale=0.66)),
    }


def _boosts():
    pop = _burst()
    return {
        "rainbow": _leads_to(boost(6), _cluster(CHERRY, LIME, AZURE, LEMON, VIOLET)),
        "fireball": _leads_to(boost(7), _cluster(pop, pop, LIME, pop, AZURE)),
        "renew": _leads_to(boost(8), at(0, 0, _cells(0, LEMON, CHERRY, AZURE), scale=0.82)),
        "diffusion": _leads_to(boost(9), _cluster(*[VIOLET] * 5)),
    }


def _obstacles():
    stone = pieces.stone()
    beam = line("M-150 0H150", RED.mid, 14, opacity=0.55) + line("M-150 0H150", WHITE, 4)
    molehill = _cells(36, pieces.mow(0), pieces.mow(CHERRY), pieces.mow(0))
    return {
        "yeti": _leads_to(pieces.ice(), _cells(0, _burst(BLUE), AZURE)),
        "mow": at(0, 22, animal("Mow", Pose(), shadow=False), scale=0.44) + molehill,
        "candy": _leads_to(pieces.candy(), at(0, 0, *(_cells(y, *[LIME] * 3) for y in (-27, 27)), scale=0.8)),
        "dynamite": _cells(0, _burst(), _burst(), "", _burst(), _burst()) + _featured(pieces.dynamite(), 1.2),
        "magnet": (_dots("M-96 44Q-10 56 40 4", AZURE) + _piece(-118, 38, AZURE)
                   + at(84, -10, _featured(pieces.magnet(), 1.2))),
        "magnet_advice": _row(pieces.nuke(), _featured(pieces.magnet(), 1.25), at(0, 0, boost(1), scale=0.8),
                              step=108),
        "reverse_magnet": (_dots("M-96 40Q40 30-40-56", AMBER) + _piece(-118, 38, AMBER)
                           + at(74, 4, _featured(pieces.reverse_magnet(), 1.2))),
        "stone": _between(stone, LIME, CHERRY),
        "stone_advice": (_cells(0, stone, stone) + _dots("M-92 44Q130 76 118-8", CHERRY)
                         + _piece(-118, 38, CHERRY) + _piece(116, -38, CHERRY)),
        "zombie": _between(pieces.zombie(LIME), pieces.zombie(VIOLET), pieces.zombie(AMBER)),
        "zombie_penalty": _leads_to(pieces.zombie(LIME), outlined_text(0, 4, "-3", 76, RED.light)),
        "spikes": _row(pieces.spike(0), at(0, 0, _arrow(), scale=0.9), _featured(pieces.spike(), 1.15),
                       step=88),
        "laser": beam + _featured(pieces.laser(), 1.25),
        "colour_changer": _row(*(pieces.random_colour(colour) for colour in (CHERRY, AZURE, LIME)),
                               scale=1.1),
    }


def _captive(colour, world, pose):
    return ball(BUBBLE_SHADES[colour]) + at(0, 1, friend(world, pose), scale=0.58)


def _rescues():
    def sleeper(colour):
        return _captive(colour, SLEEPERS_WORLD, ASLEEP) + outlined_text(-24, -24, "z", 26)

    body, wing = butterfly_parts()
    butterfly = mirrored(wing) + body
    bee = mirrored(at(5, 2, bee_wing())) + queen_bee()
    return {
        "bee": _between(pieces.hive() + at(0, 0, bee, scale=0.9), AZURE, CHERRY),
        "friends": _row(*(_captive(colour, 0, WORRIED) for colour in (CHERRY, AZURE, LIME)), scale=1.2),
        "sleepers": _leads_to(sleeper(AZURE), at(0, 0, _captive(AZURE, SLEEPERS_WORLD, CHEERING), scale=1.3)),
        "butterfly": _between(butterfly, _captive(CHERRY, 0, WORRIED), _captive(LIME, 0, WORRIED)),
        "butterfly_sleepers": _between(butterfly, sleeper(CHERRY), sleeper(LIME)),
    }


def _trio(left, middle, right):
    return _row(at(0, 0, left, scale=0.7), _featured(middle, 1.2), at(0, 0, right, scale=0.7), step=110)


def _features():
    animals = (animal(name, CHEERING) for name in ("Pingu", "Jack", "Piggles"))
    return {
        "avatars": at(0, 60, _row(*animals, scale=0.56)),
        "rate": _row(*[star()] * 5, step=60, scale=0.6),
        "wheel": _trio(coin(), spin(), heart()),
        "boss": _trio(crown(), trophy(), gift()),
        "hut": _trio(ticket(), mushroom(), chest()),
        "ticket_spin": _leads_to(spin(), ticket()),
        "chest": _featured(chest(), 1.25) + sparkle(-90, -24, 16, GOLD.mid) + sparkle(92, 20, 13, GOLD.mid),
    }
