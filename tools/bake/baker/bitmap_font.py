"""Draws a bitmap font: a page of glyphs and its BMFont text."""

import math
from html import escape
from pathlib import PurePosixPath

from .document import document
from .job import bytes_job, svg_job
from .sheet import cell, pack
from .typeface import CAP_HEIGHT, FAMILY, text_width

PRINTABLE_ASCII = "".join(map(chr, range(32, 127)))
_LINE_HEIGHT = 1.2


def bitmap_font_jobs(path, size, fill, outline, outline_width, shadow, characters, weight):
    """Capitals and digits are centred in the line, so a label anchored at its middle looks centred."""
    characters = sorted(set(characters) | {" "})
    line_height = round(size * _LINE_HEIGHT)
    base = round((line_height + size * CAP_HEIGHT) / 2)
    margin = math.ceil(outline_width + size * 0.05)
    advances = [round(text_width(character, size, weight)) for character in characters]
    sizes = [(advance + 2 * margin, line_height + 2 * margin + math.ceil(shadow)) for advance in advances]
    corners, (page_width, page_height) = pack(sizes)

    page_path = PurePosixPath(path).with_suffix(".png")
    lines = [f'info face="M PLUS 1" size={size} bold=0 italic=0 unicode=1 padding=0,0,0,0 spacing=2,2',
             f"common lineHeight={line_height} base={base} scaleW={page_width} scaleH={page_height} pages=1",
             f'page id=0 file="{page_path.name}"',
             f"chars count={len(characters)}"]
    edge = f'fill="{outline}" stroke="{outline}" stroke-width="{2 * outline_width}" stroke-linejoin="round"'
    layers = [(base + shadow, edge), (base, edge)] if outline else []
    layers.append((base, f'fill="{fill}"'))
    cells = []
    for character, advance, (width, height), corner in zip(characters, advances, sizes, corners):
        glyph = "".join(f'<text y="{y}" {paint}>{escape(character)}</text>' for y, paint in layers)
        cells.append(cell(corner, (-margin, -margin, width, height), glyph))
        lines.append(f"char id={ord(character)} x={corner[0]} y={corner[1]} width={width} height={height} "
                     f"xoffset={-margin} yoffset={-margin} xadvance={advance + round(outline_width / 2)} "
                     f"page=0 chnl=15")
    page = f'<g font-family="{FAMILY}" font-weight="{weight}" font-size="{size}">{"".join(cells)}</g>'
    return [svg_job(str(page_path), document(page_width, page_height, page)),
            bytes_job(path, "\n".join(lines + [""]).encode())]
