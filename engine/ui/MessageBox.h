#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Shows a modal message over whatever scene runs, without stopping the frames. A second one waits behind
/// the first. `onChoice` gets the index of the button that closed it.
///
/// Its look comes from the asset "engine/message_box.json", whose widgets are named "messagePanel",
/// "messageTitle", "messageText" and "messageButton0" to "messageButton2".
void showMessageBox(std::string_view title, std::string_view text,
                    const std::vector<std::string>& buttons = {"OK"},
                    const std::function<void(int)>& onChoice = {});

} // namespace engine
