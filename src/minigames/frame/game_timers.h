#pragma once

#include <chrono>
#include <map>
#include <string>

#include "di/command.h"
#include "di/signal.h"
#include "engine/scene/component.h"

namespace tarnwick {

class IGameObjectDatabase;

/// The ids of the timers that several scenes share.
namespace GameTimerIds {
inline constexpr const char* Gameplay = "GameplayTimer";
inline constexpr const char* HintsInactivity = "GameplayHintsInactivityTimer";
}  // namespace GameTimerIds

enum class GameTimerType {
    Normal,     ///< Counts up from zero, and never elapses.
    Countdown,  ///< Counts down from its interval.
};

/// A clock of one game, in game time. A listener may stop, reset or start it.
class GameTimer : public Component {
public:
    using Duration = std::chrono::milliseconds;

    GameTimer(std::string id, Duration interval, GameTimerType type);

    const std::string Id;
    const Duration Interval;
    const GameTimerType Type;

    Signal<> StartedSignal;
    Signal<> UpdatedSignal;
    Signal<> ElapsedSignal;

    /// The time counted or left. A countdown may end a little below zero.
    Duration CurrentTimeSpan() const { return _currentTimeSpan; }
    bool Running() const { return _running; }
    bool HasStarted() const { return _hasStarted; }

    /// Goes on from the present value. A countdown without an interval counts as started, but never runs.
    void StartTimer();
    void StopTimer() { _running = false; }
    void ResetTimer();

private:
    void InitTimer() { _currentTimeSpan = Type == GameTimerType::Countdown ? Interval : Duration::zero(); }
    void OnUpdate() override;

    Duration _currentTimeSpan{};
    bool _running = false;
    bool _hasStarted = false;
};

/// Keeps the game's timers by id, across scenes.
class IGameTimerService {
public:
    virtual ~IGameTimerService() = default;

    /// The timer is not running yet. Throws if the id is taken.
    virtual Ref<GameTimer> CreateTimer(const std::string& id, GameTimer::Duration interval, GameTimerType type) = 0;
    /// Empty for an unknown id.
    virtual Ref<GameTimer> GetTimer(const std::string& id) const = 0;
    virtual void DestroyTimer(const std::string& id) = 0;
    virtual void DestroyAllTimers() = 0;
};

/// Gives each timer an object of its own.
class GameTimerService : public IGameTimerService {
public:
    Ref<GameTimer> CreateTimer(const std::string& id, GameTimer::Duration interval, GameTimerType type) override;
    Ref<GameTimer> GetTimer(const std::string& id) const override;
    void DestroyTimer(const std::string& id) override;
    void DestroyAllTimers() override;

private:
    std::map<std::string, Ref<GameTimer>> _timers;
};

/// Ends the timers on the way back to the case.
class DestroyAllGameTimersCommand : public Command {
public:
    void Execute() override { _gameTimerService->DestroyAllTimers(); }

private:
    Inject<IGameTimerService> _gameTimerService{this};
};

/// Forgets a game that is left half-way: its timers and its named objects.
class CleanupHOGModelsAndServices : public Command {
public:
    void Execute() override;

private:
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
};

}  // namespace tarnwick
