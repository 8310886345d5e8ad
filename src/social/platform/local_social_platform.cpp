/*
 * Plays the part of a social platform on the device itself, with achievements taken from authored
 * rows and progress kept in the preferences. SetAchievementDatas has to run first, because it
 * fills the lists that reports, loads and the menu work from. A report that raises the progress is
 * saved, then copied to the list in memory, and on completion a banner is made from a template.
 * The banner and the menu rows read their contents back through the active platform.
 */
#include "social/platform/local_social_platform.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "social/platform/cached_social_platform.h"
#include "social/platform/local_social_views.h"

namespace tarnwick {

namespace {

constexpr double kCompleted = 100;
/// Reports arrive as floats read back from the preferences.
constexpr double kTolerance = 1e-5;

}  // namespace

void AchievementData::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Title", Title);
    fields.Add("UnachievedDescription", UnachievedDescription);
    fields.Add("AchievedDescription", AchievedDescription);
    fields.Add("Points", Points);
    fields.Add("Image", Image);
    fields.Add("Hidden", Hidden);
}

// The new platform has no rows and no templates yet. Until SetAchievementDatas runs, each report
// answers false.
LocalSocialPlatform& LocalSocialPlatform::Activate() {
    auto platform = std::make_shared<LocalSocialPlatform>();
    Engine::Provide<SocialPlatform>(platform);
    return *platform;
}

// Both lists are rebuilt, so a second call replaces the rows of the first. Progress is read back
// from the preferences under each id, and an id without a key starts at 0.
void LocalSocialPlatform::SetAchievementDatas(const std::vector<AchievementData>& datas) {
    _achievements.clear();
    _achievementDescriptions.clear();
    const Preferences& preferences = Engine::Get<Preferences>();
    for (const AchievementData& data : datas) {
        // What the player won before a restart is still won.
        const double kept = preferences.GetFloat(AchievementProgressKeyPrefix + data.Id, 0);
        // A kept 100 differs from kCompleted by 0 and counts as completed; a kept 99.5 differs by
        // 0.5 and does not.
        _achievements.push_back(
            {.Id = data.Id, .PercentCompleted = kept, .Completed = std::abs(kept - kCompleted) < kTolerance});
        _achievementDescriptions.push_back({.Id = data.Id,
                                            .Title = data.Title,
                                            .UnachievedDescription = data.UnachievedDescription,
                                            .AchievedDescription = data.AchievedDescription,
                                            .Points = data.Points,
                                            .Image = data.Image,
                                            .Hidden = data.Hidden});
    }
}

// There is no account to check, so this succeeds at once with a placeholder name and picture. The
// callback is called unchecked and must not be empty.
void LocalSocialPlatform::Authenticate(std::function<void(bool)> done) {
    _localUser.Authenticated = true;
    _localUser.UserName = "Username";
    _localUser.Image = Resources::Load<Sprite>("DefaultProfilePicture");
    done(true);
}

void LocalSocialPlatform::ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) {
    const auto achievement =
        std::ranges::find_if(_achievements, [&](const PlatformAchievement& candidate) { return candidate.Id == id; });
    if (achievement == _achievements.end()) {
        done(false);
        return;
    }
    const std::string key = AchievementProgressKeyPrefix + id;
    auto& preferences = Engine::Get<Preferences>();
    // With 40 kept, a report of 30 changes nothing yet still answers true, since the id is known.
    // A report of 100 is kept and completes the achievement; a second 100 is no rise, so it shows
    // no second banner.
    if (progress > preferences.GetFloat(key, 0)) {
        preferences.SetFloat(key, static_cast<float>(progress));
        // What the player has won is written at once, before the banner tells of it, and not only at a clean quit.
        preferences.Save();
        achievement->PercentCompleted = progress;
        if (std::abs(progress - kCompleted) < kTolerance) {
            achievement->Completed = true;
        }
        // Completed has to be set before the banner is made, because its item looks the
        // achievement up in this list to choose its text and opacity. Without a template the
        // progress is kept all the same, only unannounced.
        if (achievement->Completed && AchievementUnlockedPrefab) {
            if (const auto item = Instantiate(AchievementUnlockedPrefab)->GetComponentInChildren<AchievementItem>()) {
                item->SetId(id);
            }
        }
    }
    done(true);
}

// Rows follow the authored order. Hidden achievements are listed too; AchievementItem replaces
// their texts until they are won.
void LocalSocialPlatform::ShowAchievementsUI() {
    if (!AchievementMenuPrefab) {
        return;
    }
    if (const auto menu = Instantiate(AchievementMenuPrefab)->GetComponentInChildren<AchievementsMenu>()) {
        for (const PlatformAchievementDescription& description : _achievementDescriptions) {
            menu->AddItem(description);
        }
    }
}

// Deletes the keys of the current rows only. A deleted key reads as 0, so the next report above 0
// is a rise again.
void LocalSocialPlatform::ResetAllAchievements(std::function<void(bool)> done) {
    auto& preferences = Engine::Get<Preferences>();
    for (const PlatformAchievement& achievement : _achievements) {
        preferences.DeleteKey(AchievementProgressKeyPrefix + achievement.Id);
    }
    preferences.Save();
    done(true);
}

}  // namespace tarnwick
