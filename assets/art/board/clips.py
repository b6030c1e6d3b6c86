"""Frame animations as sheets: a clip is a function from its phase to a drawing around the origin."""

from art.kit import Frame, at

SEQUENCES = "Image/animation/sequences/"
BUBBLE_SIDE = 128


def centred(drawing, side=BUBBLE_SIDE):
    return at(side / 2, side / 2, drawing)


def clip_sheet(out, path, name, count, draw, loops=True, side=BUBBLE_SIDE, used=None, scale=1):
    """A clip that does not loop ends on phase 1. Only the middle `used` points of a frame are stored."""
    margin = (side - used) // 2 if used else 0
    last = count if loops else count - 1
    frames = {f"{name}_{index:02d}.png": Frame(centred(draw(index / last), side),
                                               trim=(margin, margin, used, used) if used else None)
              for index in range(count)}
    out.sheet(SEQUENCES + path, side, side, frames, scale=scale)
