"""The table of themes: what each world is made of, on the map and around the board."""

from typing import Callable, NamedTuple

from art.kit import (BERRY, BLUE, GOLD, GREEN, ORANGE, PURPLE, RED, WHITE, Shades, chest, coin, crown, gift,
                     heart)

from . import grounds
from .props import *

MOON_DUST = Shades("#9a8be0", "#6f5fc0", "#4a3c96")
CAVE_ROCK = Shades("#6f7fc9", "#46509c", "#2a2d6b")
GLACIER = Shades("#ffffff", "#8fdcff", "#4a9fdc")
ALPINE = Shades("#cfd0f7", "#9294d9", "#6262ad")
DEADWOOD = Shades("#7a5a9e", "#46306b", "#2a1a47")
HAUNTED = Shades("#9a86c4", "#66529a", "#352560")
AUTUMN = Shades("#ffd966", "#ff9a3c", "#c9601c")
GINGERBREAD = Shades("#e8ad6b", "#c47f3d", "#85501f")


class Theme(NamedTuple):
    soil: Shades  # the ground on the map
    mark: Callable  # one of `grounds`
    wall: Shades  # the sides of the board
    props: list  # what stands beside the road, three landmarks first


def on_isle(*members):
    """Props (prop, x, scale) on a floating island."""
    return cluster((floating_isle(), 0, 0, 1), *((member, x, 98, scale) for member, x, scale in members))


def on_islet(*members):
    """Props (prop, x, scale) on a sandbank."""
    return cluster((islet(), 0, 0, 1), *((member, x, 44, scale) for member, x, scale in members))


def grove(first, second):
    return cluster((second, 42, 26, 0.78), (first, -26, 0, 1))


MEADOW = Theme(Shades("#a9ea7c", "#82d563", "#4fae4c"), grounds.tuft, LEAF, [
    pond(lilies=True).sized(0.9), windmill().sized(0.9), cottage().sized(0.9),
    grove(tree(fruit="#ff5a6e"), tree()), tree(fruit="#ff8fb8").sized(0.85), tree().sized(0.7),
    fence().sized(0.8), bush(bloom=WHITE), toadstool().sized(0.75), flowers(), flowers("#ffe45c", WHITE),
    rock().sized(0.7)])

SNOWFIELD = Theme(Shades("#ffffff", "#dfeffd", "#9cc4ec"), grounds.drift, GLACIER, [
    peak(ALPINE), pond(Shades("#ffffff", "#9fe0fb", "#6ab8ea"), WHITE).sized(0.85), igloo().sized(0.9),
    grove(pine(snowy=True), pine(snowy=True)), pine(snowy=True).sized(0.8), snowman().sized(0.85),
    crystals(GLACIER).sized(0.75), pine(snowy=True).sized(0.5), rock(ALPINE, WHITE).sized(0.75),
    bush(SNOW).sized(0.65)])

DESERT = Theme(Shades("#ffe09a", "#f8c771", "#d9933f"), grounds.drift, CLAY, [
    pyramid().sized(0.95), cluster((pond(), 0, 0, 0.85), (palm(), -50, 84, 0.7), (palm(), 62, 70, 0.55)),
    mesa().sized(0.9), cactus(), palm().sized(0.75), spires(CLAY).sized(0.8), cactus().sized(0.6),
    rock(CLAY).sized(0.8), fern(shades_of("#8fb84a")).sized(0.55), rock(SANDSTONE).sized(0.55)])

VOLCANO = Theme(Shades("#96636b", "#754853", "#4a2a40"), grounds.cracks, BASALT, [
    volcano(), pond(LAVA, BASALT.dark).sized(0.85), volcano().sized(0.6), bare_tree(BASALT).sized(0.8),
    crater(BASALT, LAVA), spires(BASALT).sized(0.85), nest().sized(0.8), crystals(ORANGE).sized(0.65),
    rock(BASALT).sized(0.75), crater(BASALT, LAVA).sized(0.5)])

BLOSSOM_GARDEN = Theme(Shades("#d2f5b0", "#aee596", "#72bf72"), grounds.tuft, BLOSSOM, [
    pagoda().sized(0.95), cluster((pond(lilies=True), 0, 0, 0.9), (bridge(), 0, 44, 1.05)),
    grove(tree(BLOSSOM), tree(BLOSSOM, WHITE)), tree(BLOSSOM, WHITE).sized(0.9), tree(VIOLET).sized(0.7),
    lamp().sized(0.75), bush(BLOSSOM, WHITE).sized(0.85), flowers("#ff7aa8", WHITE), flowers("#b06cf5"),
    rock().sized(0.65)])

SPACE = Theme(Shades("#7a68d2", "#5a49b0", "#3a2d86"), grounds.stardust, PURPLE, [
    moon_base(), crater(MOON_DUST).sized(1.55), rocket().sized(0.95), planet().sized(0.9), saucer(),
    dish().sized(0.9), crater(MOON_DUST).sized(0.8), crystals(MINT).sized(0.6), rock(MOON_DUST).sized(0.7),
    crater(MOON_DUST).sized(0.45)])

CAVE = Theme(Shades("#3f5f9e", "#2e4380", "#1d2759"), grounds.stardust, CAVE_ROCK, [
    pond(MINT, CAVE_ROCK.light).sized(0.9), crystals(VIOLET).sized(1.6),
    cluster((toadstool(MINT), 20, 14, 2.2), (toadstool(VIOLET), -50, 0, 1.2)), spires(CAVE_ROCK).sized(1.3),
    crystals(MINT), toadstool(ROSE).sized(1.4), crystals(ROSE).sized(0.7), spires(CAVE_ROCK).sized(0.65),
    toadstool(MINT).sized(0.75), rock(CAVE_ROCK).sized(0.8), crystals(WATER).sized(0.45)])

JUNGLE_TEMPLE = Theme(Shades("#74cf6e", "#4cb25e", "#27804a"), grounds.tuft, MOSSY, [
    temple(), pond(MINT, MOSSY.mid, lilies=True).sized(0.9), grove(palm(JUNGLE), tree(JUNGLE)),
    tree(JUNGLE, "#ffc531"), palm(JUNGLE).sized(0.85), stone_head(), fern(), torch().sized(0.85),
    bush(JUNGLE, "#ff6a8a"), fern(LEAF).sized(0.6), flowers("#ff8c3a", "#ff5a7a"),
    rock(MOSSY, LEAF.mid).sized(0.7)])

CANDY = Theme(Shades("#ffe0ef", "#ffc2df", "#f08cbf"), grounds.sprinkles, ROSE, [
    cottage(ROSE, GINGERBREAD, snowy=True), pond(ROSE, "#fff6ea").sized(0.88),
    grove(lollipop(), lollipop(MINT)), cupcake(), cupcake(PLASTER, VIOLET).sized(0.75), doughnut(),
    doughnut(COCOA).sized(0.7), lollipop(ORANGE).sized(0.7), candy_cane().sized(0.8), gumdrop(GREEN),
    gumdrop(VIOLET).sized(0.9), gumdrop(GOLD).sized(0.8)])

BEACH = Theme(Shades("#fff5d2", "#fde5a8", "#e3b86e"), grounds.pebbles, WATER, [
    cluster((pond(shades_of("#2fc9e0"), WHITE), 0, 0, 1), (sailboat(), 10, 48, 0.9)), lighthouse(),
    grove(palm(), palm()), palm().sized(0.8), parasol().sized(0.9), parasol(BLUE).sized(0.75),
    sandcastle().sized(0.85), beach_ball().sized(0.85), starfish(), starfish(ROSE).sized(0.8),
    seashell().sized(0.85)])

SKY = Theme(Shades("#b5e4ff", "#8accfb", "#5fa8ec"), grounds.breeze, SNOW, [
    rainbow(), cluster((castle(SNOW, BLUE), 0, 36, 0.72), (cloud(), -42, 0, 0.85), (cloud(), 46, 0, 0.8)),
    cloud().sized(1.2), on_isle((tree(), 0, 0.7)).sized(0.75), air_balloon(ORANGE).sized(0.75),
    cloud(PINK_CLOUD).sized(0.85), cloud().sized(0.65), cloud(PINK_CLOUD).sized(0.45), cloud().sized(0.36)])

FUNFAIR = Theme(Shades("#9ce8b8", "#6fd3a2", "#3da585"), grounds.sprinkles, BERRY, [
    ferris_wheel(), tent(), tent(PURPLE).sized(0.8), fountain().sized(0.9), stall(), stall(BERRY).sized(0.9),
    tree(fruit="#ffe45c").sized(0.8), balloon_bunch().sized(0.85), lamp().sized(0.8),
    bush(bloom="#ff7aa8").sized(0.8), beach_ball().sized(0.8), flowers("#ffe45c")])

PIRATE_SEA = Theme(Shades("#4fd2e0", "#26b0d2", "#1580b5"), grounds.wavelets, BARK, [
    galleon(), on_islet((palm(), -22, 0.85), (standing(chest(True), 62), 40, 1)),
    on_islet((rock(), 44, 0.8), (pirate_flag(), 0, 1), (barrel(), -50, 0.75)).sized(0.85),
    on_islet((lighthouse(), 0, 1)).sized(0.65), whale(), sailboat(), on_islet((palm(), 6, 1)).sized(0.5),
    on_islet((rock(), 0, 1.6)).sized(0.36), on_islet((barrel(), 0, 1.7)).sized(0.3),
    on_islet((starfish(), 0, 1.6)).sized(0.24)])

AIR_MOUNTAINS = Theme(Shades("#d9c4f7", "#b7a2ec", "#8a76d0"), grounds.breeze, ALPINE, [
    on_isle((peak(ALPINE), 0, 0.68)).sized(1.2), on_isle((pagoda(MINT), 14, 0.62), (pine(), -52, 0.42)),
    on_isle((pine(), -34, 0.6), (tree(AUTUMN), 30, 0.6)).sized(0.85),
    cluster((peak(ALPINE), 0, 18, 0.7), (cloud(PINK_CLOUD), -42, 0, 0.6), (cloud(), 44, 0, 0.55)),
    on_isle((crystals(MINT), 0, 1)).sized(0.55), cloud(PINK_CLOUD).sized(0.8),
    on_isle((pine(), 0, 0.9)).sized(0.4), cloud().sized(0.5), floating_isle().sized(0.28)])

PALACE = Theme(Shades("#9a6ae0", "#7a48c9", "#54299c"), grounds.stardust, GOLD, [
    castle(PLASTER, GOLD), fountain(PLASTER).sized(1.15), pond(WATER, GOLD.mid, lilies=True).sized(0.8),
    tree(AUTUMN, "#fff6c2").sized(0.9), standing(chest(True), 100), topiary(GOLD), lamp(GOLD).sized(0.9),
    standing(crown(), 66), crystals(ROSE).sized(0.6), bush(bloom=WHITE).sized(0.75), standing(coin(), 40)])

HALLOWEEN = Theme(Shades("#66509c", "#4c3880", "#2f2059"), grounds.pebbles, DEADWOOD, [
    castle(HAUNTED, ORANGE), pond(shades_of("#7fdc3c"), DEADWOOD.dark).sized(0.82),
    cluster((bare_tree(DEADWOOD), -10, 14, 1.1), (pumpkin(), 40, 0, 0.7)), tree(AUTUMN).sized(0.8),
    cauldron(), fence(HAUNTED), pumpkin().sized(1.1), lamp().sized(0.8), gravestone().sized(0.9),
    pumpkin(False).sized(0.6), toadstool(VIOLET).sized(0.7)])

CHRISTMAS = Theme(Shades("#f5faff", "#cfe0fa", "#8fa8e0"), grounds.drift, RED, [
    cottage(RED, GINGERBREAD, snowy=True),
    cluster((pine(festive=True), 0, 12, 1.3), (standing(gift(), 50), -52, 0, 1),
            (standing(gift(BLUE), 42), 52, 0, 1)),
    grove(pine(snowy=True), pine(snowy=True)), pine(snowy=True, festive=True).sized(0.8),
    snowman(GREEN).sized(0.9), lamp().sized(0.85), candy_cane().sized(0.7), standing(gift(RED), 54),
    standing(gift(GREEN), 44), bush(FIR, RED.mid).sized(0.65)])

VALENTINE = Theme(Shades("#ffd6e2", "#ffb0c9", "#ec7aa5"), grounds.tuft, ROSE, [
    castle(PLASTER, ROSE), pond(WATER, WHITE, lilies=True).sized(0.82), grove(heart_tree(), heart_tree(RED)),
    rose_arch().sized(0.9), fountain(PLASTER).sized(0.85), heart_tree(VIOLET).sized(0.75),
    bush(bloom=RED.mid).sized(0.85), standing(gift(), 52), flowers(RED.mid, WHITE), standing(heart(), 42)])

# The regular map's worlds, from the bottom up.
WORLDS = (MEADOW, SNOWFIELD, DESERT, VOLCANO, BLOSSOM_GARDEN, SPACE, CAVE, JUNGLE_TEMPLE, CANDY, BEACH, SKY,
          FUNFAIR,
          PIRATE_SEA, AIR_MOUNTAINS)
THEMES = {**{f"w{index}": theme for index, theme in enumerate(WORLDS)},
          "vip": PALACE, "halloween": HALLOWEEN, "xmas": CHRISTMAS, "valentine": VALENTINE}


def world_folders(name):
    """Where the game looks for a theme's pictures. Past a map's last level lies a further world."""
    if name == "valentine":
        folders = ["valentine_w0"]
    elif name in ("vip", "halloween", "xmas"):
        folders = [f"{name}_w0", f"{name}_w1"]
    else:
        folders = [name, "w14"] if name == "w13" else [name]
    return [f"Image/world/{folder}/" for folder in folders]
