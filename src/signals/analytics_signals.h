#pragma once

#include <string>

#include "di/signal.h"
#include "engine/reflect/json.h"
#include "engine/reflect/ordered_map.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class IChapterModel;

/// The button with which the player opened a section.
enum class UserInputUI { Settings, Map, Tablet, CrimeScenes, Forensic, Laboratory, Suspects };

/// Whether the game or the player opened a store.
enum class ActivationType { Auto, Manual };

enum class CurrencyAcquisitionType { Earn, Buy, Use };

/// One movement of a currency, for the publisher's analytics.
struct AnalyticsCurrencyData {
    CurrencyType currencyType = CurrencyType::Undefined;
    int amount = 0;
    CurrencyAcquisitionType acquisitionType = CurrencyAcquisitionType::Earn;
    std::string transactionExtra;

    static constexpr const char* kForensicStarsExtra = "forensic_clue";
    static constexpr const char* kAccusationStarsExtra = "accusation";
    static constexpr const char* kInterrogationStarsExtra = "interrogation";
    static constexpr const char* kCoinsBonus = "coins_bonus";
    static constexpr const char* kStarsBonus = "stars_inventory";
    static constexpr const char* kBucksBonus = "bucks_bonus";
    static constexpr const char* kBucksAds = "bucks_ads";
};

/// Texts by name: the payload of an event of the remote-attribute analytics.
using AnalyticsEventPayload = OrderedMap<std::string, std::string>;

/// Something bought with the game's own currency, for the remote-attribute analytics.
struct AnalyticsPurchaseData {
    std::string itemName;
    CurrencyType currencyType = CurrencyType::Undefined;
    int cost = 0;
    int quantity = 1;
};

/// A product bought with money, for the publisher's analytics; the listener adds the player and the store's context.
struct AnalyticsMoneyActionData {
    std::string productId;
    std::string isoCurrencyCode;
    std::string locale;
    std::string amountPaid;
    int level = 0;
};

/// A game action for the publisher's analytics; the listener adds the player.
struct AnalyticsGameActionData {
    std::string context;
    std::string action;
    int level = 0;
};

struct AnalyticsUISignal : Signal<UserInputUI> {};
struct AnalyticsUIStoreOpenSignal : Signal<CurrencyType, ActivationType> {};
struct AnalyticsKVXInAppCurrencySignal : Signal<AnalyticsCurrencyData> {};
struct AnalyticsCompleteCurrentChapterSignal : Signal<std::shared_ptr<IChapterModel>> {};
struct AnalyticsDialogSkippedSignal : Signal<std::string> {};  // script id
struct AnalyticsTargetStarsReachedSignal : Signal<> {};
struct AchievementBeatTheClockSignal : Signal<> {};
struct AchievementScoreSignal : Signal<int> {};
struct AchievementSolveCaseSignal : Signal<> {};
struct AchievementCompleteCaseSignal : Signal<> {};
struct AchievementWatchVideoAdSignal : Signal<> {};
struct AchievementPickHintSignal : Signal<> {};
struct AchievementInstantAnalysisSignal : Signal<> {};
struct AnalyicsHintUsedSignal : Signal<> {};
struct AnalyticsQuitAppCrimeSceneSignal : Signal<> {};
struct AnalyticsGameStartedSignal : Signal<> {};
struct AnalyticsSavePlayerProfileSignal : Signal<> {};
struct AnalyticsSceneUnlockedSignal : Signal<> {};
struct AnalyticsInactivityTrackingSignal : Signal<> {};
struct AnalyticsAgeGateNonValideSignal : Signal<> {};
struct AnalyticsUserUpdateSignal : Signal<> {};
struct AnalyticsUserInfoKVXSignal : Signal<> {};
struct AnalyticsOnboardingPlayCase2Signal : Signal<> {};
/// An action name and its extra value, for the publisher's analytics.
struct AnalyticsKVXShortGameActionSignal : Signal<std::string, Json> {};
/// An event of the remote-attribute analytics: its full name and its payload.
struct AnalyticsNamedEventSignal : Signal<std::string, AnalyticsEventPayload> {};
struct AnalyticsPurchaseSignal : Signal<AnalyticsPurchaseData> {};
/// An event of the publisher's analytics: its name and its payload.
struct AnalyticsKVXEventSignal : Signal<std::string, Json::Object> {};
struct AnalyticsKVXGameActionSignal : Signal<AnalyticsGameActionData> {};
struct AnalyticsKVXMoneyActionSignal : Signal<AnalyticsMoneyActionData> {};
struct AnalyticsUIStoreCreateSignal : Signal<CurrencyType> {};
struct AnalyticsUIStoreDestroySignal : Signal<CurrencyType> {};
/// Shows or hides the analytics debug window.
struct ShowSwrveGuiSignal : Signal<bool> {};

}  // namespace tarnwick
