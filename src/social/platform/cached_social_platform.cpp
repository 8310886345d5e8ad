/*
 * Stands between the game and a real platform and keeps, for each reported achievement, a progress
 * value and a status in the preferences. ReportProgress marks a report as waiting, passes it on,
 * and marks it confirmed when the platform accepts it. SyncAchievementsProgress later sends the
 * waiting ones through the same method, and ResetAllAchievements drops both keys.
 */
#include "social/platform/cached_social_platform.h"

#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace tarnwick {

namespace {

Preferences& Store() {
    return Engine::Get<Preferences>();
}

}  // namespace

// The platform must not be null: the forwarding methods dereference it without a check.
CachedSocialPlatform::CachedSocialPlatform(std::shared_ptr<SocialPlatform> realPlatform)
    : _realPlatform(std::move(realPlatform)) {}

CachedSocialPlatform& CachedSocialPlatform::Activate(std::shared_ptr<SocialPlatform> realPlatform) {
    auto wrapper = std::make_shared<CachedSocialPlatform>(std::move(realPlatform));
    Engine::Provide<SocialPlatform>(wrapper);
    return *wrapper;
}

void CachedSocialPlatform::ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) {
    const std::string progressKey = AchievementProgressKeyPrefix + id;
    const std::string statusKey = AchievementStatusKeyPrefix + id;
    const float stored = Store().GetFloat(progressKey, 0);
    const int status = Store().GetInt(statusKey, AchievementConfirmed);
    // With 40 stored and confirmed, a report of 40 stops here and one of 50 goes on. If the
    // platform refuses the 50, it is stored but still waiting, so a second report of 50 passes.
    if (status != AchievementWaitingForConfirmation && progress <= stored) {
        return;
    }
    Store().SetInt(statusKey, AchievementWaitingForConfirmation);
    // Written at once, so that a report lost with the process is sent again at the next start.
    Store().Save();
    // The callback holds its own copies of the keys and the value and does not capture the
    // wrapper, so a late answer does not depend on the wrapper or the caller's strings.
    _realPlatform->ReportProgress(id, progress,
                                  [progressKey, statusKey, progress, done = std::move(done)](bool succeeded) {
                                      // Stored after a refusal too, since SyncAchievementsProgress
                                      // needs a value to send again.
                                      Store().SetFloat(progressKey, static_cast<float>(progress));
                                      if (succeeded) {
                                          Store().SetInt(statusKey, AchievementConfirmed);
                                      }
                                      Store().Save();
                                      if (done) {
                                          done(succeeded);
                                      }
                                  });
}

void CachedSocialPlatform::SyncAchievementsProgress() {
    LoadAchievements([this](const std::vector<PlatformAchievement>& achievements) {
        for (const PlatformAchievement& achievement : achievements) {
            const std::string progressKey = AchievementProgressKeyPrefix + achievement.Id;
            const std::string statusKey = AchievementStatusKeyPrefix + achievement.Id;
            if (Store().HasKey(statusKey) && Store().GetInt(statusKey) == AchievementWaitingForConfirmation &&
                Store().HasKey(progressKey)) {
                // The value equals the stored one, so it passes the check in ReportProgress only
                // because the status is still waiting.
                ReportProgress(achievement.Id, Store().GetFloat(progressKey), {});
            }
        }
    });
}

// Touches only the kept keys, not the real platform's own record. Afterwards an achievement counts
// as confirmed at 0, so the next report above 0 is sent.
void CachedSocialPlatform::ResetAllAchievements(std::function<void(bool)> done) {
    LoadAchievements([](const std::vector<PlatformAchievement>& achievements) {
        for (const PlatformAchievement& achievement : achievements) {
            Store().DeleteKey(AchievementProgressKeyPrefix + achievement.Id);
            Store().DeleteKey(AchievementStatusKeyPrefix + achievement.Id);
        }
        Store().Save();
    });
    done(true);
}

}  // namespace tarnwick
