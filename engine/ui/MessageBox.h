#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Shows a modal message over whatever scene runs, without stopping the frames. A second one waits behind
/// the first. `onChoice` gets the index of the button that closed it.
///
/// Its widgets are named "messageTitle", "messageText" and "messageButton0", "messageButton1" and so on.
void showMessageBox(std::string_view title, std::string_view text,
                    const std::vector<std::string>& buttons = {"OK"}, std::function<void(int)> onChoice = {});

} // namespace engine
