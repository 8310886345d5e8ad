#pragma once

#include "cheats/context_debugger_module.h"
#include "engine/event/tracked.h"

namespace tarnwick {

/// The debugger module "achievements": the platform's achievements screen, and a report of any achievement as
/// unlocked. It registers once common start-up has completed.
class AchievementsDebuggerModule : public ContextDebuggerModule, public Tracked {
public:
    static constexpr const char* achievementIds[] = {
        "RookieDetective", "UpAndComer",        "HotshotDetective", "HighScorer", "ExpertScorer", "NeedABoost",
        "SuperPowers",     "FastAsQuorl",       "SocialNetworker",  "BigSpender", "RankClimber",  "LabTechnician",
        "GoldMedalist",    "CaseCompletionist", "FilmStar",         "HintUser"};

    void OnLoad() override;
    void OnUnload() override;

private:
    void Register();
};

/// The debugger module "analytics": shows and hides the analytics provider's debug view. It registers once common
/// start-up has completed.
class AnalyticsDebuggerModule : public ContextDebuggerModule, public Tracked {
public:
    void OnLoad() override;
    void OnUnload() override;

private:
    void Register();
    std::string ShowSwrveGui(bool shown);
};

/// The debugger module "localisation": opens the scene that shows a sample text of every supported language.
class LocalisationDebuggerModule : public ContextDebuggerModule {
public:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace tarnwick
