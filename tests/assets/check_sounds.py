#!/usr/bin/env python3
"""Fails when a baked sound clips, is silent or would leave a gap as it loops.

Usage: check_sounds.py BAKED_DIR

The files are decoded by SDL_mixer itself, since decoders differ in how much of an MP3's padding they keep.
"""

import array
import ctypes
import ctypes.util
import math
import os
import sys
from pathlib import Path

SAMPLE_RATE = 44100
CHANNELS = 2
AUDIO_S16LSB = 0x8010
FULL_SCALE = 32767

LOOPING = ("bg_*.mp3", "out_bubbles.mp3", "fireworks_multiple.mp3")
QUIETEST_PEAK_DB = -18
GAP_DB = -60
GAP_SECONDS = 0.003
SEAM_SECONDS = 0.25


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


def open_mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer"))
    mixer.SDL_RWFromFile.restype = ctypes.c_void_p
    mixer.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
    mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    if mixer.Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16LSB, CHANNELS, 1024, None, 0) != 0:
        sys.exit("SDL_mixer did not open")
    return mixer


def decode(mixer, path):
    """Returns a file's interleaved samples; none when it cannot be read."""
    samples = array.array("h")
    chunk = mixer.Mix_LoadWAV_RW(mixer.SDL_RWFromFile(os.fsencode(path), b"rb"), 1)
    if chunk:
        samples.frombytes(ctypes.string_at(chunk.contents.data, chunk.contents.size))
        mixer.Mix_FreeChunk(chunk)
    return samples


def peak_db(samples):
    return 20 * math.log10(max(max(samples), -min(samples), 1) / FULL_SCALE)


def has_gap(samples):
    """Whether there is a moment of silence near the place where the end meets the start."""
    reach = round(SEAM_SECONDS * SAMPLE_RATE) * CHANNELS
    window = round(GAP_SECONDS * SAMPLE_RATE) * CHANNELS
    seam = samples[-reach:] + samples[:reach]
    return any(peak_db(seam[at:at + window]) < GAP_DB for at in range(0, len(seam) - window, window // 2))


def find_fault(path, samples):
    if not samples:
        return "does not decode"
    peak = peak_db(samples)
    if peak >= 0:
        return "clips"
    if peak < QUIETEST_PEAK_DB:
        return f"is silent or nearly so (peak {peak:.0f} dB)"
    if any(path.match(pattern) for pattern in LOOPING) and has_gap(samples):
        return "has a gap where it loops"
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    paths = sorted(Path(sys.argv[1], "Sounds").rglob("*.mp3"))
    if not paths:
        sys.exit(f"no sounds under {sys.argv[1]}")
    mixer = open_mixer()
    faults = [f"{path} {fault}" for path in paths if (fault := find_fault(path, decode(mixer, path)))]
    mixer.Mix_CloseAudio()
    if faults:
        sys.exit("\n".join(faults))
    print(f"{len(paths)} sounds checked")


if __name__ == "__main__":
    main()
