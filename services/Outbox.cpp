/*
 * Defers deliveries through the director's scheduler.
 */
#include "services/Outbox.h"

#include "engine/scene/Director.h"

using namespace engine;

void Outbox::post(std::function<void()> delivery) {
    // The scheduled call may outlive the outbox, so it holds a weak pointer and checks it before
    // running.
    Director::instance().scheduler().after(0, [outbox = std::weak_ptr(lifetime), run = std::move(delivery)] {
        if (!outbox.expired())
            run();
    });
}

void Outbox::answer(Answer id, std::string text, int value) {
    post([id, payload = std::move(text), value] { bridge::answer(id, payload, value); });
}
