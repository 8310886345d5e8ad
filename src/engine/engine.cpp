#include "engine/engine.h"

#include <malloc.h>

#include <stdexcept>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

constexpr float kLongestFrame = 1.0F / 3;
/// Pictures of many megabytes come and go with the screens. Blocks from this size on go back to the system when they
/// are freed; otherwise they stay with the process, in holes that the next picture seldom fits.
constexpr int kLeastReturnedBlock = 1 << 20;

Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _screen{_options.screenSize} {
    if (current) {
        throw std::logic_error("An engine is already running");
    }
    current = this;
    mallopt(M_MMAP_THRESHOLD, kLeastReturnedBlock);
    Get<World>();
}

Engine::~Engine() {
    Get<World>().Clear();
    _shuttingDown.Dispatch();
    for (Event<>& phase : _phases) {
        phase.Clear();
    }
    while (!_systems.empty()) {
        const System last = std::move(_systems.back());
        _systems.pop_back();
    }
    current = nullptr;
}

void Engine::Step(float seconds) {
    ++_time.frameCount;
    _time.unscaledDelta = std::min(seconds, kLongestFrame);
    _time.delta = _time.unscaledDelta * _time.scale;
    _time.time += _time.delta;
    _time.unscaledTime += _time.unscaledDelta;
    _time.realTime += seconds;
    for (Event<>& phase : _phases) {
        phase.Dispatch();
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_isPaused, paused) != paused) {
        _paused.Dispatch(paused);
    }
}

void Engine::SetFocused(bool focused) {
    _focused.Dispatch(focused);
}

void Engine::Quit() {
    _quitting.Dispatch();
    Step(0);
}

Engine& Engine::Current() {
    if (!current) {
        throw std::logic_error("No engine is running");
    }
    return *current;
}

bool Engine::IsRunning() {
    return current != nullptr;
}

void* Engine::FindSystem(TypeId type) {
    if (current) {
        for (auto system = current->_systems.rbegin(); system != current->_systems.rend(); ++system) {
            if (system->type == type) {
                return system->instance.get();
            }
        }
    }
    return nullptr;
}

}  // namespace tarnwick
