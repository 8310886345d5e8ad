/*
 * Gives an object a shared flag, made on first demand, that outlives it and tells its watchers
 * when it has ended.
 */
#include "engine/event/tracked.h"

namespace tarnwick {

Tracked::~Tracked() {
    if (_alive) {
        *_alive = false;
    }
}

// Goes through `AliveFlag` because an object without a flag counts as alive.
void Tracked::Expire() {
    *AliveFlag() = false;
}

const std::shared_ptr<bool>& Tracked::AliveFlag() const {
    if (!_alive) {
        _alive = std::make_shared<bool>(true);
    }
    return _alive;
}

Lifeline Lifeline::Watching(const Tracked& object) {
    Lifeline lifeline;
    lifeline._alive = object.AliveFlag();
    return lifeline;
}

Lifeline Lifeline::Holding(const Tracked& owner) {
    Lifeline lifeline = Watching(owner);
    lifeline._kept = const_cast<Tracked&>(owner).KeepAlive();
    return lifeline;
}

}  // namespace tarnwick
