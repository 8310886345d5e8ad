/*
 * Turns moments of play and of the store into calls on the two analytics providers, the economy
 * service or the onboarding funnel's signal. A command takes its data from injected objects when
 * it runs, and the providers get finished names and payloads. Marks in the device's preferences
 * separate a first run from later ones, while the player's profile and the selected case supply
 * levels, balances and scene contexts. The reward command also changes the game's state: it adds
 * to the case's earned bucks, stores the case summary and then asks for the profile to be saved,
 * in that order.
 */
#include "analytics/player_commands.h"

#include <fmt/format.h>

#include "analytics/economy_analytics.h"
#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "analytics/screen_analytics.h"
#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "engine/engine.h"
#include "engine/math/saturating.h"
#include "engine/platform/preferences.h"
#include "frame/logging/abstract_logger.h"
#include "profile/age_gate_model.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"
#include "signals/onboarding_funnel.h"

namespace tarnwick {
namespace {

// These keys are tested only for presence, so the stored values do not matter. Renaming one makes
// a device that already has the mark count as new again.
constexpr const char* kAgeGateStepKey = "tutorial.s02agegate";
constexpr const char* kFirstStartStepKey = "tutorial.s01firststart";
constexpr const char* kAlreadyPlayedKey = "analyticsHasAlreadyPlayed";

std::string CurrencyName(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Soft: return "coins";
        case CurrencyType::Hard: return "bucks";
        case CurrencyType::Stars: return "stars";
        default: return "";
    }
}

/// Dispatches a funnel step once on this device.
void DispatchOncePerDevice(AnalyticsOnboardingSignal& signal, const char* key, int step, AnalyticsTutorialSteps phase) {
    // The mark is written after the dispatch, so listeners run while the key is still missing, and
    // it is saved at once. The key belongs to the device and not to the profile, so another
    // profile on the same device does not send the step again.
    Preferences& preferences = Engine::Get<Preferences>();
    if (preferences.HasKey(key)) {
        return;
    }
    signal.Dispatch(step, phase);
    preferences.SetInt(key, 1);
    preferences.Save();
}

}  // namespace

void AnalyticsAgeGateCommand::Execute() {
    DispatchOncePerDevice(*_analyticsOnboardingSignal, kAgeGateStepKey, 2, AnalyticsTutorialSteps::agegate);
    const bool passed = _ageGateModel->IsAboveAgeGate();
    // The age travels as the action's type and the result as its level: a passing player aged 30
    // gives "pass", 30 and 1. The null message is dropped from the payload, while a level of 0
    // stays in.
    _kvx->LogGameAction("age_gate", passed ? "pass" : "no_pass", _ageGateModel->PlayerAge(), nullptr, passed ? 1 : 0);
}

void AnalyticsCurrencyTransactionCommand::Execute() {
    const auto trackable = [this](const std::vector<TransactionItemVO>& lines) {
        return std::ranges::any_of(lines, [this](const TransactionItemVO& line) {
            return _analyticsEconomyService->IsTrackable(line.currencyType);
        });
    };
    const std::shared_ptr<const ICurrencyStack> reward = _rewardData.Shared();
    // The price decides first: one trackable line in it means that only debits are sent and the
    // rewards are not looked at. Each trackable price line gives one event, whatever its amount.
    if (trackable(_priceData->currencyPrices)) {
        for (const TransactionItemVO& line : _priceData->currencyPrices) {
            if (_analyticsEconomyService->IsTrackable(line.currencyType)) {
                _analyticsEconomyService->TrackEvent(
                    {line.currencyType, TransactionType::Debit, ConsumableAcquisitionType::Purchase, reward});
            }
        }
    } else if (trackable(_rewardData->currencyRewards) && _currencyService->CanAfford(*_priceData, false)) {
        for (const TransactionItemVO& line : _rewardData->currencyRewards) {
            if (!_analyticsEconomyService->IsTrackable(line.currencyType)) {
                continue;
            }
            // Soft currency gives one event for the whole line, other trackable currencies one for
            // each unit. A line of 3 units gives 3 events, and an amount of zero or less gives
            // none.
            const int times = line.currencyType == CurrencyType::Soft ? 1 : line.amount;
            for (int time = 0; time < times; ++time) {
                _analyticsEconomyService->TrackEvent(
                    {line.currencyType, TransactionType::Credit, ConsumableAcquisitionType::Purchase, reward});
            }
        }
    }
}

void AnalyticsKVXInAppCurrencyCommand::Execute() {
    const AnalyticsCurrencyData& data = *_data;
    const bool counted = data.currencyType == CurrencyType::Soft || data.currencyType == CurrencyType::Hard ||
                         data.currencyType == CurrencyType::Stars;
    // Stars keep one id however they were gained. A bought currency is named by the transaction's
    // extra text, and coins or bucks earned or used by their own name.
    std::string itemId;
    if (data.currencyType == CurrencyType::Stars) {
        itemId = "stars";
    } else if (counted) {
        itemId = data.acquisitionType == CurrencyAcquisitionType::Buy ? data.transactionExtra
                                                                      : CurrencyName(data.currencyType);
    }
    // A purchase counts as one item, whatever it brings. Buying 100 coins sends amount 100 and
    // item_count 1, while using 5 bucks sends amount -5 and item_count 5.
    const bool countsUnits = counted && data.acquisitionType != CurrencyAcquisitionType::Buy;
    const int amount = data.acquisitionType == CurrencyAcquisitionType::Use ? -std::abs(data.amount) : data.amount;
    // This payload is sent on as built, so an unknown player id appears as null rather than being
    // left out.
    _kvx->LogCurrencyAction({
        {"player_id", _swrveInfoModel->SwrveID ? Json(*_swrveInfoModel->SwrveID) : Json(nullptr)},
        {"currency", CurrencyName(data.currencyType)},
        {"amount", amount},
        {"item", Json::Object{{"item_id", itemId}, {"item_count", countsUnits ? data.amount : 1}}},
        {"context", _analyticsUIService->GetContextValue(ActivationType::Manual)},
        {"balance", _currencyService->GetCurrencyAmount(data.currencyType)},
        {"type", data.transactionExtra},
    });
}

void AnalyticsKVXPlayerInfoCommand::Execute() {
    const auto selectedCase = _gameModel->SelectedCase();
    const PlayerProfileProperties& profile = _playerModel->Properties();
    // A currency that the profile has no entry for reads as 0, and the lookup adds nothing to the
    // profile.
    const auto balance = [&](CurrencyType currency) {
        const auto entry = profile.Currencies.find(currency);
        return entry == profile.Currencies.end() ? 0 : entry->second;
    };
    // All four arguments are plain numbers, so the compiler would not notice a swap: stars, coins,
    // bucks, level. The stars are those of the selected case, or 0 without one.
    _kvx->LogPlayerInfo(selectedCase ? selectedCase->StarsAccumulated : 0, balance(CurrencyType::Soft),
                        balance(CurrencyType::Hard), profile.CurrentLevel);
}

void AnalyticsKVXShortGameActionCommand::Execute() {
    const auto selectedCase = _gameModel->SelectedCase();
    if (!selectedCase) {
        return;
    }
    const auto chapter = selectedCase->CurrentChapter();
    // Case 3 in chapter 2 gives "case003_chapter2", and a case with no current chapter gives
    // "chapter0". The number is used for additional investigations too, unlike in
    // GetChapterString.
    const std::string context = KVXAnalyticsServiceProvider::GetChapterContext(
        selectedCase->VO().CaseNumber, fmt::format("chapter{}", chapter ? chapter->VO().ChapterNumber : 0));
    _kvx->LogShortGameAction(context, *_actionName, *_extraParameter);
}

void AnalyticsLevelUpCommand::Execute() {
    _logger->LogInfo("=== [[ Analytics level_up ]] ===");
    const PlayerProfileProperties& profile = _playerModel->Properties();
    SwrvePayload payload;
    payload["player_level"] = std::to_string(profile.CurrentLevel);
    // The case is optional here, so case_number is missing from the payload when none is bound.
    if (_caseModel.Get()) {
        payload["case_number"] = std::to_string(_caseModel->VO().CaseNumber);
    }
    payload["last_crime_scene_played"] = std::to_string(profile.LastPlayedSceneNumber);
    payload["premium_currency_rewarded"] = "";
    payload["soft_currency_rewarded"] = "";
    payload["energy_rewarded"] = "energy_refilled";
    _swrve->CustomEvent("Level.LevelUp", payload);
    // The context comes from the last scene stored in the profile, so it needs no bound case.
    _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetLastPlayedSceneContext(profile), "level_up", nullptr, nullptr,
                        profile.CurrentLevel);
}

void AnalyticsLoadingTimeCommand::Execute() {
    // The cast drops the fraction: 12.9 seconds are reported as 12.
    const auto seconds = static_cast<int>(Engine::Time().realTime);
    Preferences& preferences = Engine::Get<Preferences>();
    // The mark must be read before it is set, or the first session would be reported under the key
    // for later ones.
    const bool alreadyPlayed = preferences.HasKey(kAlreadyPlayedKey);
    if (!alreadyPlayed) {
        preferences.SetString(kAlreadyPlayedKey, "true");
    }
    _kvx->LogStepTiming("main_loading", "unknown", seconds, "");
    _swrve->TrackNamedEvent(
        "Loading", "Main_All_session",
        {{alreadyPlayed ? "duration_other_sessions" : "duration_first_session", std::to_string(seconds)}});
}

void AnalyticsRewardCommand::Execute() {
    for (const TransactionItemVO& line : _rewardData->currencyRewards) {
        // A line that gives nothing is skipped whole, so it reaches neither the economy events nor
        // the case's count.
        if (line.amount <= 0) {
            continue;
        }
        if (_analyticsEconomyService->IsTrackable(line.currencyType)) {
            _analyticsEconomyService->TrackEvent(
                {line.currencyType, TransactionType::Credit, ConsumableAcquisitionType::Gift, _rewardData.Shared()});
        }
        const bool bucks = line.currencyType == CurrencyType::Hard;
        // Currencies other than coins and bucks end here; they may already have been tracked above
        // as a gift.
        if (!bucks && line.currencyType != CurrencyType::Soft) {
            continue;
        }
        // The case's premium summary reports these as bucks earned, so coins stay out of it.
        if (bucks && _caseModel.Get()) {
            _caseModel->HardCurrencyEarned = SaturatingAdd(_caseModel->HardCurrencyEarned, line.amount);
        }
        _analyticsKVXInAppCurrencySignal->Dispatch(
            {line.currencyType, line.amount, CurrencyAcquisitionType::Earn,
             bucks ? AnalyticsCurrencyData::kBucksBonus : AnalyticsCurrencyData::kCoinsBonus});
        // The summary is stored after the bucks are added and before the save is requested, so the
        // saved profile can include this line. This runs for each line: coins and bucks in one
        // reward store and request a save twice. Without a case the currency is still reported,
        // but nothing is stored.
        if (_caseModel.Get()) {
            StoreCaseSummary(*_caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
            _analyticsSavePlayerProfileSignal->Dispatch();
        }
    }
}

void AnalyticsUIStoreOpenCommand::Execute() {
    _analyticsUIService->TrackStoreOpen(*_currency, *_activationType);
}

void InitializeKochavaForSwrveCommand::Execute() {
    _swrve->InitializeKochavaForSwrve();
}

void AnalyticsOnboardingAppStartCommand::Execute() {
    DispatchOncePerDevice(*_analyticsOnboardingSignal, kFirstStartStepKey, 1, AnalyticsTutorialSteps::firststart);
}

void AnalyticsOnboardingPlayPressedCommand::Execute() {
    // There is no device mark here: each press dispatches step 4 for as long as the profile has no
    // completed tutorial step.
    if (_playerModel->Properties().LastCompletedTutorialStep == TutorialSteps::None) {
        _analyticsOnboardingSignal->Dispatch(4, AnalyticsTutorialSteps::playbutton);
    }
}

}  // namespace tarnwick
