#pragma once

#include <memory>
#include <string>

#include "engine/reflect/json.h"

namespace tarnwick {

/// One call that an analytics provider hands on: what it is, its event's name and its payload (null for none).
struct AnalyticsCall {
    std::string operation;
    std::string name;
    Json payload;
};

/// Where a provider's calls go. The game keeps what it learns of the player on the device, so the sender that a
/// provider starts with drops every call; a test puts a recording one in its place.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;
    virtual void Send(const AnalyticsCall& call) = 0;
};

class DiscardingAnalyticsSender : public IAnalyticsSender {
public:
    void Send(const AnalyticsCall& /*call*/) override {}
};

/// The one place that holds a provider's sender.
class AnalyticsOutlet {
public:
    void SetSender(std::shared_ptr<IAnalyticsSender> sender) {
        _sender = sender ? std::move(sender) : std::make_shared<DiscardingAnalyticsSender>();
    }
    void Send(std::string operation, std::string name, Json payload) const {
        _sender->Send({std::move(operation), std::move(name), std::move(payload)});
    }

private:
    std::shared_ptr<IAnalyticsSender> _sender = std::make_shared<DiscardingAnalyticsSender>();
};

}  // namespace tarnwick
