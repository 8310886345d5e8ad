/*
 * Turns JSON into the states that an animator plays, and writes controllers back. Each member of
 * the source is a state, read by `ReadState`, whose members are either settings or tracks. The
 * states are filled in only by the constructor, so pointers from `Find` hold for as long as the
 * controller lives.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace tarnwick {
namespace {

AnimationEvent ReadEvent(const Json& json) {
    if (!json.IsArray() || json.Size() < 2 || json.Size() > 3) {
        throw json.Mismatch("[time, method] or [time, method, argument]");
    }
    const Json::Array& parts = json.Items();
    return {parts[0].AsFloat(), parts[1].AsString(), parts.size() == 3 ? parts[2] : Json()};
}

void ReadStateMember(AnimatorState& state, const std::string& key, const Json& value, JsonReader& reader) {
    if (key == "start") {
        state.IsStart = value.AsBool();
    } else if (key == "loop") {
        state.Loops = value.AsBool();
    } else if (key == "until") {
        // Naming a bool is enough to make the state loop, without a "loop" member. If both are
        // given, the later one decides `Loops`.
        state.Until = value.AsString();
        state.Loops = true;
    } else if (key == "next") {
        state.Next = value.AsString();
    } else if (key == "length") {
        state.Length = value.AsFloat();
    } else if (key == "rate") {
        state.Rate = value.AsFloat();
        // Written as a negation so that NaN is refused as well.
        if (!(state.Rate >= 0)) {
            throw value.Mismatch("poses a second, 0 or more");
        }
    } else if (key == "events") {
        reader.ReadItems(value, [&](const Json& event) { state.Events.push_back(ReadEvent(event)); });
    } else {
        // Any other key is taken as a track name, so a misspelt setting fails in `Track` as an
        // unknown property.
        state.Tracks.emplace_back(key, value, reader);
    }
}

AnimatorState ReadState(const std::string& name, const Json& json, JsonReader& reader) {
    AnimatorState state;
    state.Name = name;
    reader.ReadMembers(json,
                       [&](const std::string& key, const Json& value) { ReadStateMember(state, key, value, reader); });
    // `Animator` walks the events by index and searches them by time, so they must be sorted. A
    // stable sort keeps events of the same moment in their authored order.
    std::ranges::stable_sort(state.Events, {}, &AnimationEvent::Time);
    if (!state.Events.empty()) {
        // The length only grows: an authored 1 with a last event at 1.5 and a track up to 2 gives
        // 2. A longer authored length holds the last pose until then.
        state.Length = std::max(state.Length, state.Events.back().Time);
    }
    for (const Track& track : state.Tracks) {
        state.Length = std::max(state.Length, track.Length());
    }
    return state;
}

}  // namespace

AnimatorController::AnimatorController(const Json& source, JsonReader& reader) : _source(source) {
    reader.ReadMembers(source, [&](const std::string& name, const Json& json) {
        const AnimatorState& state = _states.emplace_back(ReadState(name, json, reader));
        // Looks in the source rather than in `_states`, because the next state may be written
        // further down and not be read yet.
        if (!state.Next.empty() && !source.Contains(state.Next)) {
            throw JsonError("There is no state \"" + state.Next + "\"");
        }
    });
}

const AnimatorState* AnimatorController::Find(std::string_view stateName) const {
    const auto state = std::ranges::find(_states, stateName, &AnimatorState::Name);
    return state == _states.end() ? nullptr : &*state;
}

void Codec<std::shared_ptr<AnimatorController>>::Read(std::shared_ptr<AnimatorController>& controller, const Json& json,
                                                      JsonReader& reader) {
    const auto take = [&](const std::shared_ptr<Record>& record) {
        controller = std::dynamic_pointer_cast<AnimatorController>(record);
        // A record of another type leaves null here and is turned down by returning false.
        return controller != nullptr;
    };
    if (json.IsNull()) {
        controller = nullptr;
    } else if (!reader.ReadNamedRecord(json, typeid(AnimatorController), take)) {
        controller = std::make_shared<AnimatorController>(json, reader);
    }
}

Json Codec<std::shared_ptr<AnimatorController>>::Write(const std::shared_ptr<AnimatorController>& controller,
                                                       JsonWriter& writer) {
    if (!controller) {
        return {};
    }
    // A controller without a name was written in place, so its source goes back out unchanged; a
    // named one is left to the writer as a record.
    return controller->Name().empty() ? controller->Source()
                                      : writer.WriteRecord(controller, typeid(AnimatorController));
}

}  // namespace tarnwick
