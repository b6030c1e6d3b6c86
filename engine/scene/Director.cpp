/*
 * Moves time on by whole frames and carries a change of scene through them. A requested change
 * goes from `waiting` to `fade`, and `swapScene` puts its scene into `running` at the halfway
 * point. While either is set, new touches can reach the overlay only. `draw` paints the scene, the
 * fade colour and the overlay in that order, so a message box stays clear of the fade.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Never deleted, so code that runs at program exit still finds it.
Director& Director::instance() {
    static Director& director = *new Director;
    return director;
}

Director::Director() : overlayRoot(make<Node>()) {
    Stage::enter(*overlayRoot);
}

Director::~Director() = default;

// The game's rectangle on the surface in pixels, counted from the bottom left. A 768x1024 design
// on a 1080x1920 surface has scale 1.40625 and shows as 1080x1440, 240 above the bottom. A bottom
// inset of 100 shrinks the room to 1820 and puts it at 100 + 190 = 290.
Rect Director::viewport() const {
    const Size room{frameSize.width, std::max(frameSize.height - bottomInset, 1.0f)};
    const float scale = std::min(room.width / designSize.width, room.height / designSize.height);
    const Size shown{std::round(designSize.width * scale), std::round(designSize.height * scale)};
    const Vec2 bars{std::floor((room.width - shown.width) / 2), std::floor((room.height - shown.height) / 2)};
    return {bars + Vec2(0, bottomInset), shown};
}

void Director::setDesignSize(Size points) {
    const Size old = std::exchange(designSize, points);
    if (old == points || old.width <= 0 || old.height <= 0)
        return;
    // A message box may be up before the game knows the screen's height.
    const Vec2 stretch{points.width / old.width, points.height / old.height};
    for (const Ref<Node>& cover : overlayRoot->getChildren()) {
        cover->setContentSize(points);
        for (const Ref<Node>& child : cover->getChildren()) {
            const Vec2 place = child->getPosition();
            child->setPosition({place.x * stretch.x, place.y * stretch.y});
        }
    }
}

// Pixels count downwards and design points upwards, hence the flip. A pixel on a black bar gives a
// point outside the design size, which `touchDown` turns away.
Vec2 Director::toDesignPoint(Vec2 pixel) const {
    const Rect shown = viewport();
    return {(pixel.x - shown.x) * designSize.width / shown.width,
            (frameSize.height - pixel.y - shown.y) * designSize.height / shown.height};
}

void Director::replaceScene(Ref<Scene> scene, float fadeSeconds, Color fadeColor) {
    waiting = Change{std::move(scene), fadeSeconds, fadeColor};
}

void Director::runScene(Ref<Scene> scene) {
    waiting.reset();
    fade.reset();
    swapScene(std::move(scene));
    if (running)
        Stage::settle(*running);
}

void Director::swapScene(Ref<Scene> scene) {
    touches.cancel();
    if (running) {
        // The old scene may be running the very code that asked for the change, so it must outlive
        // the assignment below.
        Stage::keepForThisFrame(running);
        Stage::leave(*running);
    }
    TextureCache::instance().unloadIdle();
    running = std::move(scene);
    isSceneNew = true;
    if (running)
        Stage::enter(*running);
}

void Director::updateSceneChange(float dt) {
    if (!fade && waiting) {
        touches.cancel();
        fade = std::exchange(waiting, std::nullopt);
    }
    if (!fade)
        return;
    fade->elapsed += dt;
    if (fade->scene && fade->elapsed >= fade->seconds / 2) {
        // One frame shows the full colour, and hides the work of entering.
        fade->elapsed = fade->seconds / 2;
        swapScene(std::exchange(fade->scene, nullptr));
    }
    // Tested again because the swap can run scene code, and a `runScene` there empties `fade`.
    // With a fade of 0 seconds, both the swap and this ending happen in one call.
    if (fade && !fade->scene && fade->elapsed >= fade->seconds) {
        fade.reset();
        if (running)
            Stage::settle(*running);
    }
}

void Director::stopAnimation() {
    touches.cancel();
    animating = false;
}

void Director::update(float dt) {
    if (!animating)
        return;
    // A stall of 0.5 seconds counts as 0.1, and a negative step as 0.
    dt = std::clamp(dt, 0.0f, MAX_STEP);
    clock::advance(dt);
    Scheduler::beginFrame();
    updateSceneChange(dt);
    timers.update(dt);
    Stage::update(dt);
    Stage::endFrame();
}

void Director::runFor(float seconds) {
    // Rounds to whole frames: at 1/30, one second makes 30 updates and 0.01 seconds none.
    for (long frames = std::lround(seconds / frameInterval); frames > 0; --frames)
        update(frameInterval);
}

std::vector<Node*> Director::touchRoots() {
    std::vector<Node*> roots;
    if (animating)
        roots.push_back(overlayRoot);
    if (animating && running && !isChangingScene())
        roots.push_back(running);
    return roots;
}

// Only the start of a touch is checked against the screen, so a drag may go on beyond its edge.
void Director::touchDown(Vec2 point) {
    if (Rect({}, designSize).contains(point))
        touches.begin(touchRoots(), point);
}

void Director::touchMove(Vec2 point) {
    touches.move(point);
}

void Director::touchUp(Vec2 point) {
    // Once a change is asked for, lifting the finger must not set off anything more in the old
    // scene.
    if (waiting)
        touches.cancel();
    touches.end(point);
}

void Director::touchCancel() {
    touches.cancel();
}

void Director::turnWheel(Vec2 point, float notches) {
    // Holds a reference, since a handler may remove its own node.
    Ref<Node> node = touchTargetAt(point);
    while (node && !node->onWheel(notches))
        node = node->getParent();
}

Node* Director::touchTargetAt(Vec2 point) {
    const auto takers = TouchDispatcher::takersAt(touchRoots(), point);
    return takers.empty() ? nullptr : takers.front().get();
}

void Director::startRendering() {
    if (!renderer)
        renderer = std::make_unique<Renderer>();
}

void Director::draw() {
    if (!renderer)
        return;
    // A scene's first frame has enough to upload.
    if (!std::exchange(isSceneNew, false))
        TextureCache::instance().prepareNext();
    renderer->beginFrame(designSize, viewport());
    if (running)
        running->visit(*renderer, {}, 1);
    if (fade && fade->seconds > 0) {
        // Rises from 0 to 1 at half time and falls back: a quarter of the way through it is 0.5.
        const float cover = 1 - std::abs(2 * fade->elapsed / fade->seconds - 1);
        renderer->fillRect({{}, designSize}, {}, {fade->color, cover});
    }
    overlayRoot->visit(*renderer, {}, 1);
    renderer->endFrame();
}

std::optional<Image> Director::capture(Rect area) {
    if (!renderer || !running)
        return std::nullopt;
    // Shifts the scene so that the area's corner lands on the picture's origin. The fade and the
    // overlay are left out.
    return renderer->renderToImage(area.size(),
                                   [&] { running->visit(*renderer, {.tx = -area.x, .ty = -area.y}, 1); });
}

void Director::reset() {
    runScene(nullptr);
    overlayRoot->removeAllChildren();
    timers.cancelAll();
    timers.dropEnded();
    // Removed nodes are kept until a frame ends, so an empty one is run to let them go.
    Stage::update(0);
    Stage::endFrame();
    animating = true;
}

} // namespace engine
