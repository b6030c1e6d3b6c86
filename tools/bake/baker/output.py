"""What an art module's `build(out)` writes to."""

import json
import plistlib

from .bitmap_font import PRINTABLE_ASCII, bitmap_font_jobs
from .document import document
from .job import BakeError, bytes_job, copy_job, svg_job
from .sheet import sheet_jobs
from .typeface import font_file


class Output:
    """Collects jobs. Paths are those the game loads; sizes are design points; SVG bodies have y down."""

    def __init__(self):
        self.jobs = []

    def picture(self, path, width, height, body, scale=1):
        """A PNG of `body`. A `scale` other than 1 resizes the finished picture."""
        if not path.endswith(".png"):
            raise BakeError(f"{path}: a picture is a .png file")
        self.jobs.append(svg_job(path, document(width, height, body, scale)))

    def sheet(self, plist_path, width, height, frames, scale=1):
        """A sheet of {name: SVG body or Frame}, stored at `scale` pixels per point."""
        try:
            self.jobs += sheet_jobs(plist_path, (width, height), frames, scale)
        except BakeError as error:
            raise BakeError(f"{plist_path}: {error}") from None

    def armature(self, path, armature):
        self.json(path, armature)

    def particles(self, path, settings):
        """A property list of a flat dictionary of numbers, booleans and texts."""
        for key, value in settings.items():
            if not isinstance(value, (int, float, str)):
                raise BakeError(f"{path}: {key} is not a number, a boolean or a text")
        self.jobs.append(bytes_job(path, plistlib.dumps(settings)))

    def json(self, path, data):
        self.text(path, json.dumps(data, allow_nan=False))

    def text(self, path, text):
        self.jobs.append(bytes_job(path, text.encode()))

    def font(self, path, weight):
        """Fills a font role with M PLUS 1 of that weight (400, 500, 700, 800 or 900)."""
        self.jobs.append(copy_job(path, font_file(weight)))

    def bitmap_font(self, path, size, fill="#fff", outline=None, outline_width=None, shadow=0,
                    characters=PRINTABLE_ASCII, weight=900):
        """A .fnt file and its page. `fill` may be a gradient; `shadow` thickens the outline below."""
        if outline_width is None:
            outline_width = size * 0.09 if outline else 0
        self.jobs += bitmap_font_jobs(path, size, fill, outline, outline_width, shadow, characters, weight)
