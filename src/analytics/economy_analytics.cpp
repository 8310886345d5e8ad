#include "analytics/economy_analytics.h"

#include <fmt/format.h>

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "economy/store/store_data.h"
#include "engine/math/saturating.h"
#include "frame/logging/abstract_logger.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/profile_signals.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

/// -1 when the stack does not name the currency.
int AmountIn(const ICurrencyStack* stack, CurrencyType currency) {
    if (!stack) {
        return -1;
    }
    const CurrencyMap currencies = stack->GetCurrencies();
    const auto entry = currencies.find(currency);
    return entry == currencies.end() ? -1 : entry->second;
}

std::string EnergyPackName(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::EnergyConsumableSmall: return "Small";
        case CurrencyType::EnergyConsumableMedium: return "Medium";
        case CurrencyType::EnergyConsumableLarge: return "Large";
        default: return "";
    }
}

std::string DirectionWord(TransactionType transaction) {
    switch (transaction) {
        case TransactionType::Debit: return "used";
        case TransactionType::Credit: return "earned";
        default: return "";
    }
}

bool IsEnergyPack(CurrencyType currency) {
    return !EnergyPackName(currency).empty();
}

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void AnalyticsEconomyService::PostConstruct() {
    _currencyService->GetChangeSignalForCurrency(CurrencyType::Energy)
        .Add(this, &AnalyticsEconomyService::OnEnergyChanged);
}

bool AnalyticsEconomyService::IsTrackable(CurrencyType currency) const {
    return currency == CurrencyType::Soft || IsEnergyPack(currency);
}

int AnalyticsEconomyService::Level() const {
    return _playerModel->Properties().CurrentLevel;
}

std::string AnalyticsEconomyService::CurrentCaseNumber() const {
    const std::string caseId =
        _sagaMapEvents ? _playerModel->Properties().LastUnlockedCaseId : _gameModel->CurrentlySelectedCaseId;
    const auto caseModel = caseId.empty() ? nullptr : _gameModel->GetCase(caseId);
    return caseModel ? std::to_string(caseModel->VO().ShowOrderIndex + 1) : "";
}

std::string AnalyticsEconomyService::SoftCurrencyPackName(const AnalyticsEconomyData& data) const {
    const int amount = AmountIn(data.RewardData.get(), CurrencyType::Soft);
    for (const auto& entity : _softCurrencyPackDatabase->EnumerateEntities()) {
        const auto reward = std::dynamic_pointer_cast<RewardData>(entity->GetComponent(typeid(RewardData)));
        if (reward && AmountIn(reward.get(), CurrencyType::Soft) == amount) {
            std::string name = entity->Name;
            std::ranges::replace(name, ' ', '_');
            return name;
        }
    }
    return "";
}

void AnalyticsEconomyService::TrackEvent(const AnalyticsEconomyData& data) {
    const std::string acquisition = EnumName(data.AcquisitionType);
    const std::string direction = DirectionWord(data.TransactionType);
    const std::string caseNumber = CurrentCaseNumber();

    std::string eventName;
    std::string type;
    if (data.CurrencyType == CurrencyType::Soft) {
        const std::string pack = SoftCurrencyPackName(data);
        eventName = fmt::format("Economy.{}_{}", pack, direction);
        type = fmt::format("{}_{}", pack, direction);
    } else if (IsEnergyPack(data.CurrencyType)) {
        eventName = "Economy.Energy_Pack_" + EnergyPackName(data.CurrencyType);
        type = "Energy_Pack_" + EnergyPackName(data.CurrencyType);
    }
    if (!eventName.empty()) {
        SwrvePayload payload;
        if (data.TransactionType == TransactionType::Credit) {
            payload["case_" + caseNumber] = acquisition;
        }
        payload[fmt::format("player_level_{}", Level())] = acquisition;
        _swrve->TrackNamedEvent(eventName, payload);
    }

    KVXPayload action{
        {"player_id", _swrveInfoModel->SwrveID ? Json(*_swrveInfoModel->SwrveID) : Json(nullptr)},
        {"context", fmt::format("case_{}_level_{}", caseNumber, Level())},
        {"action", data.TransactionType == TransactionType::Credit ? "earned_energy" : "used_energy"},
        {"type", type},
    };
    if (data.TransactionType == TransactionType::Credit) {
        action["message"] = Lowered(acquisition);
    }
    _kvx->LogGameAction(action);
}

void AnalyticsEconomyService::OnEnergyChanged(int /*change*/, TransactionType transaction, bool /*feedback*/) {
    if (transaction != TransactionType::Debit || _gameModel->CurrentlySelectedCaseId.empty()) {
        return;
    }
    const auto caseModel = _gameModel->SelectedCase();
    // An energy spend away from a crime scene, such as a cheat on the case screen, has no scene to report.
    if (!caseModel || !caseModel->CurrentlySelectedCrimeScene) {
        return;
    }
    const int needed =
        _gameModel->DefaultCrimeSceneCost ? _gameModel->DefaultCrimeSceneCost->AmountOf(CurrencyType::Energy) : 0;
    if (_currencyService->GetCurrencyAmount(CurrencyType::Energy) >= needed) {
        return;
    }
    _kvx->LogGameAction(KVXAnalyticsServiceProvider::GetSceneContext(*caseModel), "out_of_energy", nullptr, nullptr,
                        Level());
    caseModel->NotEnoughEnergyCounter = SaturatingAdd(caseModel->NotEnoughEnergyCounter, 1);
    try {
        StoreCaseSummary(*caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
    } catch (const std::exception& error) {
        _logger->LogError("The energy shortage of the case was not stored: {0}", std::string(error.what()));
        return;
    }
    _requestSaveSignal->Dispatch();
}

void AnalyticsSetEconomyEventsForSagaMapCommand::Execute() {
    _analyticsEconomyService->SetSagaMapEvents(true);
}

void AnalyticsSetEconomyEventsForCaseCommand::Execute() {
    _analyticsEconomyService->SetSagaMapEvents(false);
}

}  // namespace tarnwick
