"""Bakes the ABC scores and the synth recipes under assets/Sounds into MP3 files (see docs/sound.md)."""

import configparser
import functools
import os
import re
import subprocess
import tempfile
from pathlib import Path

SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SAMPLE_RATE = 44100
FLOAT_SAMPLES = ("-e", "floating-point", "-b", 32)

MUSIC_LOUDNESS_DB = -17  # over the whole track
EFFECT_LOUDNESS_DB = -12  # over the loudest 50 ms
PEAK_CEILING_DB = -1.5  # an MP3 decodes a little higher than its source
HEADROOM_DB = 18  # layers are kept this far down, so that their sum cannot clip

# Holds the rare peaks of a score down, so that it can be loud.
LIMITER_INPUT_DB = -28
LIMITER = ("compand", "0.0002,0.08", "3:-80,-80,-17,-17,0,-15", 0, -17, 0.002)
CUT_RUMBLE = ("highpass", 45)
TRIM_TAIL = ("reverse", "silence", 1, "1s", "-56d", "fade", "h", 0.02, "reverse")
REVERB_ROOM_SECONDS = 1.5

# The stage that every score plays on: controller 10 pans, 91 sends to the reverb.
STAGE = """\
%%MIDI control 10 72
%%MIDI control 91 70
%%MIDI control chord 10 44
%%MIDI control chord 91 55
"""
TICKS_PER_QUARTER = 480


def jobs(assets_dir):
    """Yields (output path, fingerprint, make) for every sound; make(destination) writes the file."""
    folder = Path(assets_dir) / "Sounds"
    baker = Path(__file__).read_bytes()
    for path in sorted(folder.rglob("*.abc")):
        score = path.read_text(encoding="utf-8")
        output = path.relative_to(assets_dir).with_suffix(".mp3").as_posix()
        yield output, baker + score.encode(), functools.partial(bake_score, score)

    table = (folder / "effects.ini").read_text(encoding="utf-8")
    for name in read_recipes(table).sections():
        if name.startswith("sfx/"):
            fingerprint = baker + (table + name).encode()
            yield f"Sounds/{name}.mp3", fingerprint, functools.partial(bake_effect, table, name)


def run(*command):
    """Runs a tool and returns all that it printed."""
    words = [str(word) for word in command]
    result = subprocess.run(words, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False,
                            env={**os.environ, "LC_ALL": "C"})
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(words)} failed:\n{result.stdout}")
    return result.stdout


def sox(*arguments):
    """Runs sox with repeatable noise and no dither."""
    return run("sox", "-R", "-D", *arguments)


class Studio(tempfile.TemporaryDirectory):
    """A scratch folder in which each step of the work on one sound writes a new WAV file."""

    takes = 0

    def __enter__(self):
        return self

    def new_file(self, suffix=".wav"):
        self.takes += 1
        return Path(self.name) / f"{self.takes}{suffix}"

    def process(self, inputs, *effects):
        take = self.new_file()
        sox(*inputs, "-r", SAMPLE_RATE, *FLOAT_SAMPLES, take, *effects)
        return take

    def mix(self, takes, *effects):
        inputs = [word for take in takes for word in ("-v", 1, take)]
        return self.process(["-m", *inputs] if len(takes) > 1 else inputs, *effects)

    def fold(self, take, seconds):
        """Cuts a take to a loop; what rings on past its end is heard over its start."""
        length = f"{round(seconds * SAMPLE_RATE)}s"
        tail = self.process([take], "trim", length)
        return self.mix([take, tail], "trim", 0, length)


def measure(take):
    """Returns the peak, the average loudness and that of the loudest 50 ms, in dB."""
    # stats ignores its first quarter second when it seeks the loudest moment, hence the padding.
    report = sox(take, "-n", "pad", 0.25, "stats")
    labels = ("Pk lev", "RMS lev", "RMS Pk")
    return [float(re.search(rf"^{label} dB\s+(\S+)", report, re.MULTILINE)[1]) for label in labels]


def encode(studio, take, destination, loops, loudness):
    """Brings a take to its loudness, as far as its peak allows, and writes the MP3."""
    peak, average, loudest = measure(take)
    wanted = loudness - (average if loops else loudest)
    gain = min(wanted, PEAK_CEILING_DB - peak)
    master = studio.new_file()
    sox(take, "-b", 16, master, "gain", gain, *(() if loops else TRIM_TAIL))
    # The header that lame writes tells the decoder how much padding to drop; loops depend on it.
    run("lame", "--quiet", "--noreplaygain", "-V", 4, "-q", 7, "--resample", SAMPLE_RATE / 1000,
        master, destination)


def compile_score(studio, score):
    """Returns a score's MIDI file. A bar of the wrong length is an error."""
    source, midi = studio.new_file(".abc"), studio.new_file(".mid")
    source.write_text(re.sub(r"(?m)^%%MIDI program .*\n", lambda line: line[0] + STAGE, score), "utf-8")
    report = run("abc2midi", source, "-o", midi)
    if "Error" in report or "Warning" in report:
        raise RuntimeError(f"abc2midi objects to this score:\n{report}\n{score}")
    return midi


def playing_time(midi):
    """Returns the seconds that a score of one tempo lasts, to the nearest eighth note."""
    events = run("mftext", midi)
    last_tick = max(int(tick) for tick in re.findall(r"Time=(\d+)", events))
    quarter_seconds = int(re.search(r"quarter-note=(\d+)", events)[1]) / 1e6
    return round(2 * last_tick / TICKS_PER_QUARTER) / 2 * quarter_seconds


def perform(studio, midi):
    take = studio.new_file()
    run("fluidsynth", "-niq", "-f", os.devnull, "-r", SAMPLE_RATE, "-O", "float", "-g", 0.3, "--chorus=0",
        "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4", "-o", "synth.reverb.level=0.6",
        "-o", "synth.dynamic-sample-loading=1", "-F", take, SOUNDFONT, midi)
    return take


def bake_score(score, destination):
    loops = "N:loop" in score.splitlines()
    with Studio() as studio:
        midi = compile_score(studio, score)
        take = perform(studio, midi)
        _, average, _ = measure(take)
        take = studio.process([take], *CUT_RUMBLE, "gain", LIMITER_INPUT_DB - average, *LIMITER)
        if loops:
            take = studio.fold(take, playing_time(midi))
        encode(studio, take, destination, loops, MUSIC_LOUDNESS_DB if loops else EFFECT_LOUDNESS_DB)


def read_recipes(table):
    recipes = configparser.ConfigParser(interpolation=None)
    recipes.read_string(table)
    return recipes


def synthesise(studio, recipes, name, voices):
    """Mixes the layers of a recipe. `voices` keeps the sections that were already rendered."""
    layers = []
    for line in recipes[name]["layers"].strip().splitlines():
        start, gain, source, *effects = line.split()
        if source == "synth":
            inputs = ["-r", SAMPLE_RATE, "-c", 1, "-n"]
            effects = ["synth", *effects]
            gain = float(gain) - HEADROOM_DB
        else:
            if source not in voices:
                voices[source] = synthesise(studio, recipes, source, voices)
            inputs = [voices[source]]
        layers.append(studio.process(inputs, *effects, "gain", gain, "pad", start))
    return studio.mix(layers)


def bake_effect(table, name, destination):
    recipes = read_recipes(table)
    recipe = recipes[name]
    with Studio() as studio:
        take = synthesise(studio, recipes, name, voices={})
        finish = recipe.get("finish", "").split()
        take = studio.process([take], "pad", 0, REVERB_ROOM_SECONDS, *finish, *CUT_RUMBLE)
        loops = "loop" in recipe
        if loops:
            take = studio.fold(take, recipe.getfloat("loop"))
        encode(studio, take, destination, loops, recipe.getfloat("loudness", EFFECT_LOUDNESS_DB))
