#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/codec.h"
#include "engine/reflect/record.h"
#include "engine/scene/messages.h"

namespace tarnwick {

namespace detail {

/// Calls an authored method with the value of an event, unless the call names an argument of its own.
void InvokeWithValue(const AuthoredCall& call, const Json& value, const Ref<SceneObject>& object);
void ReadAuthoredCalls(std::vector<AuthoredCall>& calls, const Json& json, JsonReader& reader);

inline Json ValueArgument(int value) {
    return value;
}
inline Json ValueArgument(const std::shared_ptr<Record>& value) {
    return value ? ToJson(value) : Json();
}
/// A scene object reaches an authored method through a link that stands for it.
Json ValueArgument(const Ref<SceneObject>& value);

inline Ref<SceneObject> LinkedObject(const Ref<SceneObject>& value) {
    return value;
}
template <class T>
Ref<SceneObject> LinkedObject(const T&) {
    return {};
}

}  // namespace detail

/// An authored event that hands on a value: listeners added in code get it, and authored calls get it as their
/// argument unless they name one of their own. The authored calls run first.
template <class T>
class AuthoredEventWith : public Event<T> {
public:
    std::vector<AuthoredCall> Calls;

    void Dispatch(T value) {
        const Json argument = detail::ValueArgument(value);
        const Ref<SceneObject> object = detail::LinkedObject(value);
        // A call may destroy this event's component, but the memory stays until the frame ends.
        for (const AuthoredCall& call : std::vector(Calls)) {
            detail::InvokeWithValue(call, argument, object);
        }
        Event<T>::Dispatch(value);
    }
};

template <class T>
struct Codec<AuthoredEventWith<T>> {
    static constexpr ValueShape kShape = ValueShape::Collection;

    static void Read(AuthoredEventWith<T>& event, const Json& json, JsonReader& reader) {
        detail::ReadAuthoredCalls(event.Calls, json, reader);
    }
    static Json Write(const AuthoredEventWith<T>& event, JsonWriter& writer) { return writer.Write(event.Calls); }
};

/// A sibling index: where a dropped element now lies in its list.
using DropEvent = AuthoredEventWith<int>;
/// The element that hovers over a drop zone or is dropped on it.
using OnItemDropEvent = AuthoredEventWith<Ref<SceneObject>>;
using OnItemHoverEvent = AuthoredEventWith<Ref<SceneObject>>;
using OnItemHoverEnterEvent = AuthoredEventWith<Ref<SceneObject>>;
using OnItemHoverExitEvent = AuthoredEvent;
/// The data of a selection list's element.
using OnItemSelected = AuthoredEventWith<std::shared_ptr<Record>>;
using OnItemUnselected = AuthoredEventWith<std::shared_ptr<Record>>;

}  // namespace tarnwick
