#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/scene/asset.h"

namespace tarnwick {

/// A call of a component's method at a moment of a state.
struct AnimationEvent {
    float Time = 0;
    std::string Method;
    Json Argument;
};

/// One named animation.
struct AnimatorState {
    std::string Name;
    std::vector<Track> Tracks;
    /// In order of time.
    std::vector<AnimationEvent> Events;
    /// At least up to its last key and its last event.
    float Length = 0;
    /// Plays when the animator starts, unless another was asked for.
    bool IsStart = false;
    bool Loops = false;
    /// The bool that ends the looping, when the round is over.
    std::string Until;
    /// The state that follows, if any.
    std::string Next;
    /// Poses a second, or 0 for one every frame. Fewer suit a slow ambient change that the eye cannot tell apart from
    /// a smooth one, since a screen without a graphics processor is drawn again only on the frames that change it.
    float Rate = 0;
};

/// The states of an animator: a ".animator.json" file, or the same written in place. See docs/authoring.md.
class AnimatorController : public Asset {
public:
    /// Throws `JsonError`.
    AnimatorController(const Json& source, JsonReader& reader);

    const std::vector<AnimatorState>& States() const { return _states; }
    /// Null if there is none.
    const AnimatorState* Find(std::string_view stateName) const;
    const Json& Source() const { return _source; }

private:
    Json _source;
    std::vector<AnimatorState> _states;
};

template <>
struct Codec<std::shared_ptr<AnimatorController>> {
    static constexpr ValueShape kShape = ValueShape::Nullable;

    static void Read(std::shared_ptr<AnimatorController>& controller, const Json& json, JsonReader& reader);
    static Json Write(const std::shared_ptr<AnimatorController>& controller, JsonWriter& writer);
};

}  // namespace tarnwick
