"""Finds the sources under the asset folder and turns each into jobs."""

import importlib
import json
import sys
import traceback
from pathlib import Path

import sounds

from .job import BakeError, Job, copy_job, digest, svg_job
from .output import Output

MIRRORED_FOLDERS = ("Image", "engine", "map", "Languages", "services")
ART_FOLDER = "art"
SOUND_FOLDER = "Sounds"


def files_under(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file() and not path.name.startswith("."))


def art_modules(assets):
    """The names, relative to `assets`, of the modules that have a `build(out)`."""
    return [path.relative_to(assets).as_posix() for path in sorted((assets / ART_FOLDER).rglob("*.py"))
            if b"\ndef build(" in b"\n" + path.read_bytes()]


def mirrored_files(assets):
    return [path.relative_to(assets).as_posix()
            for folder in MIRRORED_FOLDERS for path in files_under(assets / folder)]


def mirrored_jobs(assets, name):
    source = assets / name
    out = Output()
    if name.endswith(".svg"):
        return [svg_job(name.removesuffix(".svg") + ".png", source.read_text(encoding="utf-8"))]
    data = json.loads(source.read_bytes()) if name.endswith(".json") else None
    if name.endswith(".particle.json"):
        out.particles(name.removesuffix(".particle.json") + ".plist", data)
    elif name.endswith(".armature.json"):
        out.armature(name.removesuffix(".armature.json") + ".ExportJson", data)
    else:
        return [copy_job(name, source)]
    return out.jobs


def sound_jobs(assets, _name):
    return [Job(str(path), digest("sound", fingerprint), make)
            for path, fingerprint, make in sounds.jobs(assets)]


def module_jobs(assets, name):
    """Runs an art module. Call it in a fresh process, so that `imported_art` tells what it depends on."""
    sys.path.insert(0, str(assets))
    out = Output()
    importlib.import_module(name.removesuffix(".py").replace("/", ".")).build(out)
    return out.jobs


def imported_art(assets):
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    return sorted(Path(file).relative_to(assets).as_posix()
                  for file in files if file and Path(file).is_relative_to(assets))


def describe(error):
    """One line for a fault that explains itself, and the innermost calls for any other."""
    if isinstance(error, (BakeError, json.JSONDecodeError, OSError)):
        return str(error)
    return "\n" + "".join(traceback.format_exception(error, limit=-3)).rstrip()
