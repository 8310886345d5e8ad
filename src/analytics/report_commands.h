#pragma once

#include <string>

#include "di/command.h"
#include "engine/reflect/json.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

class AnalyticsUIService;
class KVXAnalyticsServiceProvider;
class SwrveAnalyticsServiceProvider;
class SwrveInfoModel;

/// Hands a feature's named event to the remote-attribute analytics.
class AnalyticsNamedEventCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _eventName{this};
    Inject<AnalyticsEventPayload> _payload{this};
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
};

/// Hands something bought with the game's currency to the remote-attribute analytics.
class AnalyticsPurchaseCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AnalyticsPurchaseData> _purchase{this};
    Inject<SwrveAnalyticsServiceProvider> _swrve{this};
};

/// Hands a feature's event to the publisher's analytics.
class AnalyticsKVXEventCommand : public Command {
public:
    void Execute() override;

private:
    Inject<std::string> _eventName{this};
    Inject<Json::Object> _payload{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
};

/// A game action of the player for the publisher's analytics.
class AnalyticsKVXGameActionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AnalyticsGameActionData> _action{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
};

/// A product that the player bought with money, for the publisher's analytics, in the context of the open store.
class AnalyticsKVXMoneyActionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AnalyticsMoneyActionData> _money{this};
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Inject<AnalyticsUIService> _analyticsUIService{this};
};

}  // namespace tarnwick
