"""The small marks that give each ground its grain. Each is drawn around the origin in the soil's shades."""

from art.kit import WHITE, circle, ellipse, line, sparkle

from .props import FAIR_COLOURS


def tuft(soil, dice):
    if dice.random() < 0.25:
        return circle(0, 0, 3.6, WHITE, opacity=0.85) + circle(0, 0, 1.5, "#ffc531")
    return line("M-5 0-8-7M0 0V-10M5 0 8-7", dice.choice((soil.light, soil.dark)), 2.4, opacity=0.6)


def drift(soil, dice):
    if dice.random() < 0.4:
        return sparkle(0, 0, 5)
    return line("M-20 0Q-4-9 8-3T24-2", soil.dark, 2.6, opacity=0.35)


def pebbles(soil, dice):
    shade = dice.choice((soil.light, soil.dark))
    return ellipse(0, 0, 7, 4, shade, opacity=0.55) + ellipse(12, 4, 3.5, 2.2, shade, opacity=0.55)


def cracks(soil, dice):
    if dice.random() < 0.65:
        return pebbles(soil, dice)
    crack = "M-22 2-10-3 0 3 10-4 22-1M0 3 3 11"
    return line(crack, "#ff6a1f", 6, opacity=0.3) + line(crack, "#ffab3c", 1.8)


def stardust(soil, dice):
    return sparkle(0, 0, dice.uniform(3, 6), "#e6f6ff") if dice.random() < 0.5 else pebbles(soil, dice)


def sprinkles(_, dice):
    return line(f"M0 0l{dice.randint(-8, 8)} {dice.randint(3, 7)}", dice.choice((WHITE, *FAIR_COLOURS)), 4,
                opacity=0.6)


def wavelets(_, dice):
    return line("M-18 0q9 8 18 0q9 8 18 0", WHITE, 2.6, opacity=dice.uniform(0.2, 0.55))


def breeze(_, dice):
    if dice.random() < 0.6:
        return sparkle(0, 0, dice.uniform(2, 5))
    return line("M-26 0H14a6 6 0 1 0-6-6M-14 7H22", WHITE, 2.4, opacity=0.35)
