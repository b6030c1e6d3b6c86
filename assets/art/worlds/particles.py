"""The backgrounds' particle effects. Their places are in Classes/game/screen/BackdropTables.cpp."""

from art.kit import WHITE, at, circle, glow, heart, sparkle

from .rigs import ANIMATION_FOLDER

FOLDER = ANIMATION_FOLDER + "particles_effect/"
SHAPES = {
    "glow": glow(0, 0, 24),
    "dot": glow(0, 0, 24, opacity=0.6) + circle(0, 0, 12, WHITE),
    "sparkle": sparkle(0, 0, 23),
    "bubble": circle(0, 0, 20, WHITE, opacity=0.25) + circle(0, 0, 20, None, WHITE, 4)
    + circle(-7, -7, 4, WHITE),
    "heart": at(0, 0, heart(), scale=0.48),
}


def effect(shape, colour, **settings):
    return {"image": f"{FOLDER}{shape}.png", "startColor": colour, "fadeIn": 0.25, **settings}


def halo(colour, size):
    return effect("glow", colour, rate=0.9, life=2, lifeVariance=0.4, startSize=size, endSize=size * 1.2,
                  startOpacity=170, fadeIn=0.5, additive=True)


def smoke(colour, size, spread=4):
    return effect("glow", colour, rate=1.3, life=2.6, speed=size * 0.6, angle=84, angleVariance=10,
                  startSize=size * 0.5, endSize=size * 1.4, startOpacity=170, spreadX=spread, sway=4)


def embers(colour="#ffd24a", speed=40, spread=8, **settings):
    return effect("dot", colour, **{"rate": 2.5, "life": 1.3, "speed": speed, "speedVariance": speed / 3,
                                    "angleVariance": 25, "startSize": 10, "endSize": 4, "spreadX": spread,
                                    "endOpacity": 80, **settings})


def glints(colour=WHITE, spread=(24, 24), rate=1.2):
    return effect("sparkle", colour, rate=rate, life=1.4, startSize=24, endSize=8, spin=50, fadeIn=0.4,
                  spreadX=spread[0], spreadY=spread[1])


def bubbles(colour, spread=30):
    return effect("bubble", colour, rate=1, life=2, speed=22, speedVariance=8, startSize=7, endSize=20,
                  spreadX=spread, spreadY=6, sway=3)


def current(speed):
    return effect("dot", "#eafffa", rate=3, life=2, angle=0, speed=speed, startSize=7, spreadX=70, spreadY=8)


def falling(shape, size, rate, spread_y):
    return effect(shape, WHITE, rate=rate, life=9, angle=-90, angleVariance=8, speed=85, speedVariance=30,
                  startSize=size, startSizeVariance=size / 3, spreadX=400, spreadY=spread_y, sway=14,
                  fadeIn=0.08,
                  startOpacity=220, endOpacity=40)


EFFECTS = {
    "w1": {
        "snow all": {**falling("dot", 13, 5, 300), "life": 11},
        **{f"spikes glow{suffix}": glints() for suffix in ("", "2", "3", "4")},
        "ice glow": glints(spread=(80, 20), rate=2),
    },
    "w2": {
        "Sandstorm": effect("dot", "#fff0c4", rate=5, life=7, angle=0, angleVariance=1.5, speed=330,
                            speedVariance=50, startSize=7, startSizeVariance=3, spreadY=90, endOpacity=110),
    },
    "w3": {
        "Volcano glowing": halo("#ff7a1f", 80),
        "Volcano particles 1": embers(speed=150, spread=24, gravityY=-150, life=1.8, rate=4, startSize=14),
        "Volcano particles 2": embers("#ff7a1f", 70, 30, life=2),
        "volcano smoke": smoke("#5a3558", 90, 20),
        **{f"River particles {number}": embers(speed=22 + 6 * number, spread=80) for number in (1, 2, 3)},
        "River smoke": smoke("#c9808a", 44, 240),
        "River glow": {**halo("#ffb02a", 70), "spreadX": 280, "rate": 2},
        "Lava hole particles": embers(speed=80, spread=20, gravityY=-110),
        "Lava hole smoke 1": smoke("#b87a8a", 44),
        "Lava hole smoke 2": smoke("#b87a8a", 32),
        "Lava hole glowing": halo("#ff8a2a", 90),
        "Lava hole glow 2": halo("#ff8a2a", 60),
    },
    "w5": {"Rocketparticles2": embers("#fff0a0", 70, 5, angle=-90, rate=10, life=0.8, startSize=18,
                                      endColor="#ff6a2a", angleVariance=16)},
    "w6": {
        "Glowing": halo("#4fb8d9", 150),
        "Glowing2": glints("#c9fff0", (80, 20), 2),
        "Superparticles": embers("#9ffff0", 14, 300, spreadY=120, life=4, sway=8, endOpacity=0),
    },
    "w7/game_background": {
        "RiverFlow": current(44),
        "RiverFlow2": current(34),
        "Torch Glowing": halo("#ff9a2a", 56),
        "Torch Particles": embers(speed=34, spread=4, life=0.9, startSize=8),
        "Torch smoke": smoke("#f0f0e0", 20),
    },
    "w8": {
        "SugarwindG": {**glints(spread=(340, 90), rate=3), "angle": 8, "speed": 40, "life": 3,
                       "startSize": 18},
        **{f"Lake_bubbleG{suffix}": bubbles("#f0c9a0", 20) for suffix in ("", "2", "3")},
    },
    "halloween_w0": {
        "River particles": bubbles("#c4ff7a", 50),
        "River smoke": smoke("#9ff06a", 50, 50),
        "Pan-glowing": halo("#6fd92a", 100),
        "Pan smoke": smoke("#b5ff7a", 46, 16),
    },
    "valentine_w0": {"Lives rain": {**falling("heart", 22, 1.2, 0), "life": 14, "rotationVariance": 25,
                                    "startOpacity": 170}},
}


def build(out):
    for name, body in SHAPES.items():
        out.picture(f"{FOLDER}{name}.png", 48, 48, at(24, 24, body))
    for folder, effects in EFFECTS.items():
        for name, settings in effects.items():
            out.particles(f"{FOLDER}{folder}/{name}.plist", settings)
