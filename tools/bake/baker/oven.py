"""Brings the output folder up to date with the sources, doing as little as it can."""

import fcntl
import json
import multiprocessing
import os
import shutil
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from fnmatch import fnmatchcase
from functools import partial
from pathlib import Path

from . import sources
from .job import digest


@dataclass
class Plan:
    """What one source makes: `outputs` maps each path to its key. `jobs` is empty if all are up to date."""

    source: str
    outputs: dict = field(default_factory=dict)
    jobs: list = field(default_factory=list)
    inputs: list = field(default_factory=list)
    error: str = None


@dataclass
class Report:
    written: int = 0
    removed: int = 0
    errors: list = field(default_factory=list)


class Oven:
    """A manifest beside the output folder remembers the key of each file there, and what each art module read
    and made, so that an unchanged module is not even run. The cache holds one finished file per key; its
    entries appear by renaming, so any number of bakes can share it."""

    def __init__(self, assets, out, cache, processes):
        self._assets = assets
        self._out = out
        self._cache = cache
        self._processes = processes
        self._manifest = out.with_name(out.name + "-manifest.json")
        self._baker_stamp = digest(*(path.read_bytes()
                                     for path in sorted(Path(__file__).parent.glob("*.py"))))
        self._baked = {}
        self._modules = {}
        self._report = Report()

    def bake(self, only=None):
        """A faulty source does not stop the others; it is reported, and tried again next time."""
        self._out.mkdir(parents=True, exist_ok=True)
        self._cache.mkdir(parents=True, exist_ok=True)
        with open(self._manifest.with_suffix(".lock"), "w", encoding="utf-8") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._take_manifest()
            plans = self._plan_modules() + self._plan_files()
            owners = self._assign_owners(plans)
            self._run([job for plan in plans for job in plan.jobs
                       if owners[job.path] == plan.source and not self._is_current(job.path, job.key)
                       and fnmatchcase(job.path, only or "*")], owners)
            if not self._report.errors and not only:
                self._remove_all_but(owners)
            self._manifest.write_text(json.dumps({"baked": self._baked, "modules": self._modules}))
        return self._report

    def _take_manifest(self):
        """The file is gone while outputs change, so an interrupted bake leaves no false record."""
        try:
            manifest = json.loads(self._manifest.read_bytes())
            self._baked, self._modules = manifest["baked"], manifest["modules"]
        except (OSError, ValueError, KeyError):
            self._baked, self._modules = {}, {}
        self._manifest.unlink(missing_ok=True)

    def _is_current(self, path, key):
        return self._baked.get(path) == key and (self._out / path).is_file()

    def _stamp(self, inputs):
        paths = (self._assets / name for name in inputs)
        return digest(self._baker_stamp, *(path.read_bytes() if path.is_file() else b"" for path in paths))

    def _plan_modules(self):
        plans, changed = [], []
        for name in sources.art_modules(self._assets):
            known = self._modules.get(name)
            if (known and known["stamp"] == self._stamp(known["inputs"])
                    and all(self._is_current(*output) for output in known["outputs"].items())):
                plans.append(Plan(name, known["outputs"]))
            else:
                changed.append(name)
        if changed:
            with multiprocessing.Pool(min(self._processes, len(changed)), maxtasksperchild=1) as pool:
                for plan in pool.imap(partial(_plan_module, self._assets), changed):
                    plans.append(plan)
                    self._modules.pop(plan.source, None)
                    if not plan.error:
                        self._modules[plan.source] = {"inputs": plan.inputs, "outputs": plan.outputs,
                                                      "stamp": self._stamp(plan.inputs)}
        return plans

    def _plan_files(self):
        plans = [_plan(sources.mirrored_jobs, self._assets, name)
                 for name in sources.mirrored_files(self._assets)]
        if (self._assets / sources.SOUND_FOLDER).is_dir():
            plans.append(_plan(sources.sound_jobs, self._assets, sources.SOUND_FOLDER))
        return plans

    def _assign_owners(self, plans):
        owners = {}
        for plan in sorted(plans, key=lambda plan: plan.source):
            if plan.error:
                self._report.errors.append(f"{plan.source}: {plan.error}")
            for path in plan.outputs:
                if owners.setdefault(path, plan.source) != plan.source:
                    self._report.errors.append(f"{plan.source}: {path} is also made by {owners[path]}")
        return owners

    def _run(self, jobs, owners):
        missing = {job.key: job for job in jobs if not (self._cache / job.key).is_file()}
        with ProcessPoolExecutor(self._processes) as pool:
            failures = dict(zip(missing, pool.map(partial(_make, self._cache), missing.values())))
        for job in jobs:
            if failures.get(job.key):
                self._report.errors.append(f"{owners[job.path]}: {job.path}: {failures[job.key]}")
                continue
            destination = self._out / job.path
            destination.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(self._cache / job.key, destination)
            self._baked[job.path] = job.key
            self._report.written += 1

    def _remove_all_but(self, wanted):
        """Only files that a bake wrote are removed, whatever else the folder holds."""
        for path in set(self._baked) - set(wanted):
            (self._out / path).unlink(missing_ok=True)
            del self._baked[path]
            self._report.removed += 1


def _plan(find_jobs, assets, source):
    try:
        jobs = find_jobs(assets, source)
    except Exception as error:  # Sources are programs: whatever one raises is its own fault to report.
        return Plan(source, error=sources.describe(error))
    outputs = {}
    for job in jobs:
        if outputs.setdefault(job.path, job.key) != job.key:
            return Plan(source, error=f"{job.path} is made twice")
    return Plan(source, outputs, jobs)


def _plan_module(assets, source):
    plan = _plan(sources.module_jobs, assets, source)
    plan.inputs = sources.imported_art(assets)
    return plan


def _make(cache, job):
    """Puts the job's file into the cache. Returns what went wrong, if anything did."""
    try:
        with tempfile.TemporaryDirectory(dir=cache) as folder:
            scratch = Path(folder) / Path(job.path).name
            job.make(scratch)
            os.replace(scratch, cache / job.key)
    except Exception as error:
        return sources.describe(error)
    return None
