/*
 * Turns game events into achievement names. The event commands update a counter or test a value,
 * hand a name that was won to `WonAchievements`, and then ask for a save. The name goes in before
 * the save is asked for, because only names held when a save starts are reported when it succeeds.
 * `ReportSavedAchievementsCommand` takes the other way: it reads the saved counters and dispatches
 * the reports itself.
 */
#include "social/achievements/achievement_commands.h"

#include <algorithm>
#include <array>
#include <utility>

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "engine/math/saturating.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "profile/saved/medal_type.h"
#include "signals/social_signals.h"
#include "social/achievements/won_achievements.h"

namespace tarnwick {

namespace {

constexpr int kBigSpenderCoins = 10000;
constexpr int kHighScore = 150000;
constexpr int kExpertScore = 170000;
constexpr int kRankClimberLevel = 10;
constexpr int kGoldMedalist = 3;
constexpr int kCaseCompletionist = 5;

/// An achievement that a counter of the profile wins at its threshold.
struct CountedMilestone {
    // A pointer to member lets one table serve both uses: `Count` compares it with the counter it
    // was given, and the report of saved achievements reads the profile through it.
    int PlayerProfileProperties::*counter;
    int threshold;
    std::string_view name;
};

// Rows that share a counter need different thresholds, because `Count` reports only the first row
// that matches. No command here passes `CoinsSpent` or `CurrentLevel` to `Count`; their rows serve
// the report of saved achievements, while their own commands test the same constants.
constexpr std::array kCountedMilestones = {
    CountedMilestone{&PlayerProfileProperties::CaseSolved, 1, "RookieDetective"},
    CountedMilestone{&PlayerProfileProperties::CaseCompleted, 6, "HotshotDetective"},
    CountedMilestone{&PlayerProfileProperties::CaseCompleted, 4, "UpAndComer"},
    CountedMilestone{&PlayerProfileProperties::BoostersPurchased, 10, "SuperPowers"},
    CountedMilestone{&PlayerProfileProperties::BoostersPurchased, 1, "NeedABoost"},
    CountedMilestone{&PlayerProfileProperties::NumberOfHintsUsed, 50, "HintUser"},
    CountedMilestone{&PlayerProfileProperties::CoinsSpent, kBigSpenderCoins, "BigSpender"},
    CountedMilestone{&PlayerProfileProperties::CurrentLevel, kRankClimberLevel, "RankClimber"},
};

// Counts cases, not medals won: a case adds one at most, however often it is replayed, because
// only its highest medal is looked at.
int GoldMedals(const GameModel& gameModel) {
    return static_cast<int>(std::ranges::count_if(
        gameModel.CaseModels, [](const auto& entry) { return entry.second->HighestMedalObtained == MedalType::Gold; }));
}

}  // namespace

PlayerProfileProperties& AchievementCommand::Properties() const {
    return _playerModel->Properties();
}

void AchievementCommand::Report(std::string_view name) {
    _wonAchievements->Hold(std::string(name));
}

void AchievementCommand::RequestSave() {
    _requestSaveSignal->Dispatch();
}

void AchievementCommand::Count(int PlayerProfileProperties::*counter) {
    int& count = Properties().*counter;
    // Saturates instead of overflowing. A counter stuck at the top of its range matches no row,
    // since all thresholds lie far below it.
    count = SaturatingAdd(count, 1);
    // With `BoostersPurchased` going from 9 to 10 this finds "SuperPowers"; from 10 to 11 it finds
    // nothing, so the win is not held twice.
    const auto reached = std::ranges::find_if(kCountedMilestones, [&](const CountedMilestone& milestone) {
        return milestone.counter == counter && milestone.threshold == count;
    });
    if (reached != kCountedMilestones.end()) {
        Report(reached->name);
    }
    RequestSave();
}

void ReportSavedAchievementsCommand::Execute() {
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    const PlayerProfileProperties& properties = _playerModel->Properties();
    const auto report = [this](std::string_view name) {
        // Dispatched at once instead of held, because these wins rest on counters that were read
        // from a save and need not wait for another.
        _reportAchievementSignal->Dispatch({.id = std::string(name)});
    };
    for (const CountedMilestone& milestone : kCountedMilestones) {
        // At or past the threshold, unlike in `Count`: 12 boosters report both "NeedABoost" and
        // "SuperPowers". Wins without a saved counter, such as "HighScorer", have no row and are
        // not repeated here.
        if (properties.*milestone.counter >= milestone.threshold) {
            report(milestone.name);
        }
    }
    // The medals themselves, as the medal command counts them, rather than a count that older versions inflated.
    const int golds = GoldMedals(*_gameModel);
    if (golds >= kGoldMedalist) {
        report("GoldMedalist");
    }
    if (golds >= kCaseCompletionist) {
        report("CaseCompletionist");
    }
}

void AchievementSolveCaseCommand::Execute() {
    Count(&PlayerProfileProperties::CaseSolved);
}

void AchievementCompleteCaseCommand::Execute() {
    Count(&PlayerProfileProperties::CaseCompleted);
}

void AchievementBoosterCommand::Execute() {
    Count(&PlayerProfileProperties::BoostersPurchased);
}

void AchievementPickHintCommand::Execute() {
    Count(&PlayerProfileProperties::NumberOfHintsUsed);
}

void AchievementMedalCommand::Execute() {
    if (*_medalType != MedalType::Gold) {
        return;
    }
    // The popup of a medal shows again while it is left up at a restart, so the medals themselves are counted.
    const int golds = GoldMedals(*_gameModel);
    int& counted = Properties().NbOfGoldMedals;
    // Stores the fresh count and keeps the old one, which the loop needs to tell a new win from a
    // repeat.
    const int before = std::exchange(counted, golds);
    for (const auto& [threshold, name] :
         {std::pair(kGoldMedalist, "GoldMedalist"), std::pair(kCaseCompletionist, "CaseCompletionist")}) {
        // Reports only when the threshold is crossed. From 2 to 3 golds wins "GoldMedalist", a
        // popup shown again compares 3 with 3 and wins nothing, and a jump from 2 to 5 wins both.
        if (before < threshold && golds >= threshold) {
            Report(name);
        }
    }
    RequestSave();
}

void AchievementCurrencyCommand::Execute() {
    // Spending arrives as a negative amount, so zero and earnings stop here without a save.
    if (*_currencyType != CurrencyType::Soft || *_amount >= 0) {
        return;
    }
    int& spent = Properties().CoinsSpent;
    const int before = spent;
    spent = SaturatingAdd(before, -*_amount);
    // A purchase can step over the threshold, so equality would miss it: 9900 spent and an amount
    // of -200 give 10100, which crosses 10000 once.
    if (before < kBigSpenderCoins && spent >= kBigSpenderCoins) {
        Report("BigSpender");
    }
    RequestSave();
}

void AchievementScoreCommand::Execute() {
    // The two tests are independent: 175000 wins both names, 150000 only "HighScorer".
    if (*_score >= kHighScore) {
        Report("HighScorer");
    }
    if (*_score >= kExpertScore) {
        Report("ExpertScorer");
    }
    RequestSave();
}

void AchievementLevelCommand::Execute() {
    // By at least: the catch-up at Play may raise the level past it in one go. The platform keeps only a rise.
    if (Properties().CurrentLevel >= kRankClimberLevel) {
        Report("RankClimber");
    }
    RequestSave();
}

// No counter stands behind this win, so each run holds the name again. The same goes for the three
// commands after it.
void AchievementBeatTheClockCommand::Execute() {
    Report("FastAsQuorl");
    RequestSave();
}

void AchievementInstantAnalysisCommand::Execute() {
    Report("LabTechnician");
    RequestSave();
}

void AchievementWatchVideoAdCommand::Execute() {
    Report("FilmStar");
    RequestSave();
}

void AchievementLoginFacebookCommand::Execute() {
    Report("SocialNetworker");
    RequestSave();
}

}  // namespace tarnwick
