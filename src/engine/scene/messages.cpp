/*
 * Calls methods by name on components, from code through SendMessage or from authored data through
 * AuthoredCall and AuthoredEvent. Both ways end in Deliver, which asks ReceiversOf for the
 * components that have the method and calls it on each. Under a strict dialect, reading an
 * authored event makes the same search, so a wrong method name shows up on loading and not at the
 * first call.
 */
#include "engine/scene/messages.h"

#include "engine/log.h"
#include "engine/scene/component.h"

namespace tarnwick {
namespace {

/// The target's components that have the method.
std::vector<Ref<Component>> ReceiversOf(const Ref<Tracked>& target, std::string_view method) {
    const auto object = target.As<SceneObject>();
    // A target that is not an object is tried as a single component; if it is not that either, the
    // null entry is erased below.
    auto receivers = object ? object->GetComponents<Component>() : std::vector{target.As<Component>()};
    std::erase_if(receivers,
                  [&](const auto& receiver) { return !receiver || !Fields::Of(*receiver).FindMethod(method); });
    return receivers;
}

bool Deliver(const Ref<Tracked>& target, std::string_view method, const Json& argument) {
    const auto receivers = ReceiversOf(target, method);
    for (const Ref<Component>& receiver : receivers) {
        // An earlier receiver's call may have destroyed this one, so each is checked again at its
        // turn.
        if (receiver) {
            JsonReader reader;
            Guarded(method, [&] { (*Fields::Of(*receiver).FindMethod(method))(argument, reader); });
        }
    }
    // Tells whether the search found a receiver, not whether a call succeeded.
    return !receivers.empty();
}

}  // namespace

bool SendMessage(const Ref<SceneObject>& object, std::string_view method, const Json& argument) {
    return Deliver(object, method, argument);
}

void AuthoredCall::Describe(Fields& fields) {
    fields.Add("Target", Target);
    fields.Add("Method", Method).Required();
    fields.Add("Argument", Argument);
}

void AuthoredCall::Invoke() const {
    Deliver(Target, Method, Argument);
}

void AuthoredEvent::Dispatch() {
    // A call may destroy this event's component, but the memory stays until the frame ends.
    for (const AuthoredCall& call : std::vector(Calls)) {
        call.Invoke();
    }
    Event::Dispatch();
}

void Codec<AuthoredEvent>::Read(AuthoredEvent& event, const Json& json, JsonReader& reader) {
    // A lone call is wrapped, so {"Method": "Open"} is read as [{"Method": "Open"}].
    reader.Read(event.Calls, json.IsObject() ? Json::Array(1, json) : json);
    for (const AuthoredCall& call : event.Calls) {
        if (reader.Dialect().Strict && ReceiversOf(call.Target, call.Method).empty()) {
            throw JsonError("the target has no method \"" + call.Method + '"');
        }
    }
}

Json Codec<AuthoredEvent>::Write(const AuthoredEvent& event, JsonWriter& writer) {
    return writer.Write(event.Calls);
}

}  // namespace tarnwick
