/*
 * Turns signals about screens, stores and case downloads into analytics events. The screen service
 * keeps flags that its handlers set and clear, and GetContextValue ranks them to find one name for
 * where the player is. The download service remembers the running case and its start time, so that
 * completion or quitting can report a duration. Both depend on their subscriptions: Initialize for
 * the screens, PostConstruct for the downloads.
 */
#include "analytics/screen_analytics.h"

#include <fmt/format.h>

#include <cmath>

#include "analytics/economy_analytics.h"
#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "case/case_enums.h"
#include "case/model/game_model.h"
#include "content/case_downloads.h"
#include "engine/engine.h"
#include "frame/lifecycle/application_signals.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"

namespace tarnwick {
namespace {

// Empty text marks a currency that has no store event; TrackStoreOpen stops on it before it
// changes any state.
std::string StoreEventName(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Soft: return "UI.Coins_store";
        case CurrencyType::Hard: return "UI.IAP_store";
        case CurrencyType::Energy: return "UI.Energy_store";
        default: return "";
    }
}

std::string SectionEventName(UserInputUI input) {
    switch (input) {
        case UserInputUI::Settings: return "UI.Settings";
        case UserInputUI::Map: return "UI.Map";
        case UserInputUI::Tablet: return "UI.Tablet";
        case UserInputUI::CrimeScenes: return "UI.Crime_scenes";
        case UserInputUI::Forensic: return "UI.Forensic_Kit";
        case UserInputUI::Laboratory: return "UI.Laboratory";
        case UserInputUI::Suspects: return "UI.Suspects";
    }
    // Reached by a value that matches none of the cases above.
    return "";
}

std::string StatusName(CaseDownloadStatus status) {
    switch (status) {
        case CaseDownloadStatus::DownloadStarted: return "DownloadStarted";
        case CaseDownloadStatus::DownloadSucceeded: return "DownloadSucceeded";
        case CaseDownloadStatus::DownloadFailed: return "DownloadFailed";
        case CaseDownloadStatus::DownloadAborted: return "DownloadAborted";
    }
    return "";
}

}  // namespace

// Until this has run, the flags keep their initial false, and contexts come from the saga map or
// menu section alone.
void AnalyticsUIService::Initialize() {
    _showTrackerSignal->Add(this, &AnalyticsUIService::OnTabletShown);
    _hideTrackerSignal->Add(this, &AnalyticsUIService::OnTabletHidden);
    _enterPreGameSignal->Add(this, &AnalyticsUIService::OnPreGameEntered);
    _exitPreGameSignal->Add(this, &AnalyticsUIService::OnPreGameExited);
    _analyticsUIStoreCreateSignal->Add(this, &AnalyticsUIService::OnStoreCreated);
    _analyticsUIStoreDestroySignal->Add(this, &AnalyticsUIService::OnStoreDestroyed);
    _analyticsUISignal->Add(this, &AnalyticsUIService::OnSectionOpened);
}

// The order of the tests is the ranking: pregame beats everything, stores beat the saga map, and
// the tablet beats the menu section. Several flags can be true together, so moving a test changes
// the reported context. The result is empty when nothing matches.
std::string AnalyticsUIService::GetContextValue(ActivationType activationType) const {
    // Stores serve as context only when the hard currency store opened by itself, which lets the
    // report tell which store was open at that moment.
    const bool automaticForBucks =
        activationType == ActivationType::Auto && _currentStoreCurrency == CurrencyType::Hard;
    if (_isInPregame) {
        return kPregameContext;
    }
    // Soft and energy are tested before hard. If the soft and hard stores are both flagged as
    // open, the answer is "softStore", the place the player came through, rather than the hard
    // store itself.
    if (automaticForBucks && _isSoftStoreOpened) {
        return kSoftStoreContext;
    }
    if (automaticForBucks && _isEnergyStoreOpened) {
        return kEnergyStoreContext;
    }
    if (automaticForBucks && _isHardStoreOpened) {
        return kHardStoreContext;
    }
    if (_analyticsEconomyService->SagaMapEvents()) {
        return kSagaMapContext;
    }
    if (_isTabletOpened) {
        return kTabletContext;
    }
    switch (_gameModel->ActiveMainMenuSection()) {
        case MainMenuSectionEnum::CrimeScenes: return kCrimeScenesContext;
        case MainMenuSectionEnum::ForensicKit: return kForensicContext;
        case MainMenuSectionEnum::Laboratory: return kLaboratoryContext;
        case MainMenuSectionEnum::Suspects: return kSuspectsContext;
        default: return "";
    }
}

void AnalyticsUIService::TrackStoreOpen(CurrencyType currency, ActivationType activationType) {
    const std::string eventName = StoreEventName(currency);
    if (eventName.empty()) {
        return;
    }
    // Must be set before GetContextValue, which reads it; otherwise the previous store's currency
    // would decide the context. It stays set even if the context is empty and no event is sent.
    _currentStoreCurrency = currency;
    const std::string context = GetContextValue(activationType);
    if (context.empty()) {
        return;
    }
    const char* activation = activationType == ActivationType::Auto ? "auto" : "manual";
    // An automatic opening of the hard store while the soft store is open, outside pregame, sends
    // "UI.IAP_store" with the context "softStore_auto".
    _swrve->TrackNamedEvent(eventName, SwrvePayload{{"context", context + "_" + activation}});
}

// Gives creation and destruction one shared mapping from currency to flag. The pointer is null for
// a currency without a flag, so callers test it before writing.
bool* AnalyticsUIService::StoreFlag(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Energy: return &_isEnergyStoreOpened;
        case CurrencyType::Hard: return &_isHardStoreOpened;
        case CurrencyType::Soft: return &_isSoftStoreOpened;
        default: return nullptr;
    }
}

void AnalyticsUIService::OnStoreCreated(CurrencyType currency) {
    if (bool* flag = StoreFlag(currency)) {
        *flag = true;
    }
}

void AnalyticsUIService::OnStoreDestroyed(CurrencyType currency) {
    if (bool* flag = StoreFlag(currency)) {
        *flag = false;
    }
    // The closing event reuses the opening name: Soft gives "UI.Coins_store_close".
    _swrve->TrackNamedEvent(StoreEventName(currency) + "_close");
}

void AnalyticsUIService::OnSectionOpened(UserInputUI input) {
    // The name is stored as well as sent, so that AnalyticsSectionEventName can return the latest
    // section later.
    _analyticsSectionEventName = SectionEventName(input);
    _swrve->TrackNamedEvent(_analyticsSectionEventName,
                            SwrvePayload{{"case_number", _analyticsEconomyService->CurrentCaseNumber()}});
}

void AnalyticsDownloadService::PostConstruct() {
    _applicationQuitSignal->Add(this, &AnalyticsDownloadService::OnQuit);
    // Both signals or neither: with the start signal alone, the case number would never be
    // cleared, and quitting would report a finished download as aborted.
    if (_caseDownloadStartedSignal.Get() && _caseDownloadCompletedSignal.Get()) {
        _caseDownloadStartedSignal->Add(this, &AnalyticsDownloadService::OnCaseDownloadStarted);
        _caseDownloadCompletedSignal->Add(this, &AnalyticsDownloadService::OnCaseDownloadCompleted);
    }
}

void AnalyticsDownloadService::OnCaseDownloadStarted(int caseNumber) {
    // There is room for one download. Another start replaces both the number and the start time.
    _downloadingCaseNumber = caseNumber;
    // The number is padded to three digits: case 7 gives "case_007" and "dlc_case_007". The event
    // in SendDownloadEvent uses the plain number instead, "Loading.DLC_Case_7".
    const std::string context = fmt::format("case_{:03}", caseNumber);
    _kvx->LogShortGameAction(context, "dlc_initiate", "dlc_" + context);
    _caseDownloadStartTimestamp = Engine::Get<Clock>().Now();
}

void AnalyticsDownloadService::OnCaseDownloadCompleted(int caseNumber, CaseDownloadStatus status) {
    // Cleared for every status, failures included, so that a later quit doesn't report this case
    // again.
    _downloadingCaseNumber = -1;
    if (status == CaseDownloadStatus::DownloadSucceeded) {
        const std::string context = fmt::format("case_{:03}", caseNumber);
        _kvx->LogShortGameAction(context, "dlc_complete", "dlc_" + context);
    }
    // Runs for every status, whereas the "dlc_complete" action above is for success alone.
    SendDownloadEvent(caseNumber, status);
}

void AnalyticsDownloadService::SendDownloadEvent(int caseNumber, CaseDownloadStatus status) {
    // Measures from the time stored by OnCaseDownloadStarted, so a start must come first. Seconds
    // are rounded to the nearest whole number, halves upward: 12.5 becomes "13".
    const std::chrono::duration<double> elapsed = Engine::Get<Clock>().Now() - _caseDownloadStartTimestamp;
    const std::string duration = std::to_string(static_cast<long long>(std::round(elapsed.count())));
    const std::string statusName = StatusName(status);
    // The duration stands twice, once under "duration" and once under the status name. A 13-second
    // success carries "duration": "13", "status": "DownloadSucceeded" and "DownloadSucceeded":
    // "13".
    _swrve->TrackNamedEvent(fmt::format("Loading.DLC_Case_{}", caseNumber),
                            SwrvePayload{{"duration", duration}, {"status", statusName}, {statusName, duration}});
}

void AnalyticsDownloadService::OnQuit() {
    // Zero and below count as no running download, which covers the -1 left by a completion.
    if (_downloadingCaseNumber > 0) {
        SendDownloadEvent(_downloadingCaseNumber, CaseDownloadStatus::DownloadAborted);
    }
}

void InitializeAnalyticsServiceCommand::Execute() {
    _analyticsUIService->Initialize();
}

}  // namespace tarnwick
