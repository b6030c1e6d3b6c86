"""The buttons with pictures of their own on the screens before and between levels."""

from art.kit import BERRY, BLUE, ORANGE, at, coin, glyph, outlined_text, pill_button, round_button, trophy

from art.maps.hud import scroll


def _connect(width, height, caption, state, sign=None):
    content = (at(-width / 2 + height * 0.56, 0, sign or glyph("friend", BLUE.dark), scale=height / 205)
               + outlined_text(height * 0.28, 0, caption, height * 0.4, outline=BLUE.dark,
                               max_width=width - height * 1.25))
    return pill_button(width, height, BLUE, state=state, content=content)


def _disc(size, shades, sign, state):
    return round_button(size, shades, at(0, 0, sign, scale=size / 155), state)


def _back(state):
    """A tab that comes out of the screen's left edge."""
    arrow = at(22, 0, glyph("back", ORANGE.dark), scale=0.58)
    return at(-50, 0, pill_button(150, 84, ORANGE, state=state, content=arrow))


def build(out):
    for suffix, state in (("n", "normal"), ("p", "pressed")):
        close = (84, 84, _disc(84, BERRY, glyph("close", BERRY.dark), state))
        buttons = {
            "home/fb_connect": (360, 96, _connect(360, 96, "Connect", state)),
            "home/fb_logout": (360, 96, _connect(360, 96, "Log out", state)),
            "common/fb_connect": (320, 96, _connect(320, 96, "Connect", state)),
            "common/fb_login_free": (300, 76, _connect(300, 76, "Free coins!", state, coin())),
            "world/common/btn_back": (100, 84, _back(state)),
            "boosts/challenge": (96, 96, _disc(96, BLUE, trophy(), state)),
            "quests/btn_quest": (104, 104, _disc(104, BERRY, scroll(), state)),
            "popup/btn_close": close,
            "spin/btn_close": close,
        }
        for stem, picture in buttons.items():
            out.picture(f"Image/{stem}_{suffix}.png", *picture)
