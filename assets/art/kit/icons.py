"""Icons of the things a player owns or is shown. Each fits a square of 100 around the origin."""

from .palette import (BERRY, BLUE, BROWN, BUBBLE_SHADES, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PURPLE, RED,
                      WHITE, WOOD)
from .svg import (at, circle, ellipse, glassy, glow, line, linear, lit, mirrored, path, polar, polygon, rect,
                  star_points, text)

HEART_OUTLINE = "M0 42C-22 27-45 9-45-14C-45-42-10-47 0-22C10-47 45-42 45-14C45 9 22 27 0 42Z"


def shine(x, y, radius_x, radius_y, rotate=-30, opacity=0.7):
    return at(x, y, ellipse(0, 0, radius_x, radius_y, WHITE, opacity=opacity), rotate=rotate)


def sparkle(x, y, radius, colour=WHITE):
    return at(x, y, path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour),
              scale=radius / 10)


def star(shades=GOLD):
    points = star_points(5, 48, 24)
    facets = (polygon([(0, 0), points[index], points[index + 1]], shades[2], opacity=0.16)
              for index in range(0, 10, 2))
    return at(0, 4, polygon(points, lit(shades), shades[2], 5), *facets, shine(-7, -20, 9, 3.5, -62))


def heart(shades=BUBBLE_SHADES[6]):
    return path(HEART_OUTLINE, glassy(shades), shades[2], 4.5) + shine(-25, -22, 11, 6, -40)


def coin():
    return (circle(0, 3, 43, GOLD.dark, GOLD.dark, 4) + circle(0, -1, 43, lit(GOLD), GOLD.dark, 4)
            + circle(0, -1, 30, linear("#ffc21f", "#ffe561"), "#e89b00", 4.5)
            + at(0, 0, polygon(star_points(5, 17, 8.5), "#e89b00", "#e89b00", 4))
            + line("M-35-14A37 37 0 0 1-12-36", WHITE, 4.5, opacity=0.8))


def ticket(shades=GOLD):
    outline = "M-38-27H38Q44-27 44-21V-9A9 9 0 0 0 44 9V21Q44 27 38 27H-38Q-44 27-44 21V9A9 9 0 0 0-44-9V-21"
    return at(0, 0, path(outline + "Q-44-27-38-27Z", lit(shades), shades[2], 4),
              line("M21-20V20", shades[2], 3, stroke_dasharray="3 6.2"),
              at(-7, 0, star(BERRY), scale=0.4), rotate=-16)


def spin():
    """A prize wheel."""
    wedges = (at(0, 0, path("M0 0-18-31.2A36 36 0 0 1 18-31.2Z", shades.mid, WHITE, 2), rotate=60 * index)
              for index, shades in enumerate(BUBBLE_SHADES.values()))
    bulbs = (circle(*polar(40, 30 * index), 2.2, WHITE) for index in range(12))
    return at(0, 2, circle(0, 0, 45, lit(GOLD), GOLD.dark, 4), *wedges, *bulbs,
              circle(0, 0, 9, lit(GOLD), GOLD.dark), path("M-10-49H10L0-30Z", lit(RED), RED.dark))


def chest(opened=False, shades=WOOD):
    def bands(top, height):
        return mirrored(rect(22, top, 11, height, lit(GOLD), GOLD.dark, 2.5, 2))

    box = (rect(-42, -2, 84, 43, lit(shades), shades[2], 4, 7) + line("M-40 20H40", shades[2], 2, opacity=0.4)
           + bands(0, 41) + rect(-45, -7, 90, 11, lit(GOLD), GOLD.dark, 3, 4)
           + rect(-11, -10, 22, 27, lit(GOLD), GOLD.dark, 3, 7) + circle(0, 1, 4, BROWN)
           + line("M0 2V9", BROWN, 3.5))
    if not opened:
        return (path("M-42-3V-14Q-42-38-18-38H18Q42-38 42-14V-3Z", lit(shades), shades[2], 4) + bands(-37, 34)
                + line("M-14-30H14", WHITE, 4, opacity=0.5) + box)
    coins = (at(x, y, coin(), scale=0.27) for x, y in ((0, -21), (-15, -15), (16, -16), (-28, -8), (29, -8)))
    return (path("M-40-4-44-36Q-44-46-32-46H32Q44-46 44-36L40-4Z", shades[2], GOLD.mid, 5)
            + glow(0, -14, 36, GOLD.light) + "".join(coins) + box)


def mushroom(shades=RED):
    cap = "M-45 2C-45-24-24-42 0-42C24-42 45-24 45 2C45 17-45 17-45 2Z"
    return (path("M-14 2Q-14 22-19 34Q-20 44 0 44Q20 44 19 34Q14 22 14 2Z", lit(CREAM), CREAM.dark, 4)
            + path(cap, glassy(shades), shades[2], 4)
            + ellipse(-23, -12, 9, 8, WHITE) + ellipse(5, -26, 10, 7.5, WHITE) + ellipse(25, -5, 8, 7, WHITE)
            + circle(0, 0, 5, WHITE))


def lock(shades=GOLD):
    shackle = "M-20-4V-20A20 20 0 0 1 20-20V-4"
    return (line(shackle, GREY.dark, 16) + line(shackle, GREY.light, 8)
            + rect(-35, -10, 70, 55, lit(shades), shades[2], 4, 14) + line("M-24-2H24", WHITE, 4, opacity=0.6)
            + circle(0, 13, 8, BROWN) + line("M0 15V30", BROWN, 7))


def tick(shades=GREEN):
    stroke = "M-33 2-11 26 34-26"
    return line(stroke, shades[2], 27) + line(stroke, lit(shades), 18)


def hand():
    """A glove that points up; its fingertip is at (-10, -48)."""
    glove = ("M-19 8V-39A9 9 0 0 1-1-39V-14C1-22 13-21 14-11C18-18 28-15 28-6C33-11 41-7 41 1"
             "V14C41 26 34 31 31 36H-11C-20 28-30 18-38 5C-42-4-31-10-25-1Z")
    return (path(glove, linear(WHITE, "#e6e0f5"), INK, 4) + line("M-1-14V-2M14-11V0M28-6V3", INK, 3)
            + rect(-15, 34, 50, 13, lit(BLUE), INK, 4, 6))


def crown(shades=GOLD):
    tips = (circle(x, y, 6.5, lit(shades), shades[2]) for x, y in ((-41, -20), (0, -35), (41, -20)))
    return (path("M-34 28-42-19-18 1 0-33 18 1 42-19 34 28Z", lit(shades), shades[2], 4) + "".join(tips)
            + rect(-37, 23, 74, 13, lit(shades), shades[2], 4, 6)
            + circle(0, 7, 7.5, glassy(RED), RED.dark, 2)
            + mirrored(circle(23, 12, 4.5, glassy(BLUE), BLUE.dark, 2)))


def vip():
    return (at(0, -17, crown(), scale=0.75) + rect(-45, 6, 90, 39, lit(PURPLE), PURPLE.dark, 4, 14)
            + text(0, 25.5, "VIP", 33, GOLD.light))


def clock():
    marks = (circle(*polar(26, 90 * index), 2.6, BLUE.mid) for index in range(4))
    return (circle(0, 0, 44, lit(BLUE), BLUE.dark, 4) + circle(0, 0, 34, WHITE, BLUE.dark, 2) + "".join(marks)
            + line("M0-19V0L14 9", INK, 6) + circle(0, 0, 5, RED.mid))


def gift(shades=BERRY):
    return (rect(-35, -4, 70, 48, lit(shades), shades[2], 4, 7) + rect(-35, 0, 70, 8, shades[2], opacity=0.35)
            + rect(-42, -20, 84, 22, lit(shades), shades[2], 4, 6)
            + rect(-8, -20, 16, 64, lit(GOLD), GOLD.dark)
            + mirrored(path("M0-22C6-50 36-48 29-29C25-20 10-21 0-22Z", lit(GOLD), GOLD.dark, 3.5))
            + circle(0, -23, 7, lit(GOLD), GOLD.dark))


def mail():
    return (rect(-45, -32, 90, 64, lit(CREAM), BROWN, 4, 9) + line("M-41 28-12 0M41 28 12 0", CREAM.dark)
            + path("M-41-30 0 8 41-30Z", WHITE, BROWN, 3.5) + at(0, 6, heart(), scale=0.3))


def trophy():
    handle = "M24-30H39C43-8 32 2 18 4"
    return (mirrored(line(handle, GOLD.dark, 12), line(handle, GOLD.mid, 5))
            + rect(-7, 10, 14, 22, GOLD.mid, GOLD.dark, 3.5)
            + path("M-28-42H28C30-6 20 16 0 16C-20 16-30-6-28-42Z", lit(GOLD), GOLD.dark, 4)
            + rect(-26, 29, 52, 16, lit(WOOD), WOOD.dark, 4, 5) + at(0, -17, star(ORANGE), scale=0.3)
            + line("M-20-34Q-21-14-15-3", WHITE, 4, opacity=0.7))
