#include "analytics/in_game/in_game_analytics_service.h"

#include <fmt/format.h>

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "case/case_signals.h"
#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "engine/math/saturating.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/logging/abstract_logger.h"
#include "frame/time/time_utils.h"
#include "investigation/suspects/suspect_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "signals/analytics_signals.h"

namespace tarnwick {
namespace {

std::string CaseNumberText(const ICaseModel& caseModel) {
    return fmt::format("{:03}", caseModel.VO().CaseNumber);
}

bool IsDefined(CaseUnlockType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(CaseUnlockType::Free) && value <= static_cast<int>(CaseUnlockType::Social);
}

/// Adds the seconds of the running clock to those counted before, and stops it. False when it was not running.
bool StopClock(int& sessionTimestamp, int& accumulatedSessionTime) {
    if (sessionTimestamp == 0) {
        return false;
    }
    accumulatedSessionTime += TimeUtils::GetCurrentEpochTime() - sessionTimestamp;
    sessionTimestamp = 0;
    return true;
}

std::string Minutes(int seconds) {
    return std::to_string(seconds / TimeUtils::kSecondsInAMinute);
}

}  // namespace

template <class Source, class Callback>
void AnalyticsInGameService::Listen(Source& source, Callback callback) {
    source.Add(this, callback);
    _sources.push_back(&source);
}

void AnalyticsInGameService::StartMonitoring(std::shared_ptr<ICaseModel> caseModel) {
    using Self = AnalyticsInGameService;
    StopMonitoring();
    _caseModel = std::move(caseModel);
    _isMonitoring = true;
    Listen(*_analyticsGameStartedSignal, &Self::OnGameStarted);

    if (_playerModel->GetPlayerProfile()) {
        PlayerProfileProperties& profile = _playerModel->Properties();
        profile.LastAccessedCaseId = _caseModel->VO().Id;
        profile.LastAccessedCaseNumber = _caseModel->VO().CaseNumber;
        profile.LastActiveCaseStarsAvailable = _caseModel->VO().MaxStars;
    }

    Listen(*_accuseSuspectSignal, &Self::OnSuspectAccused);
    // The case's own changes of content mean nothing to the analytics; only its parts do.
    Listen(_caseModel->CaseChangedSignal, [](const std::shared_ptr<ICaseModel>&) {});
    _caseModel->IsCaseStartedForTheFirstTime.Register(this, &Self::OnCaseStartedForTheFirstTime);
    _caseModel->IsNextCaseUnlocked.Register(this, &Self::OnNextCaseUnlocked);
    Listen(*_applicationPauseSignal, &Self::OnApplicationPause);
    Listen(*_applicationQuitSignal, &Self::OnApplicationQuit);
    Listen(_caseModel->CrimeSceneStateChangedSignal, &Self::OnCrimeSceneStateChanged);
    Listen(_caseModel->SuspectStateChangedSignal, &Self::OnSuspectStateChanged);
    Listen(_caseModel->ForensicsClueStateChangedSignal, &Self::OnForensicsClueStateChanged);
    Listen(_caseModel->LaboratoryClueStateChangedSignal, &Self::OnLaboratoryClueStateChanged);
    Listen(_caseModel->NestedCaseComponentStateChangedSignal, &Self::OnNestedStateChanged);
    Listen(_caseModel->ChapterChangedSignal, &Self::OnChapterChanged);

    StartCaseClock();

    Listen(*_analyticsTargetStarsReachedSignal, &Self::OnTargetStarsReached);
    Listen(*_unlockNewChapterSignal, &Self::OnChapterUnlocked);
    Listen(*_analyticsCompleteCurrentChapterSignal, &Self::OnChapterCompleted);
    Listen(*_additionalInvestigationCompletedSignal, &Self::OnAdditionalInvestigationCompleted);
    Listen(*_analyticsDialogSkippedSignal, &Self::TrackDialogSkipped);
}

void AnalyticsInGameService::StopMonitoring() {
    if (!_isMonitoring) {
        return;
    }
    _isMonitoring = false;
    StopCaseClock();
    StopChapterClock();
    for (EventBase* source : std::exchange(_sources, {})) {
        source->RemoveAll(this);
    }
    _caseModel->IsCaseStartedForTheFirstTime.Unregister(this, &AnalyticsInGameService::OnCaseStartedForTheFirstTime);
    _caseModel->IsNextCaseUnlocked.Unregister(this, &AnalyticsInGameService::OnNextCaseUnlocked);
}

int AnalyticsInGameService::Level() const {
    return _playerModel->GetPlayerProfile() ? _playerModel->Properties().CurrentLevel : 0;
}

std::string AnalyticsInGameService::LastScene() const {
    return _playerModel->GetPlayerProfile()
               ? KVXAnalyticsServiceProvider::GetLastPlayedSceneContext(_playerModel->Properties())
               : "";
}

std::string AnalyticsInGameService::LocalizedName(const ICaseComponentModel& component) const {
    return _localizationManager->GetString(component.CaseComponentVO()->NameKey);
}

void AnalyticsInGameService::OnGameStarted() {
    std::vector<std::string> boosters;
    for (const auto& [booster, isOn] : _gameModel->BoosterActivationStates) {
        if (isOn) {
            boosters.push_back(EnumName(booster));
        }
    }
    _kvx->LogGameAction(LastScene(), "game_start",
                        boosters.empty() ? Json(nullptr) : KVXAnalyticsServiceProvider::ListOf(boosters), 0, Level());
}

void AnalyticsInGameService::OnCaseStartedForTheFirstTime(const ObservableChangeset<bool>& change) {
    if (change.previousValue || !change.newValue) {
        return;
    }
    if (_playerModel->GetPlayerProfile()) {
        PlayerProfileProperties& profile = _playerModel->Properties();
        if (profile.HasPendingCaseUnlockType && IsDefined(profile.LastCaseUnlockType)) {
            profile.HasPendingCaseUnlockType = false;
            _caseModel->CaseUnlockType = profile.LastCaseUnlockType;
            _kvx->LogGameAction(
                KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel, _caseModel->CurrentChapter().get()),
                "unlock_case", EnumName(profile.LastCaseUnlockType), nullptr, Level());
        }
    }
    if (_caseModel->VO().CaseNumber == 2) {
        _analyticsOnboardingPlayCase2Signal->Dispatch();
    }
}

void AnalyticsInGameService::OnNextCaseUnlocked(const ObservableChangeset<bool>& change) {
    if (!change.newValue || !_caseModel || !_playerModel->GetPlayerProfile()) {
        return;
    }
    PlayerProfileProperties& profile = _playerModel->Properties();
    const int nextCaseNumber = _caseModel->VO().CaseNumber + 1;
    if (profile.LastUnlockedCaseNumber >= nextCaseNumber) {
        return;
    }
    StopCaseClock();
    StopChapterClock();
    profile.LastUnlockedCaseNumber = nextCaseNumber;
    if (!profile.CaseUnlockTimeStamps.contains(nextCaseNumber)) {
        profile.CaseUnlockTimeStamps[nextCaseNumber] = TimeUtils::GetCurrentEpochTime();
        _requestSaveSignal->Dispatch();
    }
    _swrve->TrackNamedEvent("case_completed", SwrvePayload{{"case_number", CaseNumberText(*_caseModel)}});
    _kvx->LogGameAction(LastScene(), "case_completed", nullptr, nullptr, Level());
    SendCaseSummary();
}

void AnalyticsInGameService::SendCaseSummary() {
    const ICaseModel& caseModel = *_caseModel;
    const PlayerProfileProperties& profile = _playerModel->Properties();
    const std::string caseNumber = CaseNumberText(caseModel);

    SwrvePayload completed{{"nr_of_stars_earned", std::to_string(caseModel.StarsAttained.GetValue())}};
    for (const auto& crimeScene : caseModel.GetCrimeSceneModels()) {
        completed[fmt::format("total_number_of_plays_scene{}", crimeScene->VO().ShowOrderIndex + 1)] =
            std::to_string(crimeScene->NbPlays);
    }
    const auto& stamps = profile.CaseUnlockTimeStamps;
    const int number = caseModel.VO().CaseNumber;
    if (stamps.contains(number) && stamps.contains(number + 1)) {
        completed["nr_days_since_last_unlock"] =
            std::to_string((stamps.at(number + 1) - stamps.at(number)) / TimeUtils::kSecondsInADay);
    }
    completed["total_time_played"] = Minutes(caseModel.AccumulatedSessionTime);
    completed["events_used"] = "";
    completed["energy_received"] = std::to_string(caseModel.EnergyReceived);
    completed["total_number_of_plays"] = std::to_string(caseModel.NbPlays);
    completed["case_unlock_type"] = EnumName(caseModel.CaseUnlockType);
    completed["energy_packs_used"] = std::to_string(caseModel.EnergyPacksUsed);
    completed["energy_packs_earned"] = std::to_string(caseModel.EnergyPacksEarned);
    completed["energy_packs_bought"] = std::to_string(caseModel.EnergyPacksBought());
    completed["not_enough_energy_counter"] = std::to_string(caseModel.NotEnoughEnergyCounter);
    _swrve->TrackNamedEvent(fmt::format("Progression.Completed_case{}", caseNumber), completed);

    SwrvePayload duration;
    for (const auto& chapter : caseModel.GetChapterModels()) {
        const std::string key = chapter->VO().IsAdditionalInvestigation
                                    ? std::string("time_additional_investigation")
                                    : fmt::format("time_chapter{}", chapter->VO().ShowOrderIndex + 1);
        duration[key] = Minutes(chapter->AccumulatedSessionTime);
    }
    duration["nb_of_accusations"] = std::to_string(caseModel.NbAccusations);
    _swrve->TrackNamedEvent(fmt::format("Progression.Duration.Completed_case{}", caseNumber), duration);

    const auto balance = [&](CurrencyType currency) {
        const auto entry = profile.Currencies.find(currency);
        return std::to_string(entry == profile.Currencies.end() ? 0 : entry->second);
    };
    _swrve->TrackNamedEvent(fmt::format("Progression.Completed_case{}_SoftCurrency", caseNumber),
                            SwrvePayload{{"coin_balance", balance(CurrencyType::Soft)},
                                         {"energy_packs_bought", std::to_string(caseModel.EnergyPacksCollected)}});
    _swrve->TrackNamedEvent(fmt::format("Progression.Completed_case{}_PremiumCurrency", caseNumber),
                            SwrvePayload{{"pc_balance", balance(CurrencyType::Hard)},
                                         {"used_pc", std::to_string(caseModel.HardCurrencyUsed)},
                                         {"nr_timers_skipped", std::to_string(caseModel.TimersSkipped)},
                                         {"reward_pc_earned", std::to_string(caseModel.HardCurrencyEarned)}});

    _kvx->LogStepTiming("case_" + caseNumber, Level(), caseModel.AccumulatedSessionTime, kStepTimingCase);
}

void AnalyticsInGameService::OnCrimeSceneStateChanged(const std::shared_ptr<ICrimeSceneModel>& crimeScene,
                                                      bool wasUnknown) {
    if (wasUnknown && crimeScene) {
        _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel, *crimeScene), "unlock_scene",
                            nullptr, nullptr, Level());
    }
}

void AnalyticsInGameService::OnForensicsClueStateChanged(const std::shared_ptr<IForensicsClueModel>& clue,
                                                         bool wasUnknown) {
    if (!clue) {
        return;
    }
    const std::string name = LocalizedName(*clue);
    if (wasUnknown) {
        _kvx->LogGameAction(LastScene(), "unlock_clue", name, nullptr, Level());
        _kvx->LogGameAction(LastScene(), "unlock_clue_for_forensic", name, nullptr, Level());
    } else if (clue->StateValue() == CaseComponentState::Completed) {
        _kvx->LogGameAction(LastScene(), "examine_item_forensic_finish", name, nullptr, Level());
    }
}

void AnalyticsInGameService::OnLaboratoryClueStateChanged(const std::shared_ptr<ILaboratoryClueModel>& clue,
                                                          bool wasUnknown) {
    if (!clue) {
        return;
    }
    const std::string name = LocalizedName(*clue);
    if (wasUnknown) {
        _kvx->LogGameAction(LastScene(), "unlock_clue", name, nullptr, Level());
    } else if (clue->StateValue() == CaseComponentState::Active) {
        _kvx->LogGameAction(LastScene(), "analyze_clue_start", name, nullptr, Level());
    } else if (clue->StateValue() == CaseComponentState::Ready) {
        _kvx->LogGameAction(LastScene(), "analyze_clue_finish", name, nullptr, Level());
    }
}

void AnalyticsInGameService::OnSuspectStateChanged(const std::shared_ptr<ISuspectModel>& suspect, bool wasUnknown) {
    if (wasUnknown && suspect) {
        _kvx->LogGameAction(LastScene(), "unlock_suspect", LocalizedName(*suspect), nullptr, Level());
    }
}

void AnalyticsInGameService::OnSuspectAccused(const std::shared_ptr<ISuspectModel>& suspect) {
    if (!suspect) {
        return;
    }
    _caseModel->NbAccusations = SaturatingAdd(_caseModel->NbAccusations, 1);
    const bool isCulprit = suspect->HasAllTraits(_caseModel->GetTraitModels());
    _kvx->LogGameAction(LastScene(), "accuse_suspect", LocalizedName(*suspect), nullptr, isCulprit ? 1 : 0);
}

void AnalyticsInGameService::OnNestedStateChanged(const Component& parent, const Component& child,
                                                  bool /*wasUnknown*/) {
    if (!parent || !child || !child->As<ICutsceneModel>() || !parent->As<ISuspectModel>() ||
        child->StateValue() != CaseComponentState::Ready) {
        return;
    }
    _kvx->LogGameAction(LastScene(), "talk_suspect", parent->CaseComponentVO()->NameKey, nullptr, Level());
}

void AnalyticsInGameService::OnChapterUnlocked(const std::shared_ptr<IChapterModel>& chapter) {
    _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel, chapter.get()), "unlock_chapter",
                        nullptr, nullptr, Level());
}

void AnalyticsInGameService::OnChapterChanged(const std::shared_ptr<IChapterModel>& chapter) {
    if (!chapter || chapter != _caseModel->CurrentChapter() || chapter->StateValue() != CaseComponentState::Active) {
        return;
    }
    StartChapterClock();
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    PlayerProfileProperties& profile = _playerModel->Properties();
    profile.LastAccessedCaseNumberChapterId = KVXAnalyticsServiceProvider::GetChapterString(chapter.get());
    if (profile.LastUnlockedChapterNumber != chapter->VO().ChapterNumber) {
        profile.LastUnlockedChapterNumber = chapter->VO().ChapterNumber;
        _requestSaveSignal->Dispatch();
    }
}

void AnalyticsInGameService::OnChapterCompleted(const std::shared_ptr<IChapterModel>& chapter) {
    if (!chapter || chapter != _caseModel->CurrentChapter()) {
        return;
    }
    StopChapterClock();
    if (chapter->VO().IsAdditionalInvestigation) {
        return;
    }
    _logger->LogInfo(" Analytics game_action chapter_completed");
    _swrve->TrackNamedEvent("chapter_completed",
                            SwrvePayload{{fmt::format("chapter_number_{}", chapter->VO().ChapterNumber),
                                          fmt::format("case_number_{}", _caseModel->VO().CaseNumber)}});
    _kvx->LogGameAction(LastScene(), "chapter_completed", nullptr, nullptr, Level());
    _kvx->LogStepTiming(fmt::format("case{}_{}", CaseNumberText(*_caseModel), chapter->VO().ChapterNumber), Level(),
                        chapter->AccumulatedSessionTime, kStepTimingChapter);
}

void AnalyticsInGameService::OnAdditionalInvestigationCompleted() {
    _logger->LogInfo(" Analytics game_action additional_investigation_completed");
    _swrve->TrackNamedEvent("additional_investigation_completed",
                            SwrvePayload{{"case_number", std::to_string(_caseModel->VO().CaseNumber)}});
}

void AnalyticsInGameService::OnTargetStarsReached() {
    if (_caseModel->StarsAccumulated < _caseModel->VO().MaxStars) {
        return;
    }
    _logger->LogInfo(" Analytics Progression.45_stars ");
    _swrve->TrackNamedEvent("Progression.45_stars",
                            SwrvePayload{{"case_number", std::to_string(_caseModel->VO().CaseNumber)}});
    _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetSceneContext(*_caseModel, _caseModel->CurrentChapter().get()),
                        "45_stars_reached", nullptr, nullptr, Level());
}

void AnalyticsInGameService::TrackDialogSkipped(const std::string& dialogId) {
    if (_caseModel) {
        const auto chapter = _caseModel->CurrentChapter();
        SwrvePayload payload;
        if (chapter) {
            payload["chapter_number"] = std::to_string(chapter->VO().ChapterNumber);
        }
        payload["case_number"] = std::to_string(_caseModel->VO().CaseNumber);
        _swrve->TrackNamedEvent("Progression.Skipped_dialogue", payload);
    }
    _analyticsKVXShortGameActionSignal->Dispatch(kShortActionSkipped, dialogId);
}

void AnalyticsInGameService::OnApplicationPause(bool paused) {
    if (paused) {
        _analyticsUserUpdateSignal->Dispatch();
        _analyticsUserInfoKVXSignal->Dispatch();
        StopCaseClock();
        StopChapterClock();
    } else {
        StartCaseClock();
        StartChapterClock();
    }
}

void AnalyticsInGameService::OnApplicationQuit() {
    _analyticsUserUpdateSignal->Dispatch();
    StopCaseClock();
    StopChapterClock();
    if (_caseModel->CurrentlySelectedCrimeScene) {
        _analyticsQuitAppCrimeSceneSignal->Dispatch();
    }
}

void AnalyticsInGameService::StartCaseClock() {
    _caseModel->SessionTimestamp = TimeUtils::GetCurrentEpochTime();
    SaveCaseProgression();
}

void AnalyticsInGameService::StopCaseClock() {
    if (_caseModel && StopClock(_caseModel->SessionTimestamp, _caseModel->AccumulatedSessionTime)) {
        SaveCaseProgression();
    }
}

void AnalyticsInGameService::StartChapterClock() {
    if (const auto chapter = _caseModel->CurrentChapter()) {
        chapter->SessionTimestamp = TimeUtils::GetCurrentEpochTime();
        SaveCaseProgression();
    }
}

void AnalyticsInGameService::StopChapterClock() {
    const auto chapter = _caseModel ? _caseModel->CurrentChapter() : nullptr;
    if (chapter && StopClock(chapter->SessionTimestamp, chapter->AccumulatedSessionTime)) {
        SaveCaseProgression();
    }
}

void AnalyticsInGameService::SaveCaseProgression() {
    try {
        StoreCaseSummary(*_caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
    } catch (const std::exception& error) {
        // The clock stays right in the model, and goes with the next write that succeeds.
        _logger->LogWarn("The time played in the case was not stored: {0}", std::string(error.what()));
    }
}

void StartInGameAnalyticsMonitoringCommand::Execute() {
    _analyticsInGameService->StartMonitoring(_caseModel.Shared());
}

}  // namespace tarnwick
