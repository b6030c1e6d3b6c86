"""The game's logo, the start screen and the main menu."""

from art.kit import (BERRY, GOLD, INK, WHITE, Pose, animal, at, bubble, circle, glow, line, linear, polar,
                     polygon, radial, rect, sparkle, text, text_width)

from .scenery import meadow

LOGO_SIZE = (730, 440)
LETTER_SIZE = 178
# The word, its height, the colours of its letters from top to bottom, and of their lower edge.
WORDS = (("Fizzle", -80, (WHITE, GOLD.light, GOLD.mid), "#e07a00"),
         ("Frolic", 82, ("#ffe3ee", BERRY.light, BERRY.mid), BERRY.dark))
LETTER_TILTS = (-9, -5, 3, -3, 6, 9)
# Colour, place and radius.
LOGO_BUBBLES = ((2, -304, -92, 46), (3, 292, -120, 40), (1, 292, 96, 50), (5, -300, 112, 38),
                (6, 226, -182, 25), (4, -318, 12, 22), (2, 322, -30, 20))
CHEER = Pose(left_arm=128, right_arm=128, reach=1.35, eyes="happy", mouth="open")


def _letters(word, y):
    """Each letter with its place on an arch, and its tilt."""
    widths = [text_width(letter, LETTER_SIZE, 900) + 2 for letter in word]
    left = -sum(widths) / 2
    for letter, width, tilt in zip(word, widths, LETTER_TILTS):
        x = left + width / 2
        yield letter, x, y + x * x / 2600, tilt
        left += width


def logo():
    """About 690 x 420 around the origin."""
    def layer(word, y, drop, fill, reach=0):
        return "".join(at(x, top + drop, text(0, 0, letter, LETTER_SIZE, fill, fill if reach else None,
                                              reach),
                          rotate=tilt) for letter, x, top, tilt in _letters(word, y))

    parts = [at(x, y, circle(0, 2, radius + 7, WHITE), bubble(colour, radius))
             for colour, x, y, radius in LOGO_BUBBLES]
    for drop, colour, reach in ((14, WHITE, 30), (0, WHITE, 30), (14, INK, 19), (0, INK, 19)):
        parts += [layer(word, y, drop, colour, reach) for word, y, _, _ in WORDS]
    parts.append(rect(-236, -60, 470, 130, INK, radius=30))
    for word, y, colours, edge in WORDS:
        parts += [layer(word, y, 10, edge, 4), layer(word, y, 0, edge, 4),
                  layer(word, y, 0, linear(*colours))]
    parts += [sparkle(-214, -128, 24), sparkle(244, 66, 18), sparkle(70, -112, 13)]
    return "".join(parts)


def sunburst(radius):
    fade = radial((0.1, WHITE, 0.5), (1, WHITE, 0), centre=(0, 0), radius=radius,
                  gradientUnits="userSpaceOnUse")
    rays = (polygon([(0, 0), polar(radius, 24 * ray - 6), polar(radius, 24 * ray + 6)], fade)
            for ray in range(15))
    return "".join(rays) + glow(0, 0, radius * 0.6, WHITE, 0.6)


def friends():
    """Five animals who play ball, standing on the origin."""
    return (at(-272, -34, animal("Roo", CHEER._replace(tilt=-8, lift=14)), scale=0.92)
            + at(272, -34, animal("Momo", Pose(left_arm=125, tilt=7, mouth="open")), scale=0.92)
            + at(-160, 8, animal("Pingu", Pose(left_arm=120, tilt=-7, mouth="open", look_x=0.5)), scale=1.05)
            + at(164, 8, animal("Piggles", CHEER._replace(tilt=7)), scale=1.05)
            + at(0, 52, animal("Kali", Pose(left_arm=-20, right_arm=125, tilt=-4, eyes="wink", mouth="open"),
                               held=bubble(1, 27)), scale=1.42))


def _fizz(places):
    return "".join(at(x, y, circle(0, 0, radius, WHITE, WHITE, 2.5, opacity=0.3),
                      line(f"M{-radius * 0.62} {-radius * 0.2}Q{-radius * 0.55} {-radius * 0.55} "
                           f"{-radius * 0.2} {-radius * 0.62}", WHITE, 3.5)) for x, y, radius in places)


def build(out):
    width, height = LOGO_SIZE
    out.picture("Image/home/logo.png", width, height, at(width / 2, height / 2, logo()))
    out.picture("Image/home/friends.png", 768, 340, at(384, 262, friends()))
    out.picture("Image/home/sunburst.png", 900, 900, at(450, 450, sunburst(450)))
    fizz = _fizz(((90, 420, 24), (140, 500, 14), (660, 470, 28), (610, 540, 13), (250, 70, 16),
                  (520, 50, 22)))
    out.picture("Image/home/menu_bg.png", 768, 1024, meadow(1024, 640) + fizz)

    # As high as the tallest screen; a short one shows the middle 1024.
    drifting = (at(x, y, bubble(colour, radius))
                for colour, x, y, radius in ((6, 110, 250, 34), (4, 640, 330, 42), (3, 420, 140, 26)))
    out.picture("Image/home/splash.png", 768, 1792,
                meadow(1792, 1130) + at(384, 700, sunburst(620)) + at(0, 440, fizz) + "".join(drifting)
                + at(384, 690, logo()) + at(384, 1280, friends()))
