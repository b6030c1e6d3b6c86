#!/usr/bin/env python3
"""Screenshots every screen, dialog and world in each screen format, and lays them out on contact sheets."""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

sys.dont_write_bytecode = True
from sheets import MAP, MENU, PLAYER, SHEETS

RUN_SCRIPT = Path(__file__).resolve().parents[2] / "tests/scripts/run"
LABEL_FONT = "assets/Image/fonts/HoboStd.ttf"
THUMBNAIL_WIDTH = 360
COLUMNS = 7


class Format(NamedTuple):
    width: int
    height: int
    banner_height: int = 0


FORMATS = {
    "phone": Format(1080, 1920),
    "tall": Format(1080, 2400),
    "tablet": Format(768, 1024),
    "banner": Format(1080, 1920, banner_height=150),
}


def opening(banner_height):
    yield "# options: --silent 308"
    yield f"await scene == {MAP}"
    yield PLAYER
    if banner_height:
        # A new banner takes effect with the menu's Play button.
        yield from [f"answer 206 {banner_height}", f"open {MENU}", "tap startBtn"]


def make_sheet(options, sheet, format_name):
    """Returns whether every picture of the sheet was taken."""
    width, height, banner_height = (side // options.shrink for side in FORMATS[format_name])
    folder = options.out.resolve() / format_name / sheet
    folder.mkdir(parents=True, exist_ok=True)
    lines, pictures = list(opening(banner_height)), []
    for line in SHEETS[sheet]():
        if line.startswith("screenshot "):
            pictures.append(folder / f"{line.split()[1]}.png")
            pictures[-1].unlink(missing_ok=True)
            line = f"screenshot {pictures[-1]}"
        lines.append(line)
    script = folder / f"{sheet}-{format_name}.drive"
    script.write_text("\n".join(lines) + "\n")
    driver_options = ["--size", f"{width}x{height}", "--draw-every", "100000"]
    played = subprocess.run([RUN_SCRIPT, options.drive, script, *driver_options], check=False)

    # Shrunk as they are read: at full size a long sheet is more than ImageMagick may hold.
    if taken := [f"{picture}[{THUMBNAIL_WIDTH}x]" for picture in pictures if picture.exists()]:
        layout = ["-tile", f"{COLUMNS}x", "-geometry", "+4+4", "-depth", "8"]
        labels = ["-font", options.drive.parent / LABEL_FONT, "-pointsize", "20", "-label", "%t"]
        target = options.out / f"{sheet}-{format_name}.png"
        subprocess.run(["montage", *labels, *taken, *layout, target], check=True)
        print(target, flush=True)
    return played.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--drive", type=Path, default=Path("build/drive"), help="the driver")
    parser.add_argument("--out", type=Path, default=Path("build/gallery"))
    parser.add_argument("--sheets", nargs="+", choices=SHEETS, default=list(SHEETS))
    parser.add_argument("--formats", nargs="+", choices=FORMATS, default=list(FORMATS))
    parser.add_argument("--shrink", type=int, default=1, help="divide the screens' sizes by this, for speed")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    with ThreadPoolExecutor(options.jobs) as pool:
        jobs = [pool.submit(make_sheet, options, sheet, format_name)
                for sheet in options.sheets for format_name in options.formats]
    return 0 if all(job.result() for job in jobs) else 1


if __name__ == "__main__":
    sys.exit(main())
