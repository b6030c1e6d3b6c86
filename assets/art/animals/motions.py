"""The avatar's motions. Each gives the pose at a time t: a loop runs over [0, 1), any other over [0, 1]."""

import math

from art.kit import Pose

# At rest the paws are on either side of the bubble in the launcher.
REST = Pose(left_arm=24, right_arm=24)
DROOP = Pose(squash=0.09, nod=11, tilt=-5, look_y=1, left_arm=6, right_arm=6, ears=52, tail=42, eyes="sad",
             mouth="frown")


def wave(t, cycles=1):
    return math.sin(2 * math.pi * cycles * t)


def swell(t, cycles=1):
    """From 0 up to 1 and back."""
    return (1 - math.cos(2 * math.pi * cycles * t)) / 2


def between(t, *keys):
    """Eases through (time, pose) keys. The face is that of the nearer key."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if t <= end:
            amount = swell((t - start) / (end - start) / 2)
            return Pose(*((b if amount >= 0.5 else a) if isinstance(a, str) else a + (b - a) * amount
                          for a, b in zip(first, second)))
    return keys[-1][1]


def _arms(angle, **others):
    return Pose(left_arm=angle, right_arm=angle, **others)


def breath(t):
    depth = swell(t)
    return _arms(24 + 7 * depth, squash=-0.025 * depth, nod=-1.5 * depth, ears=-4 * depth, tail=-9 * depth)


def idle(t):
    """Looks up at the board, blinks, and looks the other way."""
    glance = wave(t)
    return REST._replace(look_x=glance, look_y=-0.6 * abs(glance), tilt=5 * glance, tail=12 * wave(t, 2),
                         eyes="closed" if 0.46 <= t < 0.56 else "open")


def happy(t):
    """Dances from foot to foot."""
    sway = wave(t)
    return Pose(lift=7 * abs(sway), lean=6 * sway, tilt=6 * sway, squash=0.04 - 0.07 * abs(sway),
                left_arm=95 + 42 * sway, right_arm=95 - 42 * sway, reach=1.15, left_foot=max(0, 9 * sway),
                right_foot=max(0, -9 * sway), tail=14 * wave(t, 2), ears=6 - 10 * abs(sway), eyes="happy",
                mouth="open")


def combo(t):
    """Crouches, then leaps with a fist in the air."""
    crouch = _arms(10, squash=0.13, nod=5, ears=14, eyes="dizzy")
    leap = Pose(lift=30, squash=-0.07, lean=-5, tilt=-7, left_arm=55, right_arm=138, reach=1.45, left_foot=9,
                ears=-6, tail=-16, look_y=-0.6, eyes="wink", mouth="open")
    landing = _arms(75, squash=0.1, ears=18, tail=14, eyes="happy", mouth="open")
    return between(t, (0, REST), (0.17, crouch), (0.5, leap), (0.83, landing), (1, REST))


def victory(t):
    """Jumps for joy with both arms up."""
    height = swell(t) ** 0.7
    return _arms(50 + 88 * height, lift=36 * height, squash=0.11 - 0.18 * height, reach=1 + 0.45 * height,
                 left_foot=10 * height, right_foot=10 * height, ears=16 - 22 * height, tail=15 - 35 * height,
                 look_y=-0.7 * height, eyes="happy", mouth="open")


def worry(t):
    """Trembles with its paws at its cheeks."""
    return _arms(172 + 5 * wave(t, 2), reach=0.72, squash=0.03, nod=4, lean=1.6 * wave(t, 3),
                 look_x=0.8 * wave(t), look_y=-0.5, ears=24, tail=20, eyes="worried", mouth="oh")


def loose(t):
    """Starts, then sinks."""
    shock = _arms(105, squash=-0.07, lift=7, ears=-8, tail=-18, eyes="worried", mouth="oh")
    return between(t, (0, REST), (0.2, shock), (0.4, shock._replace(lift=0)), (1, DROOP))


def loose_loop(t):
    sob = swell(t, 2)
    return DROOP._replace(squash=DROOP.squash - 0.03 * sob, nod=DROOP.nod - 3 * sob,
                          ears=DROOP.ears - 6 * sob,
                          tears=0.01 + 2 * t % 1, mouth="wail" if sob > 0.3 else "frown")


def throwside(t):
    """To the right; the game mirrors it for the left."""
    wind_up = Pose(lean=-9, squash=0.08, tilt=-4, left_arm=50, right_arm=-35, look_x=0.7, look_y=-0.6,
                   tail=18)
    release = Pose(lean=12, squash=-0.07, lift=7, tilt=-3, left_arm=18, right_arm=124, reach=1.55,
                   left_foot=11, look_x=1, look_y=-1, ears=10, tail=-22, mouth="open")
    follow = release._replace(lean=8, lift=0, squash=0, right_arm=92, reach=1.25, left_foot=5)
    return between(t, (0, wind_up), (0.33, release), (0.62, follow), (1, REST))


def throwup(t):
    crouch = _arms(-18, squash=0.13, nod=4, look_y=-0.6, ears=10, tail=16)
    release = _arms(146, squash=-0.1, lift=15, reach=1.55, look_y=-1.3, ears=-6, tail=-20, mouth="open")
    follow = release._replace(lift=2, squash=0, left_arm=112, right_arm=112, reach=1.2)
    return between(t, (0, crouch), (0.33, release), (0.62, follow), (1, REST))


LOOPS = (breath, idle, happy, victory, worry, loose_loop)


def poses(motion, count):
    """Rounded, so that the way back of a symmetrical motion shares its frames with the way there."""
    steps = count if motion in LOOPS else count - 1
    return [Pose(*(value if isinstance(value, str) else round(value, 3) + 0
                   for value in motion(index / steps)))
            for index in range(count)]
