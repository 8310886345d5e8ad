#include "social/achievements/achievement_commands.h"

#include <algorithm>
#include <utility>

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "profile/saved/medal_type.h"
#include "social/achievements/won_achievements.h"

namespace tarnwick {

namespace {

constexpr int kBigSpenderCoins = 10000;
constexpr int kHighScore = 150000;
constexpr int kExpertScore = 170000;
constexpr int kRankClimberLevel = 10;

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

void AchievementCommand::Count(int& counter, std::initializer_list<std::pair<int, std::string_view>> thresholds) {
    ++counter;
    for (const auto& [threshold, name] : thresholds) {
        if (counter == threshold) {
            Report(name);
            break;
        }
    }
    RequestSave();
}

void AchievementSolveCaseCommand::Execute() {
    Count(Properties().CaseSolved, {{1, "RookieDetective"}});
}

void AchievementCompleteCaseCommand::Execute() {
    Count(Properties().CaseCompleted, {{6, "HotshotDetective"}, {4, "UpAndComer"}});
}

void AchievementBoosterCommand::Execute() {
    Count(Properties().BoostersPurchased, {{10, "SuperPowers"}, {1, "NeedABoost"}});
}

void AchievementPickHintCommand::Execute() {
    Count(Properties().NumberOfHintsUsed, {{50, "HintUser"}});
}

void AchievementMedalCommand::Execute() {
    if (*_medalType != MedalType::Gold) {
        return;
    }
    // The popup of a medal shows again while it is left up at a restart, so the medals themselves are counted.
    const auto golds = static_cast<int>(std::ranges::count_if(_gameModel->CaseModels, [](const auto& entry) {
        return entry.second->HighestMedalObtained == MedalType::Gold;
    }));
    int& counted = Properties().NbOfGoldMedals;
    const int before = std::exchange(counted, golds);
    for (const auto& [threshold, name] : {std::pair(3, "GoldMedalist"), std::pair(5, "CaseCompletionist")}) {
        if (before < threshold && golds >= threshold) {
            Report(name);
        }
    }
    RequestSave();
}

void AchievementCurrencyCommand::Execute() {
    if (*_currencyType != CurrencyType::Soft || *_amount >= 0) {
        return;
    }
    int& spent = Properties().CoinsSpent;
    const int before = spent;
    spent = before - *_amount;
    if (before < kBigSpenderCoins && spent >= kBigSpenderCoins) {
        Report("BigSpender");
    }
    RequestSave();
}

void AchievementScoreCommand::Execute() {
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
