"""Buttons and panels. Each fills the box from (0, 0) to (width, height), its shadow included."""

from .palette import BERRY, CREAM, GREEN, GREY, INK, NIGHT, SAND, WHITE, WOOD, Shades, darken, mix
from .svg import at, linear, lit, outlined_text, rect


def pill_button(width, height, shades=GREEN, label="", state="normal", content="", radius=None):
    """`state` is "normal", "pressed" or "disabled". `content` is drawn around the centre of the face."""
    if state == "disabled":
        shades = GREY
    elif state == "pressed":
        shades = Shades(darken(shades[0], 0.14), darken(shades[1], 0.14), shades[2])
    edge = min(4, height * 0.045)
    depth = min(7, height * 0.07)
    drop = depth * 0.7 if state == "pressed" else 0
    left, top = edge / 2 + 1, edge / 2 + 1
    face_width, face_height = width - 2 * left, height - 2 * top - 1.5 * depth
    radius = min(face_width, face_height) / 2 if radius is None else radius
    inset = max(edge * 1.5, radius * 0.36)
    shine_height = face_height * 0.4
    if label:
        content += outlined_text(0, 0, label, face_height * 0.46, outline=shades[2],
                                 max_width=face_width - face_height * 0.5)
    return (rect(left, top + 1.5 * depth, face_width, face_height
                 + edge / 2, INK, radius=radius, opacity=0.22)
            + rect(left, top + depth, face_width, face_height, shades[2], shades[2], edge, radius)
            + rect(left, top + drop, face_width, face_height, lit(shades), shades[2], edge, radius)
            + rect(left + inset, top + drop + edge * 1.4, face_width - 2 * inset, shine_height,
                   linear((0, WHITE, 0.55), (1, WHITE, 0.12)), radius=min(radius, shine_height * 0.6))
            + at(width / 2, top + drop + face_height / 2, content))


def round_button(size, shades=GREEN, content="", state="normal"):
    """A disc in a square of `size`, with `content` around its centre."""
    margin = min(7, size * 0.07) * 0.75
    return at(margin, 0, pill_button(size - 2 * margin, size, shades, state=state, content=content))


def ribbon(width, height, label="", shades=BERRY):
    """The title plate of a panel."""
    return pill_button(width, height, shades, label)


def panel(width, height, radius=52, shades=CREAM, rim=WOOD):
    """Cream in a wooden rim."""
    face = height - 16
    return (rect(0, 16, width, face, INK, radius=radius + 2, opacity=0.25)
            + rect(2, 10, width - 4, face, rim[2], radius=radius)
            + rect(3, 2, width - 6, face, lit(rim), rim[2], 3, radius)
            + rect(17, 16, width - 34, face - 28, lit(shades), mix(rim[1], rim[2], 0.45), 2.5, radius - 14))


def well(width, height, radius=26, colour=SAND):
    """A hollow in a panel."""
    return (rect(0, 2, width, height - 2, WHITE, radius=radius, opacity=0.7)
            + rect(0, 0, width, height - 3, darken(colour, 0.14), radius=radius)
            + rect(0, 4, width, height - 7, colour, radius=radius))


def counter_pill(width, height, colour=NIGHT):
    """The dark ground of a number."""
    return (rect(0, 2, width, height - 2, WHITE, radius=height / 2 - 1, opacity=0.18)
            + rect(0, 0, width, height - 2, colour, radius=height / 2 - 1))
