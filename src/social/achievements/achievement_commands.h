#pragma once

#include <string_view>

#include "di/command.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class GameModel;
class PlayerModel;
class PlayerProfileProperties;
class WonAchievements;
struct ReportAchievementSignal;
struct RequestSaveSignal;
enum class MedalType;

/// Turns one game event into the achievement it completes, counting in the profile where the milestone needs a count.
/// Thresholds compare for equality, so each milestone is reported once while its counter keeps counting; one that a
/// kill kept from its report is reported when the profile is next read (`ReportSavedAchievementsCommand`).
class AchievementCommand : public Command {
protected:
    PlayerProfileProperties& Properties() const;
    /// Reported once a save holds what won it.
    void Report(std::string_view name);
    void RequestSave();
    /// Adds one to the counter, up to the top of its range, reports the milestone whose threshold it now equals, and
    /// asks for a save.
    void Count(int PlayerProfileProperties::*counter);

private:
    Inject<WonAchievements> _wonAchievements{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

/// Reports, once the profile and the cases have been read, every achievement whose saved counter is at or past its
/// threshold. The win is reported only after the save of its cause has succeeded, so a kill in between keeps the cause
/// and loses the report, and play, which compares for equality, would never report it again.
class ReportSavedAchievementsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ReportAchievementSignal> _reportAchievementSignal{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
};

class AchievementSolveCaseCommand : public AchievementCommand {
public:
    void Execute() override;
};

class AchievementCompleteCaseCommand : public AchievementCommand {
public:
    void Execute() override;
};

class AchievementBoosterCommand : public AchievementCommand {
public:
    void Execute() override;
};

class AchievementPickHintCommand : public AchievementCommand {
public:
    void Execute() override;
};

/// Counts the cases that hold a gold medal, when one's popup shows; other medals leave the count alone.
class AchievementMedalCommand : public AchievementCommand {
public:
    void Execute() override;

private:
    Inject<MedalType> _medalType{this};
    Inject<GameModel> _gameModel{this};
};

/// Adds up the coins spent; earnings and other currencies leave the count alone.
class AchievementCurrencyCommand : public AchievementCommand {
public:
    void Execute() override;

private:
    Inject<CurrencyType> _currencyType{this};
    Inject<int> _amount{this};
};

/// Nothing is counted, so every qualifying final score reports again.
class AchievementScoreCommand : public AchievementCommand {
public:
    void Execute() override;

private:
    Inject<int> _score{this};
};

/// Runs after each change of level: on the bar, and in the catch-up at Play.
class AchievementLevelCommand : public AchievementCommand {
public:
    void Execute() override;
};

class AchievementBeatTheClockCommand : public AchievementCommand {
public:
    void Execute() override;
};

class AchievementInstantAnalysisCommand : public AchievementCommand {
public:
    void Execute() override;
};

class AchievementWatchVideoAdCommand : public AchievementCommand {
public:
    void Execute() override;
};

class AchievementLoginFacebookCommand : public AchievementCommand {
public:
    void Execute() override;
};

}  // namespace tarnwick
