/*
 * Runs the calls authored for an event that carries a value. A scene object cannot be written as
 * plain JSON, so it travels as a fixed link that a resolver, made for each receiver, turns back
 * into the object or one of its components.
 */
#include "ui_kit/widgets/widget_events.h"

#include "engine/log.h"
#include "engine/reflect/json_io.h"
#include "engine/scene/component.h"

namespace tarnwick {
namespace {

constexpr std::string_view kValueLink = "@value";

/// Follows the one link that stands for the event's scene object, to the object or to one of its components.
class ValueLink : public LinkResolver {
public:
    explicit ValueLink(Ref<SceneObject> object) : _object(std::move(object)) {}

    bool FindTarget(std::string_view link, FunctionRef<bool(Tracked&)> take) override {
        if (link != kValueLink || !_object) {
            return false;
        }
        // The object is offered first and then its components, until one is accepted, so the
        // parameter's type decides what the method gets.
        if (take(*_object)) {
            return true;
        }
        for (const Ref<Component>& component : _object->GetComponents<Component>()) {
            if (take(*component)) {
                return true;
            }
        }
        return false;
    }
    bool FindAsset(std::string_view, FunctionRef<bool(const std::shared_ptr<Record>&)>) override { return false; }

private:
    Ref<SceneObject> _object;
};

// A scene object stands for all of its components that have the method, a component just for
// itself. Failed casts give null and are erased.
std::vector<Ref<Component>> ReceiversOf(const Ref<Tracked>& target, std::string_view method) {
    const auto object = target.As<SceneObject>();
    auto receivers = object ? object->GetComponents<Component>() : std::vector{target.As<Component>()};
    std::erase_if(receivers,
                  [&](const auto& receiver) { return !receiver || !Fields::Of(*receiver).FindMethod(method); });
    return receivers;
}

}  // namespace

Json detail::ValueArgument(const Ref<SceneObject>& value) {
    return value ? Json(kValueLink) : Json();
}

void detail::InvokeWithValue(const AuthoredCall& call, const Json& value, const Ref<SceneObject>& object) {
    const Json& argument = call.Argument.IsNull() ? value : call.Argument;
    for (const Ref<Component>& receiver : ReceiversOf(call.Target, call.Method)) {
        // Checked again because an earlier receiver's method may have destroyed this one.
        if (receiver) {
            ValueLink links(object);
            JsonReader reader({}, &links);
            Guarded(call.Method, [&] { (*Fields::Of(*receiver).FindMethod(call.Method))(argument, reader); });
        }
    }
}

void detail::ReadAuthoredCalls(std::vector<AuthoredCall>& calls, const Json& json, JsonReader& reader) {
    // A single call may be written without its array: an object is read as a list of one.
    reader.Read(calls, json.IsObject() ? Json::Array(1, json) : json);
    for (const AuthoredCall& call : calls) {
        // In other dialects such a call is kept, and invoking it does nothing.
        if (reader.Dialect().Strict && ReceiversOf(call.Target, call.Method).empty()) {
            throw JsonError("the target has no method \"" + call.Method + '"');
        }
    }
}

}  // namespace tarnwick
