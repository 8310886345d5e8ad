/*
 * Carries achievement reports to the platform, or keeps them in the preferences while nobody is
 * signed in. A kept report is a percentage under a key made of a fixed prefix and the platform's
 * id. A successful sign-in dispatches the sync signal, and the sync sends the kept percentages and
 * deletes each key once the platform accepts its report.
 */
#include "social/achievements/report_commands.h"

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/platform/social_platform.h"
#include "frame/logging/abstract_logger.h"
#include "signals/social_signals.h"
#include "social/platform/cached_social_platform.h"

namespace tarnwick {

// The keys must match the names that the achievement commands report, letter for letter.
const std::map<std::string, std::string, std::less<>> ReportAchievementCommand::Ids = {
    {"RookieDetective", "tarnwick.rookie_detective"},
    {"UpAndComer", "tarnwick.up_and_comer"},
    {"HotshotDetective", "tarnwick.hotshot_detective"},
    {"HighScorer", "tarnwick.high_scorer"},
    {"ExpertScorer", "tarnwick.expert_scorer"},
    {"NeedABoost", "tarnwick.need_a_boost"},
    {"SuperPowers", "tarnwick.super_powers"},
    {"FastAsQuorl", "tarnwick.fast_as_quorl"},
    {"SocialNetworker", "tarnwick.social_networker"},
    {"BigSpender", "tarnwick.big_spender"},
    {"RankClimber", "tarnwick.rank_climber"},
    {"LabTechnician", "tarnwick.lab_technician"},
    {"GoldMedalist", "tarnwick.gold_medalist"},
    {"CaseCompletionist", "tarnwick.case_completionist"},
    {"FilmStar", "tarnwick.film_star"},
    {"HintUser", "tarnwick.hint_user"},
};

void ReportAchievementCommand::Execute() {
    // `at` throws for a name without a row, so a new achievement needs its entry in `Ids` before
    // anything reports it. "HintUser" gives "tarnwick.hint_user".
    const std::string& platformId = Ids.at(_payload->id);
    auto& platform = Engine::Get<SocialPlatform>();
    if (!platform.IsLocalUserAuthenticated()) {
        auto& preferences = Engine::Get<Preferences>();
        const std::string key = kUnlockedBeforeAuthenticationPrefix + platformId;
        // Narrowed before the comparison, because the preferences hold a float: a double such as
        // 33.3 would differ from its own stored value and cause a write each time.
        const auto percentage = static_cast<float>(_payload->percentage);
        // The saved achievements are reported again at each start, which need not write the file each time.
        if (preferences.HasKey(key) && preferences.GetFloat(key) == percentage) {
            return;
        }
        preferences.SetFloat(key, percentage);
        // Kept at once, as the saves are, so that the progress survives a process that is killed.
        preferences.Save();
        return;
    }
    // The callback owns copies of what it logs, because the command does not retain itself and the
    // answer may come after it has finished.
    platform.ReportProgress(
        platformId, _payload->percentage,
        [logger = _logger.Shared(), name = _payload->id, percentage = _payload->percentage](bool succeeded) {
            logger->LogInfo("Achievement {0}: {1} [{2}]", name, percentage,
                            std::string(succeeded ? "SUCCESS" : "FAILURE"));
        });
}

void SyncAchievementsCommand::Execute() {
    auto& platform = Engine::Get<SocialPlatform>();
    // The callback captures nothing and fetches the services again, so it does not depend on this
    // command still being there.
    platform.LoadAchievements([](const std::vector<PlatformAchievement>& achievements) {
        for (const PlatformAchievement& achievement : achievements) {
            const std::string key = ReportAchievementCommand::kUnlockedBeforeAuthenticationPrefix + achievement.Id;
            auto& preferences = Engine::Get<Preferences>();
            if (!preferences.HasKey(key)) {
                continue;
            }
            Engine::Get<SocialPlatform>().ReportProgress(achievement.Id, preferences.GetFloat(key),
                                                         [key](bool succeeded) {
                                                             // A refused report keeps its key, so the next sync
                                                             // sends it again.
                                                             if (succeeded) {
                                                                 Engine::Get<Preferences>().DeleteKey(key);
                                                                 Engine::Get<Preferences>().Save();
                                                             }
                                                         });
        }
    });
    // The cast gives null for a platform of another type, which then skips this step. Nothing here
    // waits for the list requested above.
    if (auto* cached = dynamic_cast<CachedSocialPlatform*>(&platform)) {
        cached->SyncAchievementsProgress();
    }
}

void StartSocialCommand::Execute() {
    // Logger and signal are captured as shared pointers, so both are still there when the player
    // answers the sign-in.
    Engine::Get<SocialPlatform>().Authenticate(
        [logger = _logger.Shared(), sync = _syncAchievementsSignal.Shared()](bool authenticated) {
            logger->LogInfo("User was {0}", std::string(authenticated ? "authenticated" : "NOT authenticated"));
            // Without a sign-in the kept reports stay in the preferences for a later attempt.
            if (authenticated) {
                sync->Dispatch();
            }
        });
}

void AutoStartSocialCommand::Execute() {
    _startSocialSignal->Dispatch();
}

}  // namespace tarnwick
