#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

/// Runs the frames: it holds the running scene, moves time on, hands out touches and draws. A host calls
/// `update` and `draw` once a frame.
class Director {
public:
    /// No frame counts for more than this many seconds, so that a stall never snowballs.
    static constexpr float MAX_STEP = 0.1f;

    static Director& instance();

    // The screen

    /// The size of the host's surface in pixels.
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size pixels) { frameSize = pixels; }
    /// The size of the game's space, all of which is shown, with black bars where the surface is left over.
    Size getDesignSize() const { return designSize; }
    /// The overlay's children, which cover the screen, are stretched to the new size, and their own children
    /// keep their places relative to it.
    void setDesignSize(Size points);
    /// Keeps the game out of that many pixels at the bottom of the surface, which stay black.
    void setBottomInset(float pixels) { bottomInset = pixels; }
    /// From pixels counted from the surface's top left to design points.
    Vec2 toDesignPoint(Vec2 pixel) const;

    // Scenes

    /// Changes scene from the next frame on. With a fade, input stops, the screen turns to `fadeColor`, the
    /// old scene leaves, the new one enters and the colour clears. A change asked for while another runs
    /// follows it; of several that wait, the last one holds.
    void replaceScene(Ref<Scene> scene, float fadeSeconds = 0, Color fadeColor = WHITE);
    /// Shows a scene at once. It is for the first scene and for tests.
    void runScene(Ref<Scene> scene);
    Scene* getRunningScene() const { return running; }
    bool isChangingScene() const { return waiting || fade; }
    /// Always on stage, above every scene and first to get touches. It holds the message box. Each child
    /// covers the whole screen.
    Node& overlay() { return *overlayRoot; }

    // Time

    /// Timers that belong to no node and outlast scenes.
    Scheduler& scheduler() { return timers; }
    float getFrameInterval() const { return frameInterval; }
    void setFrameInterval(float seconds) { frameInterval = seconds; }
    /// While animation is stopped, `update` does nothing and touches are ignored.
    void stopAnimation();
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    void update(float dt);
    /// As many updates of the frame interval as make up `seconds`.
    void runFor(float seconds);

    // Input, in design points

    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void touchCancel();
    void turnWheel(Vec2 point, float notches);
    /// The node that would be offered a touch there first.
    Node* touchTargetAt(Vec2 point);

    // Drawing

    /// Needs a current OpenGL ES 2 context with a stencil buffer. Without it the game runs unseen.
    void startRendering();
    /// Null until `startRendering`.
    Renderer* getRenderer() const { return renderer.get(); }
    void draw();
    /// Draws the part `area` of the running scene into a picture, one pixel a point; nothing when unseen.
    std::optional<Image> capture(Rect area);

    /// Takes the scene off the stage and forgets every timer and message box.
    void reset();

private:
    struct Change {
        Ref<Scene> scene;
        float seconds = 0;
        Color color;
        float elapsed = 0;
    };

    Director();
    ~Director();

    Rect viewport() const;
    std::vector<Node*> touchRoots();
    void updateSceneChange(float dt);
    void swapScene(Ref<Scene> scene);

    Size frameSize{768, 1024};
    Size designSize{768, 1024};
    float bottomInset = 0;
    float frameInterval = 1.0f / 30;
    bool animating = true;

    Ref<Scene> running;
    bool isSceneNew = false;
    Ref<Node> overlayRoot;
    std::optional<Change> waiting;
    std::optional<Change> fade;
    Scheduler timers;
    TouchDispatcher touches;
    std::unique_ptr<Renderer> renderer;
};

} // namespace engine
