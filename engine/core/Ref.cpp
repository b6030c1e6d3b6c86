#include "engine/core/Ref.h"

namespace engine {

RefCounted::~RefCounted() {
    if (lifeline) {
        lifeline->alive = false;
        unwatch(lifeline);
    }
}

void RefCounted::release() const {
    if (--references > 0)
        return;
    // Weak handles must already read null while the derived destructors run.
    if (lifeline)
        lifeline->alive = false;
    delete this;
}

RefCounted::Lifeline* RefCounted::watch() const {
    if (!lifeline)
        lifeline = new Lifeline{.alive = references > 0};
    ++lifeline->holders;
    return lifeline;
}

void RefCounted::unwatch(Lifeline* watched) {
    if (--watched->holders == 0)
        delete watched;
}

} // namespace engine
