/*
 * Lets a script see the screen and touch it. describeScreen() gathers what shows into one value,
 * which `look` returns and the interpreter's `await` tests. Commands that name a widget find a
 * place to touch through the inspector, while the others take coordinates, and both kinds end in
 * touches on the Director. `open` bypasses touch and replaces the scene directly.
 */
#include "engine/core/Format.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/CBaseLayer.h"
#include "framework/Screens.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Inspector.h"

using namespace engine;

namespace {

constexpr int DRAG_FRAMES = 8;

const std::map<int, ScreenId> SCREENS = {
    {SCENE_MAIN_MENU, ScreenId::MainMenu},
    {SCENE_CHARACTER_SELECTION, ScreenId::CharacterSelection},
    {SCENE_REGULAR_MAP, ScreenId::RegularMap},
    {SCENE_WHEEL, ScreenId::Wheel},
    {SCENE_PRE_GAME, ScreenId::PreGame},
    {SCENE_GAME, ScreenId::Game},
    {SCENE_VIP_MAP, ScreenId::VipMap},
    {SCENE_HALLOWEEN_MAP, ScreenId::HalloweenMap},
    {SCENE_XMAS_MAP, ScreenId::XmasMap},
    {SCENE_VALENTINE_MAP, ScreenId::ValentineMap},
    {SCENE_HUT, ScreenId::Hut},
};

Vec2 takePoint(Arguments& arguments) {
    // Read on a line of its own to make plain that x comes before y on the script line.
    const double x = arguments.number();
    return {x, arguments.number()};
}

/// The topmost label of a name gets that name as its key, and the others a number after it.
Value visibleTexts() {
    Value texts;
    std::map<std::string, int> uses;
    for (Widget* widget : inspector::visibleWidgets()) {
        if (const auto* label = dynamic_cast<Label*>(widget)) {
            const std::string& name = label->getName();
            const int use = ++uses[name];
            // Two labels called "score" and one without a name give the keys "score", "score#2"
            // and "#1".
            texts.add(use == 1 && !name.empty() ? name : format("%s#%d", name, use), label->getString());
        }
    }
    return texts;
}

/// The names of the pictures in view that have one, buttons aside.
Value visiblePictures() {
    Value::List names;
    for (Widget* widget : inspector::visibleWidgets()) {
        if (dynamic_cast<ImageView*>(widget) && !dynamic_cast<Button*>(widget) && !widget->getName().empty())
            names.emplace_back(widget->getName());
    }
    return Value(std::move(names));
}

Value look(Session& session, Arguments&) {
    Value view = describeScreen();
    // Added here and not in describeScreen(), which `await` calls over and over and which should
    // leave the requests alone.
    view.add("requests", session.takeRequests());
    return view;
}

/// Where a touch reaches the widget with that name or #tag.
Vec2 pointOf(const std::string& wanted) {
    // Tells the two failures apart: a widget that shows but cannot be touched, and none that shows
    // at all.
    bool isShown = false;
    for (Widget* widget : inspector::visibleWidgets()) {
        // "#12" finds a widget by its tag 12. An empty name matches nothing; otherwise it would
        // find the first widget without a name.
        if (wanted.empty() || (widget->getName() != wanted && format("#%d", widget->getTag()) != wanted))
            continue;
        isShown = true;
        // When several widgets match, one that is covered is passed over for the next that a touch
        // can reach.
        if (const auto point = inspector::reach(*widget))
            return *point;
    }
    throw CommandError(wanted + (isShown ? " is covered or takes no touches" : " is absent or off screen"));
}

Value tap(Session& session, Arguments& arguments) {
    // The whole rest of the line is the name, so it may contain spaces.
    session.tapAt(pointOf(arguments.rest()));
    return {};
}

// Runs no frame, so a script can put several touches into one frame and has to add a `wait` where
// it wants time between them.
Value touch(Session&, Arguments& arguments) {
    const std::string phase = arguments.word();
    const Vec2 point = takePoint(arguments);
    if (phase == "down")
        Director::instance().touchDown(point);
    else if (phase == "move")
        Director::instance().touchMove(point);
    else if (phase == "up")
        Director::instance().touchUp(point);
    else
        throw CommandError("a touch goes down, move or up");
    return {};
}

// Each move gets a frame of its own, so the game sees the finger travel. No frame follows the
// release; its effects show when the next one runs.
void dragSlowly(Session& session, Vec2 from, Vec2 to) {
    Director& director = Director::instance();
    director.touchDown(from);
    // The finger rests at the end, so that nothing glides on.
    for (int frame = 1; frame <= 2 * DRAG_FRAMES; ++frame) {
        // With 8 drag frames, frame 4 is halfway and frame 8 at the end; from 9 to 16 the fraction
        // stays at 1.
        director.touchMove(mix(from, to, std::min(1.0f, static_cast<float>(frame) / DRAG_FRAMES)));
        session.runFrame();
    }
    director.touchUp(to);
}

Value drag(Session& session, Arguments& arguments) {
    // Taken before the call below, since two takePoint() calls among its arguments could run in
    // either order and swap the ends.
    const Vec2 from = takePoint(arguments);
    dragSlowly(session, from, takePoint(arguments));
    return {};
}

Value pull(Session& session, Arguments& arguments) {
    // One word only, unlike in `tap`, because the distance follows: "pull list 0 200" drags from a
    // reachable point of "list" to 200 units further along y.
    const Vec2 from = pointOf(arguments.word());
    dragSlowly(session, from, from + takePoint(arguments));
    return {};
}

Value open(Session& session, Arguments& arguments) {
    const auto screen = SCREENS.find(arguments.integer());
    if (screen == SCREENS.end())
        throw CommandError("no screen has that id");
    // Lets a scene change that is under way finish before the next one starts. The second settle()
    // below makes the new screen ready for the following command.
    session.settle();
    const Ref<Scene> scene = makeScene(screen->second);
    if (!scene)
        throw CommandError("that screen is not installed");
    Director::instance().replaceScene(scene);
    session.settle();
    return {};
}

Value screenshot(Session&, Arguments& arguments) {
    Director& director = Director::instance();
    if (!director.getRenderer())
        throw CommandError("nothing is drawn with --no-render");
    // Drawn afresh, because the session may draw only some of its frames and the last picture
    // could be out of date.
    director.draw();
    if (const std::string file = arguments.rest(); !director.getRenderer()->readPixels().savePng(file))
        throw CommandError("cannot write " + file);
    return {};
}

} // namespace

Value describeScreen() {
    // Without a running screen the scene is SCENE_NONE and the popups are empty, but the texts,
    // pictures and buttons of the overlay are still listed.
    const CBaseLayer* screen = runningScreen();
    Value::List buttons;
    // The x and y are a point where a touch reaches the button, not necessarily its middle, and
    // can be given to `touch` as they are.
    for (const auto& [widget, point] : inspector::buttons())
        buttons.push_back(Value::object(
            {{"name", widget->getName()}, {"tag", widget->getTag()}, {"x", point.x}, {"y", point.y}}));
    return Value::object({{"scene", screen ? screen->getSceneID() : SCENE_NONE},
                          {"changing", Director::instance().isChangingScene()},
                          {"popups", Value::listOf(screen ? screen->popupIds() : std::vector<int>{})},
                          {"texts", visibleTexts()},
                          {"pictures", visiblePictures()},
                          {"buttons", std::move(buttons)}});
}

void addScreenCommands(CommandTable& table) {
    table.insert({{"look", look},
                  {"tap", tap},
                  {"touch", touch},
                  {"drag", drag},
                  {"pull", pull},
                  {"open", open},
                  {"screenshot", screenshot}});
}
