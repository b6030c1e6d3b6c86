#!/usr/bin/env python3
"""Bakes the sources under assets/ into the tree of files that the game loads (see docs/assets.md)."""

import argparse
import os
import sys
from pathlib import Path

from baker.oven import Oven


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to bake into")
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parents[2] / "assets",
                        help="the folder of sources")
    parser.add_argument("--only", metavar="GLOB", help="bake only the outputs that match, e.g. 'Image/ui/*'")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="processes to run at once")
    options = parser.parse_args()

    out = options.out.resolve()
    cache = Path(os.environ.get("BAKE_CACHE") or out.with_name(out.name + "-cache")).resolve()
    report = Oven(options.assets.resolve(), out, cache, options.jobs).bake(options.only)
    for error in report.errors:
        print(f"bake: error: {error}", file=sys.stderr)
    if report.written or report.removed:
        print(f"bake: {report.written} written, {report.removed} removed")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
