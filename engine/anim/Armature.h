#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct ArmatureData;

/// Makes the armature in a file known under the name that the file gives it. The format:
///
///     {"name": "fireworks", "sheets": ["Image/optional_sheet.plist"],
///      "parts": [{"name": "rocket", "image": "file or frame", "parent": "an earlier part",
///                 "pos": [0, 0], "anchor": [0.5, 0.5], "scale": 1, "rotation": 0, "opacity": 255,
///                 "color": "#ffffff", "additive": false}],
///      "movements": [{"name": "play", "duration": 1.2, "loop": false, "tracks": {
///          "rocket": [{"t": 0, "pos": [0, 0], "scale": [1, 2], "ease": "sineOut"},
///                     {"t": 1, "pos": [0, 300], "opacity": 0, "image": "another frame"}]}}]}
///
/// Parts are drawn in order. Only a part's name is needed; one without an image is a joint. A part counts
/// from its parent's anchor, or from the armature's position, and inherits the parent's opacity. Each of
/// pos, scale, rotation, opacity, color and image is keyed by itself, holds its first and last value outside
/// its keys, and rests at the part's own value without any. A key's "ease" (see Easing.h) shapes the way to
/// the next key.
void addArmatureFile(std::string_view path);
/// Armatures that were made from the file carry on.
void removeArmatureFile(std::string_view path);

/// Pictures joined into a figure that plays named, keyframed movements around the node's position.
class Armature : public Node {
public:
    /// Reports a name that no added file gives as missing.
    explicit Armature(std::string_view armatureName);
    ~Armature() override;

    /// A movement loops if its file says so, unless `loop` says otherwise.
    void play(std::string_view movementName, std::optional<bool> loop = {});
    void playWithIndex(int index, std::optional<bool> loop = {});

    /// Called with the movement's name when it has played to its end, each time round if it loops.
    void setMovementCallback(std::function<void(const std::string&)> callback);

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Transform& transform, const Paint& paint) override;

private:
    void advance(float dt);

    std::shared_ptr<const ArmatureData> data;
    int movement = -1;
    float time = 0;
    bool looping = false;
    bool playing = false;
    std::function<void(const std::string&)> onComplete;
};

} // namespace engine
