"""Portraits of the offline services' made-up friends."""

from art.kit import BERRY, BLUE, GOLD, GREEN, INK, PINK, PURPLE, WHITE
from art.kit import at, circle, ellipse, line, lit, mirrored, path, radial, rect

SIZE = 128


def outlined(outline, fill):
    return path(outline, fill, INK, 2.5)


def pigtails(hair):
    behind = mirrored(circle(36, 10, 13, hair, INK, 2.5))
    return behind, outlined("M-31 0C-36-44 36-44 31 0C22-6 8-12 0-22C-8-12-22-6-31 0Z", hair)


def cap(hair):
    crown = outlined("M-31-10C-31-46 31-46 31-10Z", lit(BERRY))
    peak = outlined("M-32-12H38C46-12 46-5 38-5H-32Z", BERRY.dark)
    return ellipse(0, -4, 33, 20, hair, INK, 2.5), crown + peak + circle(0, -24, 5, WHITE)


def curls(hair):
    puffs = [(-30, 6), (30, 6), (-28, -16), (28, -16), (-12, -30), (12, -30)]
    behind = "".join(circle(x, y, 16, hair, INK, 2.5) for x, y in puffs)
    return behind, path("M-30-6C-26-40 26-40 30-6C14-22-14-22-30-6Z", hair) + circle(22, -24, 6, GOLD.mid)


def quiff_and_glasses(hair):
    quiff = outlined("M-31-2C-38-30-16-40 0-35C14-46 40-30 31-2C26-14 20-18 14-19C0-14-22-20-31-2Z", hair)
    return "", quiff + mirrored(circle(12, 3, 9.5, None, INK, 2.5)) + line("M-3 2H3", INK, 2.5)


# id: backdrop, shirt, skin, hair colour, hair style
FRIENDS = {
    "sample_sally": (BLUE, BERRY, "#ffd9b8", "#e8792b", pigtails),
    "demo_dan": (GREEN, BLUE, "#e9b384", "#5a3620", cap),
    "pretend_pia": (GOLD, PURPLE, "#b97a4e", "#40263a", curls),
    "madeup_max": (PURPLE, GREEN, "#ffe1c6", "#ffd23f", quiff_and_glasses),
}


def face(skin):
    ears = mirrored(circle(30, 5, 6, skin, INK, 2.5))
    eye = ellipse(12, 3, 3.6, 4.8, INK) + circle(13, 1, 1.4, WHITE)
    cheek = ellipse(19, 14, 5, 3.2, PINK, opacity=0.7)
    smile = outlined("M-8 15Q0 27 8 15Z", WHITE)
    return ears + ellipse(0, 2, 30, 31, skin, INK, 2.5) + mirrored(eye, cheek) + smile


def portrait(backdrop, shirt, skin, hair, style):
    behind, in_front = style(hair)
    shoulders = ellipse(0, 66, 44, 34, lit(shirt), INK, 2.5)
    return (rect(0, 0, SIZE, SIZE, radial(backdrop.light, backdrop.mid, radius=0.7))
            + at(SIZE / 2, 62, shoulders, behind, face(skin), in_front))


def build(out):
    for friend_id, looks in FRIENDS.items():
        out.picture(f"services/friends/{friend_id}.png", SIZE, SIZE, portrait(*looks))
