"""Runs the baker on small trees of sources."""

import os
import plistlib
import re
import struct
import subprocess
import sys
import tempfile
import unittest
from itertools import combinations
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="7"><rect width="5" height="5"/></svg>'


def module(*statements):
    body = "".join(f"    {line}\n" for line in statements)
    return "from baker.sheet import Frame\ndef build(out):\n" + body


def png_size(path):
    return struct.unpack(">LL", path.read_bytes()[16:24])


def numbers(text):
    return [int(number) for number in re.findall(r"\d+", text)]


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def write(self, name, content):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content)
        return path

    def bake(self, *options, status=0):
        command = [sys.executable, "-B", BAKE, "--assets", self.root / "assets", "--out", self.out, *options]
        result = subprocess.run(command, capture_output=True, text=True, check=False,
                                env={**os.environ, "BAKE_CACHE": str(self.root / "cache")})
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def test_single_files_are_converted(self):
        self.write("Image/a b.svg", SQUARE)
        self.write("Image/dust.particle.json", '{"count": 3, "loops": true}')
        self.write("Image/bee.armature.json", "{}")
        self.write("map/notes.txt", "text")
        self.bake()
        self.assertEqual(png_size(self.out / "Image/a b.png"), (12, 7))
        self.assertEqual(plistlib.loads((self.out / "Image/dust.plist").read_bytes()),
                         {"count": 3, "loops": True})
        self.assertEqual((self.out / "Image/bee.ExportJson").read_text(), "{}")
        self.assertEqual((self.out / "map/notes.txt").read_text(), "text")

    def test_outputs_follow_their_sources(self):
        self.write("art/table.py", "WORD = 'one'")
        family = self.write("art/family.py", module("from .table import WORD", "out.text('word.txt', WORD)"))
        self.write("map/other.txt", "other")
        self.bake("--only", "map/*")
        self.assertFalse((self.out / "word.txt").exists())
        self.assertIn("1 written", self.bake())
        self.assertEqual(self.bake(), "")

        self.write("art/table.py", "WORD = 'two'")
        (self.out / "map/other.txt").unlink()
        self.assertIn("2 written", self.bake())
        self.assertEqual((self.out / "word.txt").read_text(), "two")

        family.unlink()
        (self.out / "foreign.txt").write_text("not the baker's")
        self.bake()
        self.assertEqual(sorted(path.name for path in self.out.iterdir()), ["foreign.txt", "map"])

    def test_a_fault_names_its_source_every_time_and_spares_the_rest(self):
        faults = {
            "Image/torn.svg": "<svg",
            "Image/torn.json": "{",
            "art/raises.py": module("1 / 0"),
            "art/torn.py": module("out.picture('torn.png', 4, 4, '<g>')"),
            "art/huge.py": module("out.sheet('huge.plist', 1500, 1500, {'a': '<g/>', 'b': '<a/>'})"),
            "art/twice.py": module("out.text('twice.txt', 'a')", "out.text('twice.txt', 'b')"),
            "art/rival.py": module("out.text('map/claimed.txt', 'b')"),
        }
        for name, content in {**faults, "map/claimed.txt": "a", "map/sound.txt": "fine"}.items():
            self.write(name, content)
        for _ in range(2):
            errors = self.bake(status=1)
            for name in faults:
                self.assertIn(name, errors)
        self.assertTrue((self.out / "map/sound.txt").exists())

    def test_sheet_frames_lie_apart_on_their_page(self):
        self.write("art/sheet.py", module(
            "frames = {f'f{n}': Frame('<g/>', size=(20 + 14 * n, 90 - 8 * n)) for n in range(9)}",
            "frames.update(twin=frames['f3'], trimmed=Frame('<g/>', trim=(10, 20, 30, 40)))",
            "out.sheet('s.plist', 100, 80, frames, scale=0.5)"))
        self.bake()
        sheet = plistlib.loads((self.out / "s.plist").read_bytes())
        frames = sheet["frames"]
        self.assertEqual(sheet["metadata"], {"textureFileName": "s.png", "scale": 0.5})
        self.assertEqual(frames.pop("twin"), frames["f3"])
        trimmed = frames["trimmed"]
        self.assertEqual((numbers(trimmed["frame"])[2:], trimmed["spriteOffset"], trimmed["sourceSize"]),
                         ([15, 20], "{5,10}", "{50,40}"))

        page = png_size(self.out / "s.png")
        boxes = [numbers(frame["frame"]) for frame in frames.values()]
        for box in boxes:
            self.assertTrue(all(box[axis] + box[axis + 2] <= page[axis] for axis in (0, 1)), box)
        for pair in combinations(boxes, 2):
            gaps = (b[axis] - a[axis] - a[axis + 2] for a, b in (pair, pair[::-1]) for axis in (0, 1))
            self.assertGreaterEqual(max(gaps), 2, pair)

    def test_bitmap_font_is_proportional(self):
        self.write("art/font.py", module("out.bitmap_font('f.fnt', 100, characters='iW<')"))
        self.bake()
        glyphs = re.findall(r"char id=(\d+).*xadvance=(\d+)", (self.out / "f.fnt").read_text())
        advances = {chr(int(code)): int(advance) for code, advance in glyphs}
        self.assertEqual(set(advances), set(" iW<"))
        self.assertTrue(20 < advances["i"] < 45 and 85 < advances["W"] < 125, advances)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
