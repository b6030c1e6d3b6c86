"""The pictures and armatures behind the board and the pre-game screen."""

from art.kit import at

from .props import ghost, heart_balloon
from .rigs import ANIMATION_FOLDER, Rig
from .scenes.early_worlds import EARLY_WORLDS
from .scenes.events import BOSS_SCENE, EVENT_SCENES, valentine_veil
from .scenes.landscape import HEIGHT, WIDTH
from .scenes.late_worlds import LATE_WORLDS, cloud_bank, high_sky
from .themes import world_folders
from .wildlife import Area, bats, floaters

RIG_FOLDER = ANIMATION_FOLDER + "rigforge_gamebackground/"
WORLD_SCENES = EARLY_WORLDS + LATE_WORLDS
SCENES = {**{f"w{world}": scene for world, scene in enumerate(WORLD_SCENES)}, **EVENT_SCENES}
CLOUD_BANK_HEIGHT = 470
# How far right of the screen's middle the game stands a world's armature.
RIG_SHIFTS = {2: 13, 5: 185, 9: 125, 11: 30}


def build(out):
    for name, scene in SCENES.items():
        for folder in world_folders(name):
            out.picture(f"{folder}world_bg.png", WIDTH, HEIGHT, "".join(scene.paint()) + scene.at_rest)
    out.picture("Image/world/w10/world_bg1.png", WIDTH, HEIGHT, "".join(high_sky()))
    out.picture("Image/world/w10/world_bg2.png", WIDTH, CLOUD_BANK_HEIGHT,
                at(0, CLOUD_BANK_HEIGHT - HEIGHT, *cloud_bank()))
    out.picture("Image/world/valentine_w0/mask.png", WIDTH, HEIGHT, valentine_veil())

    for world, scene in enumerate(WORLD_SCENES):
        if scene.animate:
            still = None if scene.at_rest else f"Image/world/w{world}/world_bg.png"
            _rig_scene(out, f"w{world + 1}/", f"W{world + 1}-game_background", scene, still,
                       RIG_SHIFTS.get(world, 0))
    _rig_scene(out, "battle_mode/", "battle_mode_gameback", BOSS_SCENE)
    _rig_seasons(out)


def _rig_scene(out, folder, name, scene, picture=None, shift=0):
    """A whole background: the given picture, or else one of its own, under the scene's moving parts."""
    if not picture:
        picture = f"{RIG_FOLDER}{folder}backdrop.png"
        out.picture(picture, WIDTH, HEIGHT, "".join(scene.paint()))
    rig = Rig(name, origin=(WIDTH / 2 + shift, 0))
    rig.add(picture, WIDTH / 2, HEIGHT / 2)
    scene.animate(rig)
    rig.write(out, f"{RIG_FOLDER}{folder}{name}.ExportJson")


def _rig_seasons(out):
    """These stand at the middle of the screen, over a still picture."""
    below_the_board = Area(0, -110, 380, 50)

    rig = Rig("Halloween-gamebackground-w0")
    bats(rig, below_the_board)
    floaters(rig, Area(-60, -190, 0, 0), [rig.drawing(ghost(), 56, 72)])
    rig.write(out, f"{RIG_FOLDER}halloween_w0/{rig.name}.ExportJson")

    rig = Rig("Valentines-gamebackground")
    floaters(rig, below_the_board,
             [rig.drawing(heart_balloon(colour), 64, 108) for colour in ("#f23a55", "#b06cf5")])
    rig.write(out, f"{RIG_FOLDER}valentine_w0/{rig.name}.ExportJson")
