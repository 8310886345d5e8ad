/*
 * Turns each report into an operation name, an event name and a JSON payload, and hands the three
 * to the outlet. Text payloads pass through one converter on the way, while purchases and currency
 * build their objects in place. A push notification takes a longer path: its link is parsed, the
 * query is split into names and values, and the event named there is sent by a routine at the end
 * of the frame. That path needs the injected routine runner.
 */
#include "analytics/providers/swrve_provider.h"

#include "analytics/providers/kit_containers.h"
#include "di/context_view.h"
#include "engine/platform/url.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/scene_object.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/services/runners.h"

namespace tarnwick {
namespace {

// A missing payload becomes null and an empty one becomes an empty object, so the two stay
// distinguishable for the sender.
Json ToJson(const std::optional<SwrvePayload>& payload) {
    if (!payload) {
        return nullptr;
    }
    Json::Object object;
    for (const auto& [key, value] : *payload) {
        object[key] = value;
    }
    return object;
}

// Empty pieces are kept: "a&&b" gives "a", "" and "b". Text without the separator comes back
// whole, so the result has at least one element, and ParseQuery relies on that when it reads
// parts[0].
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (auto end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

/// A name given twice keeps both values, joined by a comma.
OrderedMap<std::string, std::string> ParseQuery(std::string query) {
    // Strips leading question marks. If nothing else is there, the search gives npos and erase
    // clears the whole text.
    query.erase(0, query.find_first_not_of('?'));
    OrderedMap<std::string, std::string> values;
    for (const std::string& piece : Split(query, '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        // A value counts only when the piece has exactly one '='. Both "event" and "event=a=b" are
        // stored under "event" with an empty value.
        const std::string value = parts.size() == 2 ? parts[1] : "";
        if (const auto known = values.find(parts[0]); known != values.end()) {
            known->second += "," + value;
        } else {
            values[parts[0]] = value;
        }
    }
    return values;
}

}  // namespace

void SwrveAnalyticsServiceProvider::PostConstruct() {
    // The context view is optional; without one the container reference stays unset.
    if (_contextView.Get()) {
        _container = _contextView->Node().AddComponent<SwrveContainerView>();
    }
    _updateRunner->OnUpdate().Add(this, &SwrveAnalyticsServiceProvider::OnUpdate);
    _applicationPauseSignal->Add(this, &SwrveAnalyticsServiceProvider::OnPause);
    _applicationQuitSignal->Add(this, &SwrveAnalyticsServiceProvider::OnQuit);
}

void SwrveAnalyticsServiceProvider::DelayedCustomEvent(std::string eventName, std::optional<SwrvePayload> payload) {
    _routineRunner->StartRoutine(SendAtEndOfFrame(std::move(eventName), std::move(payload)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
// References to the caller's text could dangle after the wait.
Routine SwrveAnalyticsServiceProvider::SendAtEndOfFrame(std::string eventName, std::optional<SwrvePayload> payload) {
    co_await EndOfFrame();
    CustomEvent(eventName, payload);
}

void SwrveAnalyticsServiceProvider::OnOpenedFromPushNotification(const Json::Object& notification) {
    // The kind is checked before AsString, so a "deeplink" holding a number or an object is passed
    // over like a missing one.
    if (const auto link = notification.find("deeplink"); link != notification.end() && link->second.IsString()) {
        HandleDeeplink(link->second.AsString());
    }
}

void SwrveAnalyticsServiceProvider::HandleDeeplink(const std::string& link) {
    // The address parser lowers the scheme's case; the link's own scheme must be exactly ours.
    const std::optional<Url> url = Url::Parse(link);
    if (!url || !link.starts_with("swrve:")) {
        return;
    }
    const auto values = ParseQuery(url->query);
    if (const auto event = values.find("event"); event != values.end() && !event->second.empty()) {
        DelayedCustomEvent(event->second);
    }
}

void SwrveAnalyticsServiceProvider::UserUpdate(const SwrvePayload& attributes) {
    // The map converts to a filled optional, so even an empty set of attributes is sent as an
    // object, not as null.
    _outlet.Send("UserUpdate", "", ToJson(attributes));
}

void SwrveAnalyticsServiceProvider::Purchase(AnalyticsItemType item, CurrencyType currency, int cost, int quantity) {
    // The item is named by its enumerator's number: ForensicKitEntry is sent as "1". Reordering
    // AnalyticsItemType would therefore change the names in the reports.
    Purchase(std::to_string(static_cast<int>(item)), currency, cost, quantity);
}

void SwrveAnalyticsServiceProvider::Purchase(const std::string& itemName, CurrencyType currency, int cost,
                                             int quantity) {
    // The currency goes out as its enumerator's name, while cost and quantity stay numbers, unlike
    // the all-text payloads of the named events.
    _outlet.Send("Purchase", itemName,
                 Json::Object{{"currency", EnumName(currency)}, {"cost", cost}, {"quantity", quantity}});
}

void SwrveAnalyticsServiceProvider::CurrencyGiven(CurrencyType currency, int amount) {
    _outlet.Send("CurrencyGiven", EnumName(currency), Json::Object{{"amount", amount}});
}

void SwrveAnalyticsServiceProvider::CustomEvent(const std::string& eventName,
                                                const std::optional<SwrvePayload>& payload) {
    _outlet.Send("CustomEvent", eventName, ToJson(payload));
}

void SwrveAnalyticsServiceProvider::Iap(int quantity, const std::string& productId, double productPrice,
                                        const std::string& currencyCode, const std::string& /*receipt*/,
                                        const std::string& /*signature*/) {
    // The receipt and its signature prove a payment to the store alone; they never leave the purchase flow.
    _outlet.Send("Iap", productId,
                 Json::Object{{"quantity", quantity}, {"price", productPrice}, {"currency", currencyCode}});
}

void SwrveAnalyticsServiceProvider::TrackNamedEvent(const std::string& category, const std::string& subcategory,
                                                    const SwrvePayload& payload) {
    // A category "UI" with a subcategory "Map" is sent under the single name "UI.Map".
    _outlet.Send("TrackNamedEvent", category + "." + subcategory, ToJson(payload));
}

void SwrveAnalyticsServiceProvider::TrackNamedEvent(const std::string& eventName,
                                                    const std::optional<SwrvePayload>& payload) {
    _outlet.Send("TrackNamedEvent", eventName, ToJson(payload));
}

}  // namespace tarnwick
