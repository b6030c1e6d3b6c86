"""The panels of tutorials and messages, their buttons, the spotlights and the pointing hand."""

from art.kit import (BERRY, BLUE, CREAM, GOLD, GREEN, INK, PURPLE, WHITE, Pose, animal, at, coin, darken,
                     glyph, hand, linear, lit, panel, path, pill_button, radial, rect, round_button, sparkle,
                     well)

CANVAS = (768, 1024)
WAVING = Pose(right_arm=140, tilt=-6, mouth="open", look_x=0.5, tail=-15)
CHEERING = Pose(left_arm=135, right_arm=135, eyes="happy", mouth="open")
WONDERING = Pose(right_arm=120, tilt=10, mouth="oh", look_y=-0.8)
STATES = {"n": "normal", "p": "pressed"}
BLACK = "#000000"


def build(out):
    _panels(out)
    _buttons(out)
    _spotlights(out)
    out.picture("Image/game/tuto_hand.png", 130, 120, at(62, 60, at(0, 0, hand(), rotate=90), scale=1.15))
    for kind, (width, text_area) in enumerate(((600, (-64, -85, 342, 105)), (500, (-56, -54, 281, 140)))):
        out.picture(f"Image/game/tuto_box{kind}.png", width, 240, _speech_box(width, 240, *text_area))


# The game places texts and buttons on these from the bottom left, so the edges below count upwards too.

def _down(y):
    return CANVAS[1] - y


def _board(left, bottom, right, top):
    return at(left, _down(top), panel(right - left, top - bottom))


def _message_board(left, bottom, right, top):
    """A message may lie over another dialog, which is not darkened for it, so it brings a shadow."""
    shade = (rect(left - reach, _down(top) - reach, right - left + 2 * reach, top - bottom + 2 * reach, INK,
                  radius=52 + reach, opacity=0.03) for reach in range(2, 30, 2))
    return "".join(shade) + _board(left, bottom, right, top)


def _speech(left, bottom, right, top, tail_x=None):
    """The dark ground of the white text."""
    width, height = right - left, top - bottom
    tail = path(f"M{tail_x - left} {height - 4}l-6 26 40-26Z", "#50289e", PURPLE.dark, 4) if tail_x else ""
    return at(left, _down(top),
              rect(0, 0, width, height, linear("#7d4fd6", "#50289e"), PURPLE.dark, 4, 30), tail,
              rect(tail_x - left - 4, height - 12, 44, 10, "#50289e") if tail else "",
              rect(16, 7, width - 32, 10, WHITE, radius=5, opacity=0.16))


def _standing(x, y, name, pose, scale):
    return at(x, _down(y), animal(name, pose), scale=scale)


def _trio(x, y, middle_pose):
    sparkles = (at(x + across, _down(y + up), sparkle(0, 0, size, GOLD.mid))
                for across, up, size in ((-190, 90, 13), (-66, 118, 8), (70, 112, 10), (192, 70, 12)))
    return (_standing(x - 125, y, "Pingu", WAVING, 0.58) + _standing(x + 125, y, "Piggles", CHEERING, 0.58)
            + _standing(x, y, "Kali", middle_pose, 0.72) + "".join(sparkles))


def _lesson_panel(top):
    """The game puts the lesson's illustration into the well."""
    return (_board(114, 376, 654, top) + _speech(148, 676, 620, top - 36, 222)
            + at(290, _down(660), well(330, 150)) + _standing(210, 470, "Kali", WAVING, 0.84))


def _aside(bottom):
    """A small panel, which leaves most of the screen to a spotlight. The button hangs on its lower rim."""
    return (_board(104, bottom, 664, bottom + 292) + _speech(268, bottom + 38, 630, bottom + 258)
            + _standing(194, bottom + 54, "Kali", WAVING, 0.84))


def _panels(out):
    greeting = _message_board(134, 372, 666, 856) + _speech(170, 654, 630, 818) + _trio(396, 508, WAVING)
    panels = {
        "tutorial/panel_short": _lesson_panel(866),
        "tutorial/panel_long": _lesson_panel(956),
        "tutorial/panel_essay": (_board(88, 376, 680, 958) + _speech(122, 572, 646, 922, 224)
                             + _standing(196, 412, "Kali", WAVING, 0.74)
                             + _standing(572, 412, "Piggles", CHEERING, 0.7)),
        "tutorial/panel_high": _aside(678),
        "tutorial/panel_low": _aside(158),
        "tutorial/popup_1": greeting,
        "common/dlg_full_lives": greeting,
        "quests/dlg_quest_refresh": (_message_board(132, 330, 668, 960) + _speech(170, 632, 630, 922)
                                     + at(300, _down(675), coin(), scale=0.52) + _trio(396, 478, WONDERING)),
    }
    for name, body in panels.items():
        out.picture(f"Image/{name}.png", *CANVAS, body)


def _buttons(out):
    pills = {
        "tutorial/btn_next": (GREEN, "Next"),
        "tutorial/btn_rate": (GREEN, "Rate us"),
        "common/btn_dlg_yes": (GREEN, "Yes"),
        "common/btn_dlg_no": (BLUE, "No"),
        "common/btn_dlg_ok": (GREEN, "OK"),
    }
    cross = at(0, 0, glyph("close", BERRY.dark), scale=0.5)
    for suffix, state in STATES.items():
        for name, (shades, label) in pills.items():
            out.picture(f"Image/{name}_{suffix}.png", 190, 84, pill_button(190, 84, shades, label, state))
        out.picture(f"Image/tutorial/btn_close_{suffix}.png", 84, 84, round_button(84, BERRY, cross, state))


def _spotlights(out):
    """Black with a clear middle: each replaces a rectangle of the dark sheet."""
    hole = radial((0.68, BLACK, 0), (0.96, BLACK, 1))
    sizes = {"tutorial/tuto_focus1": (170, 170), "tutorial/tuto_focus2": (380, 220),
             "game/tuto_point": (170, 170), "game/tuto_point1": (320, 320)}
    for name, size in sizes.items():
        out.picture(f"Image/{name}.png", *size, rect(0, 0, *size, hole))


def _speech_box(width, height, text_x, text_y, text_width, text_height):
    """The text's rectangle counts upwards from the centre."""
    left, top = width / 2 + text_x - 14, height / 2 - text_y - text_height - 12
    box_height = text_height + 24
    tail = path(f"M{left + 3} {top + 40}l-26 20 26 14", CREAM.light, darken(CREAM.dark, 0.3), 4)
    return (rect(left, top + 5, text_width + 28, box_height, INK, radius=26, opacity=0.3)
            + rect(left, top, text_width + 28, box_height, lit(CREAM), darken(CREAM.dark, 0.3), 4, 26) + tail
            + at(left - 96, top + box_height, animal("Kali", WAVING), scale=0.95))
