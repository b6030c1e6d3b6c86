"""The library of props that the maps and the backgrounds share."""

from .base import *
from .buildings import *
from .fliers import *
from .land import *
from .plants import *
from .things import *
