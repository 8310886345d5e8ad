#pragma once

#include <map>
#include <string>

#include "di/signal.h"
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
};

struct AnalyticsUISignal : Signal<UserInputUI> {};
struct AnalyticsUIStoreOpenSignal : Signal<CurrencyType, ActivationType> {};
struct AnalyticsUIStoreDestroySignal : Signal<CurrencyType> {};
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
/// A named event for the analytics service: its category, its name and its payload.
struct AnalyticsNamedEventSignal : Signal<std::string, std::string, std::map<std::string, std::string>> {};
/// A game action for the publisher's analytics, as keys and values.
struct AnalyticsGameActionSignal : Signal<std::map<std::string, std::string>> {};

}  // namespace tarnwick
