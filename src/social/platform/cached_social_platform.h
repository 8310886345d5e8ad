#pragma once

#include <memory>

#include "engine/platform/social_platform.h"

namespace tarnwick {

/// Keys of the achievement progress that the platform layers keep in the preferences, followed by the platform's id.
inline constexpr const char* AchievementProgressKeyPrefix = "Achievements/Progress/";
inline constexpr const char* AchievementStatusKeyPrefix = "Achievements/Status/";
inline constexpr int AchievementWaitingForConfirmation = 1;
/// What an absent status key counts as.
inline constexpr int AchievementConfirmed = 2;

/// Wraps a real platform and keeps every achievement report until that platform confirms it, so that a report the
/// platform missed is sent again.
class CachedSocialPlatform : public SocialPlatform {
public:
    explicit CachedSocialPlatform(std::shared_ptr<SocialPlatform> realPlatform);

    /// Makes a wrapper of `realPlatform` the active platform.
    static CachedSocialPlatform& Activate(std::shared_ptr<SocialPlatform> realPlatform);

    bool IsLocalUserAuthenticated() const override { return _realPlatform->IsLocalUserAuthenticated(); }
    void Authenticate(std::function<void(bool)> done) override { _realPlatform->Authenticate(std::move(done)); }
    /// Sends only what is unconfirmed or higher than what was sent; otherwise `done` is not called.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) override;
    void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> done) override {
        _realPlatform->LoadAchievements(std::move(done));
    }
    void LoadAchievementDescriptions(std::function<void(std::vector<PlatformAchievementDescription>)> done) override {
        _realPlatform->LoadAchievementDescriptions(std::move(done));
    }
    void ShowAchievementsUI() override { _realPlatform->ShowAchievementsUI(); }
    void LoadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<UserProfile>)> done) override {
        _realPlatform->LoadUsers(ids, std::move(done));
    }
    PlatformAchievement CreateAchievement() override { return _realPlatform->CreateAchievement(); }
    void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) override {
        _realPlatform->ReportScore(score, board, std::move(done));
    }
    std::shared_ptr<PlatformLeaderboard> CreateLeaderboard() override { return _realPlatform->CreateLeaderboard(); }
    void ShowLeaderboardUI() override { _realPlatform->ShowLeaderboardUI(); }
    void LoadFriends(std::function<void(bool)> done) override { _realPlatform->LoadFriends(std::move(done)); }
    void LoadScores(PlatformLeaderboard& board, std::function<void(bool)> done) override {
        _realPlatform->LoadScores(board, std::move(done));
    }
    bool GetLoading(const PlatformLeaderboard& board) const override { return _realPlatform->GetLoading(board); }
    /// Answers with no list: the scores of a board are loaded through the board.
    void LoadScores(const std::string& /*leaderboardId*/,
                    std::function<void(std::vector<PlatformScore>)> done) override {
        done({});
    }

    /// Sends again each listed achievement whose report waits for confirmation.
    void SyncAchievementsProgress();
    /// Forgets what was kept of the listed achievements. Answers at once, before the list arrives.
    void ResetAllAchievements(std::function<void(bool)> done);

private:
    std::shared_ptr<SocialPlatform> _realPlatform;
};

}  // namespace tarnwick
