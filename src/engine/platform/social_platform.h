#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

class Sprite;

/// The player's progress in one achievement, as the platform keeps it.
struct PlatformAchievement {
    std::string Id;
    double PercentCompleted = 0;
    bool Completed = false;
};

/// How the platform presents one achievement. `Image` may be none.
struct PlatformAchievementDescription {
    std::string Id;
    std::string Title;
    std::string UnachievedDescription;
    std::string AchievedDescription;
    int Points = 0;
    std::shared_ptr<Sprite> Image;
    bool Hidden = false;
};

/// How a player shows to the others.
enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

/// A player of the platform. `Image` may be none.
struct UserProfile {
    std::string Id;
    std::shared_ptr<Sprite> Image;
    bool IsFriend = false;
    UserState State = UserState::Offline;
    std::string UserName;
};

/// One player's score on a leaderboard.
struct PlatformScore {
    std::string LeaderboardId;
    std::int64_t Value = 0;
    std::string UserId;
};

/// A leaderboard as the platform loads it.
struct PlatformLeaderboard {
    std::string Id;
    std::vector<PlatformScore> Scores;
};

/// The platform's player services, its user, achievements and leaderboards: `Engine::Get<SocialPlatform>()` is the
/// active one, and `Engine::Provide` activates another. This class answers as a device without such a service: nobody
/// is signed in, a sign-in fails and every report is refused. Each callback may run before its call returns.
class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;

    virtual bool IsLocalUserAuthenticated() const { return false; }
    virtual void Authenticate(std::function<void(bool)> done) { done(false); }
    /// `progress` is a percentage.
    virtual void ReportProgress(const std::string& /*id*/, double /*progress*/, std::function<void(bool)> done) {
        done(false);
    }
    virtual void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> done) { done({}); }
    virtual void LoadAchievementDescriptions(std::function<void(std::vector<PlatformAchievementDescription>)> done) {
        done({});
    }
    virtual void ShowAchievementsUI() {}

    virtual void LoadUsers(const std::vector<std::string>& /*ids*/,
                           std::function<void(std::vector<UserProfile>)> done) {
        done({});
    }
    virtual PlatformAchievement CreateAchievement() { return {}; }
    virtual void ReportScore(std::int64_t /*score*/, const std::string& /*board*/, std::function<void(bool)> done) {
        done(false);
    }
    /// None where the platform keeps no leaderboards.
    virtual std::shared_ptr<PlatformLeaderboard> CreateLeaderboard() { return nullptr; }
    virtual void ShowLeaderboardUI() {}
    /// Fills the local user's friends.
    virtual void LoadFriends(std::function<void(bool)> done) { done(false); }
    /// Fills the board's scores.
    virtual void LoadScores(PlatformLeaderboard& /*board*/, std::function<void(bool)> done) { done(false); }
    /// Whether the board's scores are on their way.
    virtual bool GetLoading(const PlatformLeaderboard& /*board*/) const { return false; }
    virtual void LoadScores(const std::string& /*leaderboardId*/,
                            std::function<void(std::vector<PlatformScore>)> done) {
        done({});
    }
};

}  // namespace tarnwick
