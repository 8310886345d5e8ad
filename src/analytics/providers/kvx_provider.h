#pragma once

#include <string>
#include <vector>

#include "analytics/providers/analytics_sender.h"
#include "di/inject.h"

namespace tarnwick {

class AbstractLogger;
class ContextView;
class KVXContainerView;
class ICaseModel;
class IChapterModel;
class ICrimeSceneModel;
class SwrveInfoModel;
struct PlayerProfileValues;

/// Provider B's payloads: text to a value of any kind.
using KVXPayload = Json::Object;

/// The facade of the publisher's analytics: game actions, money and currency actions, step timings and player
/// information, each a map whose keys stand in the order given here.
class KVXAnalyticsServiceProvider : public Injectable {
public:
    void SetSender(std::shared_ptr<IAnalyticsSender> sender) { _outlet.SetSender(std::move(sender)); }

    void PostConstruct() override;
    void Deconstruct() override;
    const Ref<KVXContainerView>& Container() const { return _container; }

    void Initialize(const Json::Object& /*parameters*/) {}
    void LogAnalyticsEventWithContext(const std::string& eventName, const KVXPayload& payload = {});
    void LogTestImpression(int control, const std::string& test, int variant, const std::string& message);
    void LogCurrencyAction(const KVXPayload& payload);
    void LogMoneyAction(Json playerId, Json currency, Json locale, Json amountPaid, Json item, Json type, Json subtype,
                        Json context, Json level);
    void LogShortGameAction(Json context, Json action, Json type);
    void LogGameAction(const KVXPayload& payload);
    void LogPlayerInfo(int starsBalance, int softBalance, int hardBalance, int level);
    void LogStepTiming(Json context, Json level, Json time, Json result);
    /// The analytics user id always stands as "player_id"; the last argument is there for the callers' symmetry.
    void LogGameAction(Json context, Json action, Json type, Json message, Json level, Json playerId = nullptr);
    void LocalLog(const std::string& /*eventName*/, const KVXPayload& /*payload*/) {}

    /// The maps that the operations of the same names send, without their null values.
    KVXPayload BuildMoneyActionPayload(Json playerId, Json currency, Json locale, Json amountPaid, Json item, Json type,
                                       Json subtype, Json context, Json level) const;
    KVXPayload BuildShortGameActionPayload(Json context, Json action, Json type) const;
    KVXPayload BuildGameActionPayload(Json context, Json action, Json type, Json message, Json level) const;

    /// Sets the key only when the value is not null.
    static void AddToPayload(KVXPayload& payload, const std::string& key, Json value);
    static Json ListOf(const std::vector<std::string>& texts);

    static std::string GetChapterString(const IChapterModel* chapter);
    static std::string GetChapterContext(int caseNumber, const std::string& chapterId);
    /// A star above 5 is written "_freeplay", so the text ends in star_freeplay.
    static std::string GetSceneContext(int caseNumber, const std::string& chapterId, int sceneNumber, int stars);
    static std::string GetSceneContext(const ICaseModel& caseModel, const ICrimeSceneModel& crimeScene, int stars);
    /// Played for the next star.
    static std::string GetSceneContext(const ICaseModel& caseModel, const ICrimeSceneModel& crimeScene);
    /// The case's selected crime scene; empty when none is selected.
    static std::string GetSceneContext(const ICaseModel& caseModel);
    static std::string GetSceneContext(const ICaseModel& caseModel, const IChapterModel* chapter);
    static std::string GetLastPlayedSceneContext(const PlayerProfileValues& profile);

private:
    Json PlayerId() const;
    void Send(std::string operation, std::string eventName, KVXPayload payload) const;

    OptionalInject<ContextView> _contextView{this};
    Inject<AbstractLogger> _logger{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Ref<KVXContainerView> _container;
    AnalyticsOutlet _outlet;
};

}  // namespace tarnwick
