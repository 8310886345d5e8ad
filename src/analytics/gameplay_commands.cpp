#include "analytics/gameplay_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/investigation_partner_vo.h"
#include "case/model/story_model_interfaces.h"
#include "config/mode_types.h"
#include "engine/math/saturating.h"
#include "frame/logging/abstract_logger.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/results/results_model.h"
#include "minigames/frame/score/score_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/booster_type.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"

namespace tarnwick {
namespace {

Json PlayerId(const SwrveInfoModel& model) {
    return model.SwrveID ? Json(*model.SwrveID) : Json(nullptr);
}

/// The chapter, the last unlocked case, the scene and twice the case's stars: the context of the game's end.
std::string EndOfGameContext(const ICaseModel& caseModel, const PlayerProfileValues& profile) {
    const int stars = caseModel.StarsAttained.GetValue();
    return fmt::format("{}_{}_{}_{}_{}", caseModel.CurrentChapter()->VO().NameKey, profile.LastUnlockedCaseId,
                       caseModel.CurrentlySelectedCrimeScene->VO().ShowOrderIndex, stars, stars);
}

bool HasEndOfGameContext(const ICaseModel* caseModel, const GameModel& gameModel) {
    return caseModel && caseModel->CurrentChapter() && !gameModel.CurrentlySelectedCaseId.empty() &&
           caseModel->CurrentlySelectedCrimeScene;
}

}  // namespace

int GameplayAnalyticsCommand::Level() const {
    return _playerModel->Properties().CurrentLevel;
}

void AnalyticsGameStartedCommand::Execute() {
    const auto& crimeScene = _caseModel->CurrentlySelectedCrimeScene;
    if (!crimeScene) {
        return;
    }
    std::vector<std::string> boosters;
    for (const auto& [booster, isOn] : _gameModel->BoosterActivationStates) {
        if (isOn) {
            boosters.push_back(EnumName(booster));
        }
    }
    const Json type = boosters.empty() ? Json(nullptr) : KVXAnalyticsServiceProvider::ListOf(boosters);
    const Json hints = _gameModel->SelectedPartnerVO ? Json(_gameModel->SelectedPartnerVO->numHints) : Json(nullptr);
    _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel, *crimeScene), "game_start", type,
                        hints, Level());
    PlayerProfileProperties& profile = _playerModel->Properties();
    profile.LastPlayedSceneNumber = crimeScene->VO().ShowOrderIndex + 1;
    profile.LastPlayedSceneStarsAttained = crimeScene->StarsAttained;
}

void AnalyticsRegisterBoosterActivationCommand::Execute() {
    const std::string itemName = "Economy.Booster_" + EnumName(*_boosterType);
    SwrvePayload payload;
    if (_caseModel.Get() && _caseModel->CurrentlySelectedCrimeScene) {
        payload[fmt::format("case_{}", _caseModel->VO().ShowOrderIndex + 1)] =
            fmt::format("scene_{}", _caseModel->CurrentlySelectedCrimeScene->VO().ShowOrderIndex + 1);
    }
    _swrve->TrackNamedEvent(itemName, payload);
    const auto cost = _gameModel->BoosterCosts.find(*_boosterType);
    const int coins =
        cost != _gameModel->BoosterCosts.end() && cost->second ? cost->second->AmountOf(CurrencyType::Soft) : 0;
    _swrve->Purchase(itemName, CurrencyType::Soft, coins, 1);
}

void AnalyticsHintUsedCommand::Execute() {
    if (!_caseModel.Get() || !_caseModel->CurrentlySelectedCrimeScene || !_playModel.Get()) {
        return;
    }
    _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel), "use_hint",
                        KVXAnalyticsServiceProvider::ListOf(_playModel->ListOfActiveObjects), nullptr, Level());
}

void AnalyticsQuitAppCrimeSceneCommand::Execute() {
    if (!_caseModel.Get() || !_caseModel->CurrentlySelectedCrimeScene || !_playModel.Get()) {
        return;
    }
    _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel), "quit",
                        KVXAnalyticsServiceProvider::ListOf(_playModel->ListOfActiveObjects), nullptr, Level());
}

void AnalyticsAnalysisTimersSkippedCommand::Execute() {
    const std::string& initial = _laboratoryClueModel->InitialMinMaxCostBracket;
    const std::string& current = _laboratoryClueModel->CurrentMinMaxCostBracket;
    const int cost = _laboratoryClueModel->AnalysisCost();
    SwrvePayload payload;
    payload["initial_bucket_timer_" + initial] = "spent_bucket_timer_" + current;
    payload["paid_spent_bucket_timer_" + current] = fmt::format("premium_currency_paid_{}", cost);
    if (_caseModel.Get()) {
        const auto chapter = _caseModel->CurrentChapter();
        payload["case_spent_bucket_timer_" + current] = fmt::format(
            "case_{}_chapter_{}", _caseModel->VO().ShowOrderIndex + 1, chapter ? chapter->VO().ShowOrderIndex + 1 : 0);
    }
    _swrve->TrackNamedEvent("Economy.Timers.Speed_Up", payload);
    _swrve->Purchase("Lab_Speed_up_" + current, CurrencyType::Hard, cost, 1);
}

void AnalyticsEndOfsceneCommand::Execute() {
    if (!_caseModel.Get() || !_caseModel->CurrentlySelectedCrimeScene) {
        return;
    }
    ICrimeSceneModel& crimeScene = *_caseModel->CurrentlySelectedCrimeScene;
    crimeScene.NbPlays = SaturatingAdd(crimeScene.NbPlays, 1);
    _caseModel->NbPlays = SaturatingAdd(_caseModel->NbPlays, 1);
    _analyticsSavePlayerProfileSignal->Dispatch();

    const int nextStar = _playModel->Stars + 1;
    const int elapsed = static_cast<int>(std::floor(_scoreModel->TimeElapsed));
    const std::string duration = std::to_string(std::clamp(elapsed, 15, 120));
    const int floor = crimeScene.VO().GameplayModeType == GameplayModeType::HiddenObjectBeatTheClock ? 10000 : 24000;
    const int score = std::max(_resultsModel->FinalScore, floor);
    const int caseNumber = _caseModel->VO().CaseNumber;
    const int sceneNumber = crimeScene.VO().ShowOrderIndex + 1;

    SwrvePayload properties;
    const auto add = [&](SwrvePayload& into, const std::string& name, const std::string& value) {
        into[name] = value;
        _logger->LogInfo("AnalyticsEndScene::AddPropery::{0}::{1}", name, value);
    };
    if (_playModel->Stars <= 4) {
        if (_resultsModel->StarsObtained >= 1) {
            for (int star = _playModel->Stars; star < crimeScene.StarsAttained; ++star) {
                add(properties, fmt::format("play_per_star{}", star + 1),
                    std::to_string(crimeScene.GetPlayCount(star)));
            }
        }
        add(properties, fmt::format("score_per_play_star{}", nextStar), std::to_string(score));
        add(properties, fmt::format("hints_used_per_star{}", nextStar), std::to_string(_hintsModel->HintsUsed));
        add(properties, "partner_hints", std::to_string(_hintsModel->Max));
    }
    add(properties, "gold_crown_achieved", "false");
    add(properties, "result", _playModel->State.GetValue() == PlayState::Success ? "win" : "lose");
    _swrve->TrackNamedEvent(fmt::format("Scenes.case{:03}.scene{}", caseNumber, sceneNumber), properties);

    if (_playModel->Stars <= 4) {
        SwrvePayload durations;
        add(durations, fmt::format("duration_star{}", nextStar), duration);
        _swrve->TrackNamedEvent(fmt::format("Scenes.duration.case{:03}.scene{}", caseNumber, sceneNumber), durations);
    }

    std::string chapterKey;
    if (const auto chapter = _caseModel->CurrentChapter(); chapter && chapter->VO().IsAdditionalInvestigation) {
        const bool finished =
            chapter->StateValue() == CaseComponentState::Completed || chapter->ChapterProgression.GetValue() == 1.0F;
        chapterKey = finished ? "duration_freeplay" : "duration_additional_investigation";
    } else {
        chapterKey = fmt::format("duration_chapter{}", chapter ? chapter->VO().ChapterNumber : 0);
    }
    SwrvePayload chapterDuration;
    add(chapterDuration, chapterKey, duration);
    _swrve->TrackNamedEvent(fmt::format("Scenes.duration_chapter.case{:03}.scene{}", caseNumber, sceneNumber),
                            chapterDuration);

    const std::string context = KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel, crimeScene, nextStar);
    _kvx->LogGameAction(context, "success", _hintsModel->HintsUsed, nullptr, Level());
    _kvx->LogStepTiming(context, Level(), elapsed, "scene");
    _kvx->LogStepTiming(context, Level(), crimeScene.Score, "");
}

void AnalyticsGameEndObjectFoundCommand::Execute() {
    KVXPayload payload;
    if (_caseModel.Get() && _playModel.Get()) {
        if (HasEndOfGameContext(_caseModel.Get(), *_gameModel)) {
            payload["context"] = EndOfGameContext(*_caseModel, _playerModel->Properties());
        }
        payload["action"] = "game_succes";
        payload["objects_found_hints_used"] =
            fmt::format("{}_{}", _playModel->TotalPickupsFoundCount, _hintsModel.Get() ? _hintsModel->HintsUsed : 0);
        for (const std::string& name : _playModel->ListOfPickedUpObjects) {
            if (!payload.contains(name)) {
                payload[name] = "objects_found";
            }
        }
        payload["player_level"] = std::to_string(Level());
        payload["swrve_id"] = PlayerId(*_swrveInfoModel);
    }
    _kvx->LogAnalyticsEventWithContext("game_action", payload);
}

void AnalyticsGameEndStartsFoundCommand::Execute() {
    KVXPayload payload;
    if (_caseModel.Get() && _resultsModel.Get()) {
        if (HasEndOfGameContext(_caseModel.Get(), *_gameModel)) {
            payload["context"] = EndOfGameContext(*_caseModel, _playerModel->Properties());
        }
        payload["action"] = "star_rating";
        payload["percentage_stars_earned"] = fmt::format("{}", _resultsModel->PercentageStarsEarned * 100.0F / 5.0F);
        payload["player_level"] = std::to_string(Level());
        payload["swrve_id"] = PlayerId(*_swrveInfoModel);
    }
    _kvx->LogAnalyticsEventWithContext("game_action", payload);
}

void AnalyticsTargetStarsReachedCommand::Execute() {
    // The results announce every scene's result here; the target is reached only once the case holds all its stars.
    if (_caseModel.Get() && _caseModel->StarsAccumulated < _caseModel->VO().MaxStars) {
        return;
    }
    KVXPayload payload;
    if (_caseModel.Get()) {
        if (HasEndOfGameContext(_caseModel.Get(), *_gameModel)) {
            payload["context"] = EndOfGameContext(*_caseModel, _playerModel->Properties());
        }
        payload["action"] = "45_stars_reached";
        payload["player_level"] = std::to_string(Level());
        payload["swrve_id"] = PlayerId(*_swrveInfoModel);
    }
    _kvx->LogAnalyticsEventWithContext("game_action", payload);
}

void AnalyticsSceneBeginCommand::Execute() {
    _kvx->LogAnalyticsEventWithContext("gameplay.scene.begin");
}

void AnalyticsForensicClueStartAnalyzingCommand::Execute() {
    if (!_forensicsClueModel.Get() || !_caseModel.Get()) {
        return;
    }
    KVXPayload payload;
    if (const auto chapter = _caseModel->CurrentChapter()) {
        const int stars = _caseModel->StarsAttained.GetValue();
        payload["context"] = fmt::format("{}_{}_forensic_scene_{}_{}", chapter->VO().NameKey,
                                         _playerModel->Properties().LastUnlockedCaseId, stars, stars);
    }
    payload["action"] = "examine_item_forensic_start";
    payload["item_name"] = _forensicsClueModel->VO().NameKey;
    payload["player_level"] = std::to_string(Level());
    payload["swrve_id"] = PlayerId(*_swrveInfoModel);
    _logger->LogInfo(" Analytics game_action examine_item_forensic_start");
    _kvx->LogAnalyticsEventWithContext("game_action", payload);
}

}  // namespace tarnwick
