"""The M PLUS 1 font files, and the glyph advances read from them."""

import struct
from functools import lru_cache
from pathlib import Path

from .job import BakeError

FAMILY = "'M PLUS 1'"
CAP_HEIGHT = 0.73
_FOLDER = Path("/usr/share/fonts/opentype/mplus")
_WEIGHT_NAMES = {400: "Regular", 500: "Medium", 700: "Bold", 800: "ExtraBold", 900: "Black"}
_UNICODE_SEGMENTS_FORMAT = 4


def font_file(weight):
    path = _FOLDER / f"Mplus1-{_WEIGHT_NAMES[weight]}.otf"
    if not path.is_file():
        raise BakeError(f"{path} is missing: install the package fonts-mplus")
    return path


def text_width(text, size, weight=900):
    """The width of one line, without kerning."""
    return sum(_advance(character, weight) for character in text) * size


@lru_cache(maxsize=None)
def _advance(character, weight):
    data, tables = _load(weight)
    glyph = min(_glyph_index(data, tables["cmap"], ord(character)), _word(data, tables["hhea"] + 34) - 1)
    units_per_em = _word(data, tables["head"] + 18)
    return _word(data, tables["hmtx"] + 4 * glyph) / units_per_em


@lru_cache(maxsize=None)
def _load(weight):
    data = font_file(weight).read_bytes()
    records = (struct.unpack_from(">4sLLL", data, 12 + 16 * index) for index in range(_word(data, 4)))
    return data, {tag.decode(): offset for tag, _, offset, _ in records}


def _glyph_index(data, cmap, code):
    offsets = (struct.unpack_from(">L", data, cmap + 8 + 8 * i)[0] for i in range(_word(data, cmap + 2)))
    table = next(cmap + offset
                 for offset in offsets if _word(data, cmap + offset) == _UNICODE_SEGMENTS_FORMAT)
    column = _word(data, table + 6)
    end = next(at for at in range(table + 14, table + 14 + column, 2) if _word(data, at) >= code)
    start, delta, jump = (_word(data, end + 2 + column * index) for index in (1, 2, 3))
    if code < start:
        return 0
    glyph = _word(data, end + 2 + 3 * column + jump + 2 * (code - start)) if jump else code
    return (glyph + delta) & 0xFFFF


def _word(data, offset):
    return struct.unpack_from(">H", data, offset)[0]
