"""The screen before a level: the strip of characters, the tier dialog, the ranking and the flying heart."""

from art.kit import (BERRY, BLUE, BROWN, GOLD, GREEN, NIGHT, ORANGE, PURPLE, RED, SAND, WHITE, at, bubble,
                     chest, circle, clipped, ellipse, gift, glow, linear, lit, lock, mushroom, outlined_text,
                     panel, polar, rect, ribbon, sparkle, star, text, tick)
from art.maps.levels import flame

from .scenery import cloud
from .title import sunburst

CELL = (156, 150)
DIGIT = (41, 64)
CHALLENGE = (620, 790)
CARD_EDGE = "#e2bd88"
GOLD_TEXT = linear(WHITE, GOLD.light, GOLD.mid)


def card(width, height, face, edge, radius=20, edge_width=3):
    return (rect(2, 6, width - 4, height - 7, edge, radius=radius)
            + rect(2.5, 2.5, width - 5, height - 9, face, edge, edge_width, radius))


def _strip(picture):
    picture("chara_panel_bg", *CELL, card(*CELL, linear(WHITE, "#e3f3ff"), CARD_EDGE))
    picture("chara_panel_selected", *CELL, card(*CELL, linear("#fffbdc", "#ffd968"), ORANGE.mid,
                                                edge_width=5))
    picture("chara_name_bg", 150, 34, rect(1, 1, 148, 32, linear("#7d4fd6", "#50289e"), radius=16))
    picture("chara_pwup_bg", 50, 50, circle(25, 25, 23, WHITE, PURPLE.mid, 3))
    picture("bg_text", 130, 48, rect(1, 1, 128, 46, NIGHT, radius=23))
    picture("btn_lock", 56, 56, at(28, 27, lock(), scale=0.54))
    for name, drawing in (("bubble", bubble(2, 46)), ("mushroom", mushroom()), ("chest", chest())):
        picture(f"img_reward_{name}", 72, 72, at(36, 36, drawing, scale=0.7))
    picture("bg_chara_img_progress", 144, 18, rect(0, 0, 144, 18, NIGHT, radius=9))
    picture("img_chara_progress", 138, 12, rect(0, 0, 138, 12, lit(GREEN), radius=6))
    picture("img_bg_progress_text", 48, 26, rect(1.5, 1.5, 45, 23, WHITE, NIGHT, 2, 11.5))
    picture("chara_max_level", 144, 28, rect(1, 2, 142, 24, lit(GREEN), GREEN.dark, 2, 12)
            + at(22, 14, tick((WHITE, WHITE, GREEN.dark)), scale=0.2)
            + text(82, 14, "Unlocked", 17, WHITE, GREEN.dark, 2))


def _stage():
    """The window in which the tier dialog shows a character."""
    window = rect(4, 4, 392, 256, WHITE, radius=34)
    view = (rect(0, 0, 400, 264, linear("#62bbff", "#dcf6ff")) + at(200, 150, sunburst(280))
            + at(340, 60, cloud(), scale=0.42) + at(50, 140, cloud(), scale=0.34)
            + ellipse(200, 280, 300, 84, linear("#a5e86c", "#2f9e48")))
    return clipped(window, view) + rect(4, 4, 392, 256, None, CARD_EDGE, 5, 34)


def _level_titles(out):
    digits = (outlined_text(DIGIT[0] * (digit + 0.5), 30, digit, 54, GOLD_TEXT, outline_width=3.5)
              for digit in range(10))
    out.picture("Image/world/common/level_num.png", DIGIT[0] * 10, DIGIT[1], "".join(digits))
    out.picture("Image/level/lbl_level.png", 156, 64, outlined_text(72, 33, "Level", 50, outline_width=4))
    out.picture("Image/world/common/txt_level.png", 176, 64,
                outlined_text(100, 30, "Level", 50, outline=BERRY.dark))
    stamp = rect(-38, -18, 76, 36, lit(RED), RED.dark, 3, 10) + text(0, 0, "HARD", 22, WHITE, RED.dark, 2)
    out.picture("Image/level/img_hard_level.png", 88, 56, at(44, 28, stamp, rotate=-10))
    out.particles("Image/animation/hard_level/Fire sides.plist", {
        "image": "Image/common/flame.png", "rate": 12, "life": 0.8, "lifeVariance": 0.2, "spreadX": 12,
        "speed": 70, "speedVariance": 25, "angleVariance": 8, "startSize": 52, "endSize": 14,
        "endColor": ORANGE.mid, "endOpacity": 120, "fadeIn": 0.15})
    out.picture("Image/common/flame.png", 64, 64, at(32, 32, flame(), scale=0.62))


def _ranking(out):
    width, height = CHALLENGE
    out.picture("Image/world/common/dlg_bg.png", width, height, at(0, 56, panel(width, height - 100)))
    out.picture("Image/world/common/challenge_bg.png", width, height,
                at(80, 12, ribbon(460, 104)) + text(width / 2, 140, "Top scores", 30, BROWN)
                + "".join(at(x, 139, star(), scale=0.3) for x in (200, 420)))
    out.picture("Image/popup/challenge_cell.png", 540, 132,
                card(540, 132, linear(WHITE, "#fff6e4"), CARD_EDGE, 26))
    out.picture("Image/boosts/bottom_sidebar.png", 480, 160, panel(480, 240, 44))
    out.picture("Image/common/lbl_fun_with_friends.png", 336, 52,
                text(168, 28, "More fun with friends!", 28, BROWN, max_width=320))
    out.picture("Image/common/free_gift.png", 200, 200, at(100, 104, gift(BLUE), scale=1.85))


def build(out):
    _strip(lambda name, *picture: out.picture(f"Image/select_boost/{name}.png", *picture))
    _level_titles(out)
    _ranking(out)
    out.picture("Image/select_character/stage.png", 400, 264, _stage())
    out.picture("Image/select_character/ind_tier_select.png", 24, 24,
                circle(12, 12, 10, lit(ORANGE), ORANGE.dark, 2))
    out.picture("Image/select_character/ind_tier_no_select.png", 24, 24,
                circle(12, 12, 7, SAND, CARD_EDGE, 2))
    out.picture("Image/common/glow.png", 160, 160, glow(80, 80, 80, GOLD.light))
    burst = (at(*polar(84, 45 * turn), star(), scale=0.3) if turn % 2 else sparkle(*polar(100, 45 * turn), 16)
             for turn in range(8))
    out.picture("Image/common/stars.png", 240, 240, at(120, 120, *burst))
