#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/social_platform.h"

namespace tarnwick {

class Fields;
class Template;

/// One achievement as authored for the local platform.
struct AchievementData {
    std::string Id;
    std::string Title;
    std::string UnachievedDescription;
    std::string AchievedDescription;
    int Points = 0;
    std::shared_ptr<Sprite> Image;
    bool Hidden = false;

    void Describe(Fields& fields);
};

/// The player of a device without a platform of its own, who has no friends there.
struct LocalUser : UserProfile {
    bool Authenticated = false;
    std::vector<UserProfile> Friends;
    bool Underage = false;
};

/// The platform of a device that has none: achievements come from authored data, progress is kept in the preferences,
/// and the game's own templates show an unlocked banner and the achievements menu.
class LocalSocialPlatform : public SocialPlatform {
public:
    /// Makes a new local platform the active one.
    static LocalSocialPlatform& Activate();

    std::shared_ptr<Template> AchievementUnlockedPrefab;
    std::shared_ptr<Template> AchievementMenuPrefab;

    /// One achievement, with the progress kept in the preferences, and one description for each row, in row order.
    void SetAchievementDatas(const std::vector<AchievementData>& datas);

    const LocalUser& User() const { return _localUser; }
    bool IsLocalUserAuthenticated() const override { return _localUser.Authenticated; }
    void Authenticate(std::function<void(bool)> done) override;
    /// Keeps only a rise; the report that completes an achievement shows the banner. False for an unknown id.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) override;
    void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> done) override { done(_achievements); }
    void LoadAchievementDescriptions(std::function<void(std::vector<PlatformAchievementDescription>)> done) override {
        done(_achievementDescriptions);
    }
    void ShowAchievementsUI() override;
    /// A device keeps no other players and no leaderboards: what is asked of them answers at once, with nothing.
    void LoadUsers(const std::vector<std::string>& /*ids*/,
                   std::function<void(std::vector<UserProfile>)> done) override {
        done({});
    }
    PlatformAchievement CreateAchievement() override { return {}; }
    void ReportScore(std::int64_t /*score*/, const std::string& /*board*/, std::function<void(bool)> done) override {
        done(true);
    }
    std::shared_ptr<PlatformLeaderboard> CreateLeaderboard() override { return nullptr; }
    void ShowLeaderboardUI() override {}
    void LoadFriends(std::function<void(bool)> done) override { done(true); }
    void LoadScores(PlatformLeaderboard& /*board*/, std::function<void(bool)> done) override { done(true); }
    bool GetLoading(const PlatformLeaderboard& /*board*/) const override { return false; }
    void LoadScores(const std::string& /*leaderboardId*/,
                    std::function<void(std::vector<PlatformScore>)> done) override {
        done({});
    }
    /// Forgets the kept progress of every achievement.
    void ResetAllAchievements(std::function<void(bool)> done);

private:
    LocalUser _localUser;
    std::vector<PlatformAchievement> _achievements;
    std::vector<PlatformAchievementDescription> _achievementDescriptions;
};

}  // namespace tarnwick
