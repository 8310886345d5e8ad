#include "engine/engine.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

constexpr float kLongestFrame = 1.0F / 3;
/// Pictures of many megabytes come and go with the screens. Blocks from this size on go back to the system when they
/// are freed; otherwise they stay with the process, in holes that the next picture seldom fits. A lower bound makes
/// the decoding of a first screen's many smaller pictures fault in fresh pages for each.
constexpr int kLeastReturnedBlock = 1 << 20;
/// Smaller blocks, freed, stay in the heap's holes; their pages are given back once the holes have grown by this much
/// since the last time, which happens while screens come and go, and not while one is played.
constexpr std::size_t kMostFreedKept = 4 << 20;
/// How often the heap is looked at for that: about once a second.
constexpr std::int64_t kFramesBetweenHeapLooks = 30;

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
    GiveBackFreedMemory();
}

void Engine::GiveBackFreedMemory() {
    if (_time.frameCount % kFramesBetweenHeapLooks != 0) {
        return;
    }
    // Blocks taken from the holes make their pages the process's again, so only what was freed since counts.
    const std::size_t freed = mallinfo2().fordblks;
    _leastFreedSinceGivenBack = std::min(_leastFreedSinceGivenBack, freed);
    if (freed - _leastFreedSinceGivenBack >= kMostFreedKept) {
        malloc_trim(0);
        _leastFreedSinceGivenBack = freed;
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
