#pragma once

#include <map>
#include <string>

#include "di/command.h"

namespace tarnwick {

class AbstractLogger;
struct ReportAchievementPayload;
struct SyncAchievementsSignal;
struct StartSocialSignal;

/// Sends one achievement to the active platform, or keeps it on the device until the player signs in.
class ReportAchievementCommand : public Command {
public:
    static constexpr const char* kUnlockedBeforeAuthenticationPrefix = "Achievements/UnlockedBeforeAuthentication/";
    /// The platform's id of each achievement, by its name in the game.
    static const std::map<std::string, std::string, std::less<>> Ids;

    void Execute() override;

private:
    Inject<ReportAchievementPayload> _payload{this};
    Inject<AbstractLogger> _logger{this};
};

/// Sends the reports kept while nobody was signed in, each once the platform lists its achievement.
class SyncAchievementsCommand : public Command {
public:
    void Execute() override;
};

/// Signs the player in to the platform and then sends what was kept meanwhile.
class StartSocialCommand : public Command {
public:
    void Execute() override;

private:
    Inject<SyncAchievementsSignal> _syncAchievementsSignal{this};
    Inject<AbstractLogger> _logger{this};
};

/// Signs the player in at start-up, so that an achievement is announced as soon as it is won.
class AutoStartSocialCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AbstractLogger> _logger{this};
    Inject<StartSocialSignal> _startSocialSignal{this};
};

}  // namespace tarnwick
