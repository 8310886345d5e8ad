#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/event.h"
#include "engine/reflect/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

/// Calls a method by the name that `Describe` gives it, on each of the object's components that has one, active or
/// not. False if none has. An exception ends one call and is logged.
bool SendMessage(const Ref<SceneObject>& object, std::string_view method, const Json& argument = {});

/// A call that authored data asks for.
struct AuthoredCall {
    /// An object, whose components all get the message, or one component.
    Ref<Tracked> Target;
    std::string Method;
    Json Argument;

    void Describe(Fields& fields);
    /// Does nothing once the target is destroyed.
    void Invoke() const;
};

/// An event whose listeners may be authored as well as added in code. The authored ones run first.
class AuthoredEvent : public Event<> {
public:
    std::vector<AuthoredCall> Calls;

    void Dispatch();
};

/// One call or a list of them. A method that its target lacks is an error.
template <>
struct Codec<AuthoredEvent> {
    static constexpr ValueShape kShape = ValueShape::Collection;

    static void Read(AuthoredEvent& event, const Json& json, JsonReader& reader);
    static Json Write(const AuthoredEvent& event, JsonWriter& writer);
};

}  // namespace tarnwick
