"""A job makes one output file."""

import hashlib
import shutil
import subprocess
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source, worded for whoever wrote it."""


@dataclass
class Job:
    """`make(destination)` writes the output `path`; jobs with equal `key` write equal bytes."""

    path: str
    key: str
    make: Callable


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else part.encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()[:32]


def bytes_job(path, data):
    return Job(path, digest("bytes", data), partial(_write, data))


def copy_job(path, source):
    return Job(path, digest("bytes", Path(source).read_bytes()), partial(shutil.copyfile, source))


def svg_job(path, document):
    return Job(path, digest("svg", document), partial(_render, document))


def _write(data, destination):
    Path(destination).write_bytes(data)


def _render(document, destination):
    command = ["rsvg-convert", "--unlimited", "--output", str(destination)]
    result = subprocess.run(command, input=document.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise BakeError(result.stderr.decode(errors="replace").strip())
