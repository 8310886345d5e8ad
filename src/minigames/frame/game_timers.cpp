/*
 * Runs game clocks that are kept by id and outlive a scene change. GameTimerService puts each
 * clock on a scene object of its own and keeps a ref to it in a map, while OnUpdate moves a
 * running clock by the length of the frame and tells its listeners.
 */
#include "minigames/frame/game_timers.h"

#include "engine/engine.h"
#include "minigames/frame/game_object_database.h"

namespace tarnwick {

GameTimer::GameTimer(std::string id, Duration interval, GameTimerType type)
    : Id(std::move(id)), Interval(interval), Type(type) {
    InitTimer();
}

void GameTimer::StartTimer() {
    if (_running) {
        return;
    }
    if (_currentTimeSpan == Duration::zero()) {
        InitTimer();
    }
    _running = Type == GameTimerType::Normal || Interval > Duration::zero();
    _hasStarted = true;
    StartedSignal.Dispatch();
}

void GameTimer::ResetTimer() {
    _hasStarted = false;
    _running = false;
    InitTimer();
}

void GameTimer::OnUpdate() {
    if (!_running) {
        return;
    }
    // The delta is in seconds and the clock in whole milliseconds, so 0.0167 becomes 17.
    const Duration frame(std::lround(Engine::Time().delta * 1000));
    _currentTimeSpan += Type == GameTimerType::Countdown ? -frame : frame;
    UpdatedSignal.Dispatch();
    if (Type == GameTimerType::Countdown && _currentTimeSpan <= Duration::zero()) {
        // Cleared before the dispatch, so that a listener which resets and starts the clock is not
        // undone afterwards.
        _running = false;
        ElapsedSignal.Dispatch();
    }
}

Ref<GameTimer> GameTimerService::CreateTimer(const std::string& id, GameTimer::Duration interval, GameTimerType type) {
    if (GetTimer(id)) {
        throw std::invalid_argument("There already is a timer " + id);
    }
    const auto object = SceneObject::Create("GameTimer_" + id);
    object->KeepAcrossScenes();
    object->Attach(std::make_unique<GameTimer>(id, interval, type));
    return _timers[id] = object->GetComponent<GameTimer>();
}

Ref<GameTimer> GameTimerService::GetTimer(const std::string& id) const {
    const auto entry = _timers.find(id);
    return entry == _timers.end() ? nullptr : entry->second;
}

void GameTimerService::DestroyTimer(const std::string& id) {
    // Taking the entry out first leaves the map without a ref to the destroyed object; an unknown
    // id does nothing.
    if (const auto entry = _timers.extract(id); entry && entry.mapped()) {
        entry.mapped()->Node().DestroyImmediately();
    }
}

void GameTimerService::DestroyAllTimers() {
    while (!_timers.empty()) {
        // The id is copied, since the call removes the map entry that owns it.
        DestroyTimer(std::string(_timers.begin()->first));
    }
}

void CleanupHOGModelsAndServices::Execute() {
    _gameTimerService->DestroyAllTimers();
    _gameObjectDatabase->Clear();
}

}  // namespace tarnwick
