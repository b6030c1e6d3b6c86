#!/usr/bin/env python3
"""Fails when the sources spell out the path of an asset that was not baked.

Usage: check_paths.py BAKED_DIR

A path with a placeholder must match some file; `tour` has the game fill the placeholders in.
"""

import glob
import re
import sys
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
SOURCE_FOLDERS = ["Classes", "engine", "services", "proj.desktop"]
ASSET_PATH = re.compile(r'"((?:Image|Sounds|Languages|fonts|map|services|engine)/[^"]*)"')
PLACEHOLDER = re.compile(r"%\d*[ds]")


def spelled_paths():
    for folder in SOURCE_FOLDERS:
        for source in sorted((PROJECT / folder).rglob("*.[ch]*")):
            for number, line in enumerate(source.read_text().splitlines(), 1):
                if not line.lstrip().startswith(("#include", "//")):
                    for path in ASSET_PATH.findall(line):
                        yield f"{source.relative_to(PROJECT)}:{number}", path


def is_baked(baked, path):
    pattern = PLACEHOLDER.sub("*", glob.escape(path))
    is_only_the_start = not Path(path).suffix
    return bool(glob.glob(pattern + "*" * is_only_the_start, root_dir=baked))


def main():
    paths = list(spelled_paths())
    absent = [f"{place}: {path} was not baked" for place, path in paths if not is_baked(sys.argv[1], path)]
    print("\n".join(absent) or f"{len(paths)} paths found")
    return 1 if absent or not paths else 0


if __name__ == "__main__":
    sys.exit(main())
