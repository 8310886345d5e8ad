#pragma once

#include <memory>
#include <string>

#include "di/inject.h"
#include "economy/events/special_event_model.h"

namespace tarnwick {

class AgeGateModel;
class IGameConfigDatabase;
class ITimeService;
class PlayerModel;
class TimerModel;
struct LumiraConcertVO;

/// The daily concert on the map: on the configured weekdays its popup starts a timer, and a tap on the bandstand
/// while that runs gives energy, once a day.
class LumiraConcertModel : public ISpecialEventModel, public Injectable {
public:
    static constexpr const char* kTimerId = "lumira_event";

    bool IsCompleted() override;
    /// Only the map offers the concert.
    bool IsAvailable(SpecialEventLocation location) override;
    bool IsStarted() override;
    int GetRemainingTime() override;
    std::string GetTitle() override;
    std::string GetDescription() override;
    void StartEvent() override { CreateTimer(); }
    /// Stops the timer; with a collected reward the concert counts as found today.
    void CompleteEvent(bool rewardCollected) override;

    bool HasActiveEvent();
    bool IsPlayerReadyForEvent();
    bool HasAlreadyFoundEventToday();

    /// Both times count local seconds since 1970: the found date is today's when it is at most a day old and on
    /// today's weekday.
    static bool WasFoundOnDayOf(int foundEpochTime, int nowEpochTime);
    static bool IsCurrentDateValidDay(const LumiraConcertVO& config, int epochTime);

private:
    void CreateTimer();
    void ClearTimer();
    void OnEventComplete() { CompleteEvent(false); }
    std::shared_ptr<LumiraConcertVO> Config() const;

    Inject<AgeGateModel> _ageGateModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<ITimeService> _timeService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<SpecialEventUpdateSignal> _specialEventUpdateSignal{this};

    std::shared_ptr<TimerModel> _timer;
};

}  // namespace tarnwick
