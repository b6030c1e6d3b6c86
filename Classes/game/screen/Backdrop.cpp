/*
 * Builds the scenery behind a level by hanging pictures, armatures and particle systems on a root
 * node that the caller passes in. loadBackgroundAndAnims chooses by map mode and current world,
 * while addWorldScenery and addStillScenery give other callers the bare scenery without effects.
 * Pictures and whole-background rigs are scaled from the middle of the bottom edge, and particles
 * are mapped through the same scaling so that they stay on their spots. Nothing is remembered
 * between calls, so calling twice on one root adds everything twice.
 */
#include "game/screen/Backdrop.h"

#include "engine/Engine.h"
#include "framework/AnimationCache.h"
#include "game/screen/BackdropTables.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

const std::string RIG_FOLDER = "Image/animation/worldmap_gamebackground/rigforge_gamebackground/";
const std::string MAP_RIG_FOLDER = "Image/animation/worldmap_gamebackground/rigforge_worldmap/";
const std::string PARTICLE_FOLDER = "Image/animation/worldmap_gamebackground/particles_effect/";

// The sky world puts one picture below this level and one above it, so its particles, which use
// this level, sit between the two.
constexpr int BACKDROP_Z = 10;
constexpr int SKY_Z = 8;
constexpr int FOREGROUND_Z = 12;

constexpr int TEMPLE_WORLD = 7;
constexpr int CANDY_WORLD = 8;
constexpr int SKY_WORLD = 10;

/// A world whose whole background is an armature, and how far right of the middle that stands.
struct RiggedWorld {
    int world;
    float shift;
};

// Worlds count from zero here. One that is not listed, such as 3, gets a still picture from
// addWorldScenery.
constexpr RiggedWorld RIGGED_WORLDS[] = {{0, 0},   {1, 0}, {2, 13},  {4, 0},
                                         {5, 185}, {6, 0}, {9, 125}, {11, 30}};

void addScenery(Node& root, const Ref<Node>& scenery, int z = BACKDROP_Z, float shift = 0) {
    // Anchored at the middle of its lower edge, the scenery grows upwards and to both sides;
    // onScenery relies on this.
    scenery->setAnchorPoint({0.5f, 0});
    scenery->setPosition({SC_WIDTH_HALF + shift, 0});
    scenery->setScale(SC_BG_SCALE);
    root.addChild(scenery, z);
}

void addWorldPicture(Node& root, const std::string& file = "world_bg.png", int z = BACKDROP_Z) {
    addScenery(root, make<Sprite>(WORLDIMG(file)), z);
}

/// Where a point of the scenery ends up once the scenery is scaled to fill the screen.
Vec2 onScenery(Vec2 point) {
    // Scales x about the middle of the screen and y about the bottom. With a scale of 1.2 and a
    // half width of 320, (100, 50) becomes (120 - 64, 60) = (56, 60).
    return point * SC_BG_SCALE - Vec2((SC_BG_SCALE - 1) * SC_WIDTH_HALF, 0);
}

Ref<Armature> playingArmature(const std::string& folder, const std::string& name) {
    // The file has to be loaded before an armature can be made by its name.
    addArmatureFile(folder + name + ".ExportJson");
    auto armature = make<Armature>(name);
    armature->playWithIndex(0);
    return armature;
}

void addArmatures(Node& root, const std::string& folder, BackdropEffects rows) {
    for (const BackdropEffect& row : rows) {
        Armature* armature = root.addChild(playingArmature(folder, row.name), row.z);
        // A 0 in a row stands for the middle of the screen on that axis. These places are screen
        // positions and do not go through onScenery.
        armature->setPosition({row.x == 0 ? SC_WIDTH_HALF : row.x, row.y == 0 ? SC_HEIGHT_HALF : row.y});
        armature->setScale(row.scaleX, row.scaleY);
    }
}

/// A rig's shift is not scaled with it, so on a tall screen its scenery slides left by this much.
float slideOf(int world) {
    const auto rigged = std::ranges::find(RIGGED_WORLDS, world, &RiggedWorld::world);
    // World 5 has a shift of 185, so at a scale of 1.2 its particles move 37 to the left. Worlds
    // without a rig, and a scale of 1, give 0.
    return rigged == std::end(RIGGED_WORLDS) ? 0 : rigged->shift * (SC_BG_SCALE - 1);
}

void addParticles(Node& root, const std::string& folder, BackdropEffects rows, float slide = 0) {
    for (const BackdropEffect& row : rows) {
        const std::string path = PARTICLE_FOLDER + folder + row.name + ".plist";
        ParticleSystem* particles = root.addChild(make<ParticleSystem>(path), BACKDROP_Z);
        particles->setPosition(onScenery({row.x, row.y}) - Vec2(slide, 0));
        particles->setScale(row.scaleX, row.scaleY);
    }
}

void addRegularWorld(Node& root, int world) {
    if (world == SKY_WORLD) {
        addWorldPicture(root, "world_bg1.png", SKY_Z);
        addWorldPicture(root, "world_bg2.png", FOREGROUND_Z);
        addArmatures(root, MAP_RIG_FOLDER + "w11/", regularmode_w10_armature_anim_info);
    } else {
        addWorldScenery(root, world);
    }

    // Particle folders use the world number as it is, whereas the rig folders in addWorldScenery
    // add one to it.
    addParticles(root, world == TEMPLE_WORLD ? "w7/game_background/" : format("w%d/", world),
                 regularWorldParticles(world), slideOf(world));
    if (world == CANDY_WORLD) {
        // The sprite starts without a picture; the looping animation supplies its frames.
        Sprite* sweet = root.addChild(make<Sprite>(), BACKDROP_Z);
        sweet->setPosition(onScenery({570, 620}));
        sweet->runAction(forever(animate(createAnimate("comp_white", 20, 0.1f))));
    }
}

void addHalloween(Node& root, int world) {
    addWorldPicture(root);
    // Only the first world has Halloween effects; others get the picture alone.
    if (world == 0) {
        addArmatures(root, RIG_FOLDER + "halloween_w0/", hlwmode_w0_armature_anim_info);
        addParticles(root, "halloween_w0/", hlwmode_w0_particle_anim_info);
    }
}

void addValentine(Node& root, int world) {
    addWorldPicture(root);
    if (world == 0)
        addArmatures(root, RIG_FOLDER + "valentine_w0/", valentinemode_armature_anim_info);
    addScenery(root, make<Sprite>("Image/world/valentine_w0/mask.png"));
    // Placed at the middle of the top edge in screen coordinates, so the scenery's scale does not
    // move it.
    root.addChild(make<ParticleSystem>(PARTICLE_FOLDER + "valentine_w0/Lives rain.plist"), BACKDROP_Z)
        ->setPosition({SC_WIDTH_HALF, SC_HEIGHT});
}

} // namespace

void addWorldScenery(Node& root, int world) {
    const auto rigged = std::ranges::find(RIGGED_WORLDS, world, &RiggedWorld::world);
    if (rigged == std::end(RIGGED_WORLDS))
        return addWorldPicture(root);
    // World 4 loads "W5-game_background" from the folder "w5/".
    const std::string name = format("W%d-%s", world + 1, "game_background");
    addScenery(root, playingArmature(RIG_FOLDER + format("w%d/", world + 1), name), BACKDROP_Z,
               rigged->shift);
}

void addStillScenery(Node& root, const char* file) {
    addWorldPicture(root, file);
}

void loadBackgroundAndAnims(Node& root) {
    const int world = gameState().getCurWorld();
    switch (gameState().mapMode) {
    case MapMode::BossBattle:
        addScenery(root, playingArmature(RIG_FOLDER + "battle_mode/", "battle_mode_gameback"));
        break;
    case MapMode::Vip:
        // In this mode any world but the first adds nothing to the root.
        if (world == 0)
            addWorldPicture(root);
        break;
    case MapMode::Halloween:
        addHalloween(root, world);
        break;
    case MapMode::Xmas:
        addWorldPicture(root);
        break;
    case MapMode::Valentine:
        addValentine(root, world);
        break;
    case MapMode::Regular:
    case MapMode::MushroomHut:
        addRegularWorld(root, world);
        break;
    }
}
