"""The drawing kit. Every function returns an SVG fragment, y down, centred on the origin unless it says
otherwise; `at` places it."""

from baker.sheet import Frame
from baker.typeface import text_width

from .animals import ANIMAL_NAMES, Pose, animal, animal_bounds, animal_head
from .boosts import BOOST_NAMES, boost
from .bubbles import ball, bubble, emblem
from .friends import FRIEND_COUNT, friend
from .glyphs import GLYPHS, glyph
from .icons import *
from .palette import *
from .svg import *
from .widgets import counter_pill, panel, pill_button, ribbon, round_button, well
