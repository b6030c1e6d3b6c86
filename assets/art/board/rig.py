"""Builds an armature together with the sheet of its pictures."""

from art.kit import Frame, at


def key(time, **values):
    return {"t": round(time, 3), **values}


class Rig:
    """Pictures are drawn around the origin, y down; parts and keys are in the engine's space, y up."""

    def __init__(self, name, resolution=1):
        self.name = name
        self.resolution = resolution
        self.frames = {}
        self.parts = []
        self.movements = {}

    def picture(self, name, width, height, drawing):
        frame_name = f"{self.name}/{name}"
        self.frames[frame_name] = Frame(at(width / 2, height / 2, drawing), size=(width, height))
        return frame_name

    def part(self, image=None, **rest):
        self.parts.append({"name": f"part{len(self.parts)}", **({"image": image} if image else {}), **rest})
        return self.parts[-1]["name"]

    def movement(self, name, duration, loop=False):
        """Returns its tracks, to be filled with a list of keys for each part that moves."""
        self.movements[name] = {"name": name, "duration": duration, "loop": loop, "tracks": {}}
        return self.movements[name]["tracks"]

    def write(self, out, path):
        sheet = path.removesuffix(".ExportJson") + "_parts.plist"
        out.sheet(sheet, 1, 1, self.frames, scale=self.resolution)
        out.armature(path, {"name": self.name, "sheets": [sheet], "parts": self.parts,
                            "movements": list(self.movements.values())})


def swing(duration, times, name, first, second):
    """Keys that take one property there and back, `times` over."""
    return [key(duration * step / (2 * times), **{name: second if step % 2 else first}, ease="sineInOut")
            for step in range(2 * times + 1)]
