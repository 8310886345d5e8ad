#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "frame/views/screen_targets.h"

namespace tarnwick {

/// The active objects that a script's NAME stands for, in the order of the tree. docs/testing.md gives the forms.
std::vector<Ref<SceneObject>> FindObjects(const std::string& name);

/// What the active texts on and under an object say, without their markup.
std::vector<std::string> TextsOf(const SceneObject& object);

/// The accepted point of a grid over the on-screen part of `area` that is nearest to its middle.
std::optional<Vec2> FindPoint(const Rect& area, const std::function<bool(Vec2)>& accepts);

/// Follows, a frame at a time, where an object lies on screen, to tell when a finger could count on it staying put.
class RestWatch {
public:
    /// True once the same object has stood still for a few frames, or has been watched for long enough that it
    /// seems to pulse or bob for good. Another object starts the count afresh.
    bool HasSettled(const Ref<SceneObject>& object);
    void Forget() { _object = nullptr; }

private:
    Ref<SceneObject> _object;
    Rect _rect;
    int _watchedFrames = 0;
    int _stillFrames = 0;
};

/// Where a finger can press an object, or else why it cannot.
struct Reach {
    std::optional<Vec2> Point;
    std::string Obstacle;
};

Reach ReachOf(const Ref<SceneObject>& object);

/// The active objects with a control or another press handler.
std::vector<Ref<SceneObject>> ActiveControls();
/// Those of them that a finger could reach now.
std::vector<Ref<SceneObject>> LiveControls();

}  // namespace tarnwick
