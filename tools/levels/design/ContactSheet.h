#pragma once

#include "engine/render/Image.h"
#include "tools/levels/design/Sketch.h"

namespace design {

/// Draws boards side by side, `perLine` to a line, with the pictures of a folder of baked assets.
engine::Image drawContactSheet(const std::vector<Sketch>& boards, int perLine,
                               const std::string& assetFolder);

} // namespace design
