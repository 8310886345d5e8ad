#pragma once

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

/// The platform's player services, its user and achievements: `Engine::Get<SocialPlatform>()` is the active one, and
/// `Engine::Provide` activates another. This class answers as a device without such a service: nobody is signed in,
/// a sign-in fails and every report is refused. Each callback may run before its call returns.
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
};

}  // namespace tarnwick
