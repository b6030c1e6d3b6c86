// The scrolling part of a map screen: its ground, animations and level buttons.

#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "maps/MapGround.h"
#include "maps/MapScreen.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int GROUND_Z = -1;
constexpr float BUTTON_SCALE = 0.95f;
// Distance above and below a button's position within which the button is still drawn.
constexpr float BUTTON_REACH = 140;
constexpr float NUMBER_SCALE = 0.5f;
constexpr Vec2 SPARKLES_IN_BUTTON{52, 40};
constexpr Vec2 FIRE_BESIDE_BUTTON{-5, 0};
constexpr float FIRE_SCALE = 0.8f;

/// How a button shows where its level lies in the player's progress.
struct ProgressLook {
    const char* iconFile;
    /// Null leaves the font to the level's type.
    const char* font;
    Vec2 numberPosition;
};

constexpr ProgressLook PLAYED{"Image/level/icon/%s_enabled.png", nullptr, {52, 10}};
constexpr ProgressLook NEXT_TO_PLAY{"Image/level/icon/%s_max.png", "Hobostd110_orange", {52, 8}};
constexpr ProgressLook NOT_REACHED{"Image/level/icon/%s_disabled.png", "Hobostd110_gray", {52, 27}};

// With maxLevel 7, level 6 looks played, 7 is the next to play and 8 is not reached.
const ProgressLook& progressLook(int level, int maxLevel) {
    if (level == maxLevel)
        return NEXT_TO_PLAY;
    return level < maxLevel ? PLAYED : NOT_REACHED;
}

Ref<Node> makeAnimation(const ArmatureAnimInfo& row) {
    auto armature = make<Armature>(row.name);
    armature->playWithIndex(0, true);
    // An x of 0 in the table stands for the middle of the screen, not for its left edge.
    armature->setPosition({row.x == 0 ? SC_WIDTH_HALF : static_cast<float>(row.x), row.y});
    armature->setScale(row.scale);
    return armature;
}

} // namespace

// A current level outside this image gives the image's nearest one: with firstLevel 100 and 50
// levels, 180 becomes 149. The image needs at least one level, or the bounds of the clamp would be
// reversed.
int MapScreen::levelToShow() const {
    const MapImage& image = shownImage();
    return std::clamp(gameState().*config.curLevel, image.firstLevel,
                      image.firstLevel + image.levelCount - 1);
}

// Needs a table that is not empty, with at least one point in every entry, since front() is taken
// unchecked.
Vec2 MapScreen::positionOf(int level) const {
    const int lastLevel = static_cast<int>(config.positions.size()) - 1;
    return config.positions[static_cast<std::size_t>(std::clamp(level, 0, lastLevel))].front();
}

void MapScreen::loadBackgroundAndAnims() {
    const MapImage& image = shownImage();
    const Size mapSize{SC_WIDTH, image.height};
    mapLayout = actionBarLayer->addChild(loadLayout("Image/level.json"));
    guiPane = mapLayout->seek("guiPane");

    dragPane = mapLayout->addChild(make<ScrollView>(Size{SC_WIDTH, belowBar(0, 0).y}));
    dragPane->setName("dragPane");
    dragPane->setTouchEnabled(true);
    dragPane->setInnerSize(mapSize);
    // A negative offset moves the map down: for a level at 2000 and a half height of 500 it is
    // -1500, which brings the level to the middle of the screen.
    dragPane->setOffset({0, SC_HEIGHT_HALF - positionOf(levelToShow()).y});
    // The listener dereferences ground, which is created further down, so nothing in between may
    // scroll the pane.
    dragPane->setScrollListener([this] { showWhatIsInView(); });

    levelPane = dragPane->addChild(loadLayout(image.layoutFile)->seek("levelPane"));
    levelPane->setChildrenUnordered(true);

    std::vector<Vec2> levels;
    for (int i = 0; i < image.levelCount; ++i)
        levels.push_back(positionOf(image.firstLevel + i));
    // The ground is not the pane's child, since its layers have to keep their order.
    ground = dragPane->addChild(make<MapGround>(image.scenery, levels, mapSize), GROUND_Z);

    if (!showsAnimations())
        return;
    for (const ArmatureAnimInfo& row : image.animations)
        addToMap(makeAnimation(row), row.z, MAP_ARMATURE_REACH);
}

// Levels count from 0 within the mode. The table's baseId turns that into the number under which
// the level's init info is kept, while the label shows level + 1.
void MapScreen::addLevelButton(int level) {
    const LCommon& state = gameState();
    const int maxLevel = state.*config.maxLevel;
    const bool isHard = state.getLevelInitInfo(levelTableOf(config.mode).baseId + level).isHard;
    const LevelLook look = config.lookOf(state.getLevelType(level), isHard);
    const ProgressLook& progress = progressLook(level, maxLevel);

    auto button = make<Button>(engine::format(progress.iconFile, look.icon));
    button->setName(engine::format("btn_%d", level));
    button->setPosition(positionOf(level));
    button->setScale(BUTTON_SCALE);
    addToMap(button, config.buttonZ, BUTTON_REACH);

    const std::string font =
        engine::format("Image/level/icon/%s.fnt", progress.font ? progress.font : look.font);
    Label* number = button->addChild(make<Label>(toString(level + 1), font), 1);
    number->setPosition(progress.numberPosition);
    number->setScale(NUMBER_SCALE);

    // The next level to play is still open to taps; those beyond it get no handler and take no
    // touches.
    if (level <= maxLevel)
        registerClick(button, config.tags.firstLevel + level);
    else
        button->setTouchEnabled(false);
    if (level == maxLevel)
        markNextLevel(*button, isHard);
}

// The sparkles are a child of the button and share its scale and visibility. The fire of a hard
// level stands on the map with a z of its own, so it needs the button's position to be set already
// and is recorded as a separate decoration.
void MapScreen::markNextLevel(Widget& button, bool isHard) {
    bounce(&button);
    if (!isHard) {
        button.addChild(make<ParticleSystem>("Image/level/Current  level.plist"))
            ->setPosition(SPARKLES_IN_BUTTON);
        return;
    }
    auto fire = make<ParticleSystem>("Image/animation/hard_level/Fire-bkg-currentLVL.plist");
    fire->setPosition(button.getPosition() + FIRE_BESIDE_BUTTON);
    fire->setScale(FIRE_SCALE);
    addToMap(fire, config.fireZ, BUTTON_REACH);
}

void MapScreen::addToMap(const Ref<Node>& node, int z, float reach) {
    // The height is read once, so a node must be placed before it is added and should not be moved
    // up or down later. At y 1000 with a reach of 140 it is kept as 860 to 1140.
    const float y = node->getPosition().y;
    decorations.push_back({levelPane->addChild(node, z), y - reach, y + reach});
}

// Sets the visibility of every decoration on each scroll, overriding whatever else set it. One
// that spans 860 to 1140 is shown for a view that starts at 1100 and hidden for one that starts at
// 1150; touching the edge counts as visible.
void MapScreen::showWhatIsInView() {
    const Rect view = dragPane->visibleArea();
    ground->showArea(view);
    for (const Decoration& decoration : decorations)
        decoration.node->setVisible(decoration.top >= view.minY() && decoration.bottom <= view.maxY());
}

// Puts the map back to its plain state with the ranking pane withdrawn. It assigns fixed values
// instead of toggling, so it serves both the first build and a tap on the overlay.
void MapScreen::refreshWorldState() {
    Widget* overlayShade = mapLayout->seek("selAround");
    overlayShade->setPosition({SC_WIDTH_HALF, SC_HEIGHT_HALF});
    overlayShade->setScale(SC_BG_SCALE);
    levelPane->setPosition({});
    levelPane->setScale(1);
    withdraw(*mapLayout->seek("selPane"));
    friendAvatarLayer->setVisible(true);
}
