"""SVG elements as text. Extra keywords become attributes: `stroke_dasharray` is `stroke-dasharray`."""

import math
from html import escape

from baker.document import define
from baker.typeface import CAP_HEIGHT, FAMILY, text_width

from .palette import INK, WHITE


def attributes(**values):
    return " ".join(f'{name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                    for name, value in values.items() if value is not None)


def shape(tag, fill, stroke, stroke_width, opacity=None, **extra):
    """Opacity goes to the fill and the stroke, which renders far faster than a translucent layer."""
    paint = {"fill": fill or "none", "fill_opacity": opacity}
    if stroke:
        paint.update(stroke=stroke, stroke_width=stroke_width, stroke_opacity=opacity,
                     stroke_linejoin="round", stroke_linecap="round")
    return f"<{tag} {attributes(**{**paint, **extra})}/>"


def circle(x, y, radius, fill, stroke=None, stroke_width=3, **extra):
    return shape("circle", fill, stroke, stroke_width, cx=x, cy=y, r=radius, **extra)


def ellipse(x, y, radius_x, radius_y, fill, stroke=None, stroke_width=3, **extra):
    return shape("ellipse", fill, stroke, stroke_width, cx=x, cy=y, rx=radius_x, ry=radius_y, **extra)


def rect(x, y, width, height, fill, stroke=None, stroke_width=3, radius=0, **extra):
    """From its top-left corner."""
    return shape("rect", fill, stroke, stroke_width, x=x, y=y, width=width, height=height,
                 **{"rx": radius or None, **extra})


def path(outline, fill, stroke=None, stroke_width=3, **extra):
    return shape("path", fill, stroke, stroke_width, d=outline, **extra)


def line(outline, stroke, stroke_width=3, **extra):
    """An unfilled path with round ends."""
    return path(outline, None, stroke, stroke_width, **extra)


def polygon(points, fill, stroke=None, stroke_width=3, **extra):
    return path("M" + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)
                + "Z", fill, stroke, stroke_width, **extra)


def polar(radius, degrees):
    """The point that far from the origin, `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star_points(count, outer, inner):
    return [polar(inner if index % 2 else outer, index * 180 / count) for index in range(2 * count)]


def group(*parts, **extra):
    return f"<g {attributes(**extra)}>{''.join(parts)}</g>"


def at(x, y, *parts, scale=1, rotate=0, opacity=None):
    """Scales (by a number or a pair), turns clockwise and moves the parts to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f})"
    if rotate:
        transform += f" rotate({rotate:.2f})"
    if (scale_x, scale_y) != (1, 1):
        transform += f" scale({scale_x:.4f} {scale_y:.4f})"
    return group(*parts, transform=transform, opacity=None if opacity == 1 else opacity)


def mirrored(*parts):
    """The parts and their reflection across x = 0."""
    return "".join(parts) + at(0, 0, *parts, scale=(-1, 1))


def _stops(stops):
    elements = []
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        values = attributes(offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
        elements.append(f"<stop {values}/>")
    return "".join(elements)


def linear(*stops, start=(0, 0), end=(0, 1), **extra):
    """A gradient paint, top to bottom. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    placement = attributes(x1=start[0], y1=start[1], x2=end[0], y2=end[1], **extra)
    return f"url(#{define('linearGradient', placement, _stops(stops))})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5, **extra):
    placement = attributes(cx=centre[0], cy=centre[1], r=radius, **extra)
    return f"url(#{define('radialGradient', placement, _stops(stops))})"


def lit(shades):
    """The paint of a flat thing lit from above."""
    return linear(shades[0], shades[1])


def glassy(shades):
    """The paint of a round thing lit from the top left."""
    return radial(*shades, centre=(0.38, 0.3), radius=0.8)


def clipped(outline, *parts):
    """The parts, cut to the shapes in `outline`."""
    return group(*parts, clip_path=f"url(#{define('clipPath', '', outline)})")


def filtered(primitives, *parts):
    """Filters are slow on a large sheet: prefer `glow` and `soft_shadow` there."""
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return group(*parts, filter=f"url(#{define('filter', region, primitives)})")


def blurred(deviation, *parts):
    return filtered(f'<feGaussianBlur stdDeviation="{deviation}"/>', *parts)


def greyed(*parts):
    return filtered('<feColorMatrix type="saturate" values="0"/>', *parts)


def glow(x, y, radius, colour=WHITE, opacity=1):
    return circle(x, y, radius, radial((0, colour, opacity), (0.45, colour, opacity * 0.55), (1, colour, 0)))


def soft_shadow(x, y, radius_x, radius_y, opacity=0.3):
    return ellipse(x, y, radius_x, radius_y, radial((0.55, INK, opacity), (1, INK, 0)))


def text(x, y, content, size, fill=WHITE, outline=None, outline_width=None, anchor="middle", weight=900,
         max_width=None, shadow=0):
    """One line, its capitals centred on y, made smaller if need be to fit `max_width`."""
    content = str(content)
    if max_width:
        size = min(size, max_width / max(text_width(content, 1, weight), 1))
    baseline = y + size * CAP_HEIGHT / 2

    def layer(drop, **paint):
        return f"<text {attributes(x=x, y=baseline + drop, **paint)}>{escape(content)}</text>"

    layers = []
    if outline:
        reach = size * 0.1 if outline_width is None else outline_width
        layers = [layer(drop, fill=outline, stroke=outline, stroke_width=2 * reach, stroke_linejoin="round")
                  for drop in sorted({shadow, 0})]
    return group(*layers, layer(0, fill=fill), font_family=FAMILY, font_weight=weight, font_size=size,
                 text_anchor=anchor)


def outlined_text(x, y, content, size, fill=WHITE, outline=INK, **options):
    """`text` in the display style: white in an ink edge that is thicker below."""
    return text(x, y, content, size, fill, outline, **{"shadow": size * 0.05, **options})
