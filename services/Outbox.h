#pragma once

#include "app/Host.h"

#include <functional>
#include <memory>
#include <string>

/// Holds the offline services' answers until the next frame, as a real host's would be. They go out in the
/// order they were posted; those still waiting when the outbox is destroyed are dropped.
class Outbox {
public:
    void post(std::function<void()> delivery);
    void answer(Answer id, std::string text = {}, int value = 0);

private:
    std::shared_ptr<int> lifetime = std::make_shared<int>();
};
