"""Packs frames onto one page and describes them in a property list."""

import math
import plistlib
from dataclasses import dataclass
from pathlib import PurePosixPath

from .document import document
from .job import BakeError, bytes_job, svg_job

PAGE_LIMIT = 2048
PADDING = 2


@dataclass(frozen=True)
class Frame:
    """A frame with a `size` (w, h) of its own, or one of which only `trim` (left, top, w, h) is stored."""

    body: str
    size: tuple = None
    trim: tuple = None


def pack(sizes):
    """Lays rectangles out in shelves on a roughly square page. Returns their corners and the page's size."""
    area = sum((width + PADDING) * (height + PADDING) for width, height in sizes)
    widest = max(width for width, _ in sizes) + 2 * PADDING
    limit = max(widest, min(PAGE_LIMIT, int(math.sqrt(area)) + widest))
    corners = [None] * len(sizes)
    x = y = PADDING
    page_width = page_height = 0
    for index in sorted(range(len(sizes)), key=lambda i: -sizes[i][1]):
        width, height = sizes[index]
        if x + width + PADDING > limit:
            x, y = PADDING, page_height
        corners[index] = (x, y)
        x += width + PADDING
        page_width = max(page_width, x)
        page_height = max(page_height, y + height + PADDING)
    if max(page_width, page_height) > PAGE_LIMIT:
        raise BakeError(f"the frames need a page of {page_width} x {page_height} and the limit is "
                        f"{PAGE_LIMIT}: trim them or lower the scale")
    return corners, (page_width, page_height)


def cell(corner, box, body, scale=1):
    """The part `box` (left, top, w, h; pixels) of a drawing, placed at a corner of the page."""
    return (f'<svg x="{corner[0]}" y="{corner[1]}" width="{box[2]}" height="{box[3]}" '
            f'viewBox="{box[0]} {box[1]} {box[2]} {box[3]}"><g transform="scale({scale})">{body}</g></svg>')


def sheet_jobs(plist_path, size, frames, scale):
    """The page and its list. Frames that are drawn alike share one place on the page."""
    if not frames:
        raise BakeError("the sheet has no frames")
    frames = {name: _completed(frame, size) for name, frame in frames.items()}
    distinct = list(dict.fromkeys(frames.values()))
    boxes = [_pixels(frame.trim or (0, 0, *frame.size), scale) for frame in distinct]
    corners, page_size = pack([box[2:] for box in boxes])

    cells, entries = [], {}
    for frame, box, corner in zip(distinct, boxes, corners):
        cells.append(cell(corner, box, frame.body, scale))
        entries[frame] = {"frame": "{%s,%s}" % (_pair(corner), _pair(box[2:]))}
        if frame.trim:
            entries[frame].update(spriteOffset=_pair(box[:2]), sourceSize=_pair(_pixels(frame.size, scale)))

    page_path = PurePosixPath(plist_path).with_suffix(".png")
    metadata = {"textureFileName": page_path.name}
    if scale != 1:
        metadata["scale"] = float(scale)
    listing = {"frames": {name: entries[frame] for name, frame in frames.items()}, "metadata": metadata}
    return [svg_job(str(page_path), document(*page_size, "".join(cells))),
            bytes_job(plist_path, plistlib.dumps(listing))]


def _completed(frame, size):
    if isinstance(frame, str):
        return Frame(frame, size)
    return Frame(frame.body, frame.size or size, frame.trim)


def _pixels(points, scale):
    return tuple(round(value * scale) for value in points)


def _pair(values):
    return "{%d,%d}" % tuple(values)
