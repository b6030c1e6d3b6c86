"""The game's colours."""

from typing import NamedTuple


class Shades(NamedTuple):
    """A material: its lit side, its body and its edge."""

    light: str
    mid: str
    dark: str


INK = "#3b2452"
WHITE = "#ffffff"
BROWN = "#7d4a24"
SAND = "#f3d7a6"
NIGHT = "#32176b"
PINK = "#ff9db8"

GREEN = Shades("#9bea4f", "#3cb52f", "#1c7f38")
BLUE = Shades("#62ccff", "#2486f0", "#1557c4")
ORANGE = Shades("#ffc93c", "#ff8c1a", "#c44f08")
BERRY = Shades("#ff7aa8", "#e6397a", "#a01a55")
PURPLE = Shades("#a67cf5", "#6a3cc8", "#41208a")
RED = Shades("#ff8e9b", "#f23a55", "#a8123c")
GOLD = Shades("#fff27a", "#ffb300", "#c97800")
GREY = Shades("#d9d6e2", "#a39eb4", "#6b6684")
CREAM = Shades("#fffaf0", "#ffe9c4", "#c98b55")
WOOD = Shades("#e3ab72", "#c98b55", "#7d4a24")
ICE = Shades("#ffffff", "#d2f4ff", "#79c4e8")

# By the board's colour number.
BUBBLE_COLOUR_NAMES = {1: "purple", 2: "blue", 3: "green", 4: "yellow", 5: "orange", 6: "red"}
BUBBLE_SHADES = {
    1: Shades("#e3b8ff", "#a14ff0", "#5f22ad"),
    2: Shades("#aee3ff", "#2f9bff", "#1557c4"),
    3: Shades("#c4f7a1", "#43c943", "#1c7f38"),
    4: Shades("#fffbc2", "#ffdb2e", "#d19a00"),
    5: Shades("#ffd9a8", "#ff8c22", "#c44f08"),
    6: Shades("#ffb9c0", "#f23a55", "#a8123c"),
}


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second` (both #rgb or #rrggbb)."""
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def lighten(colour, amount):
    return mix(colour, WHITE, amount)


def darken(colour, amount):
    return mix(colour, INK, amount)


def _channels(colour):
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return bytes.fromhex(digits)
