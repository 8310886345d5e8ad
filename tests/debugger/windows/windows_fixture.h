#pragma once

#include "debugger/debugger.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace tarnwick::debugger {

/// An engine with a debugger object, to which a test adds the windows it needs.
class WindowsTest : public EngineTest {
protected:
    /// The debugger's object with these components, woken in their order.
    template <class... Windows>
    Ref<SceneObject> AddDebugger() {
        object = SceneObject::Create("Debugger");
        object->SetActive(false);
        object->AddComponent<Debugger>()->SetStripInRelease(false);
        (object->AddComponent<Windows>(), ...);
        object->SetActive(true);
        Step();
        return object;
    }

    /// A key that goes down and, a frame later, up: keys pressed in frames that follow each other are held.
    void Press(Key key, bool control = false) {
        Engine::Get<Input>().PressKey(key, control);
        Step(2);
    }

    /// A finger from the top left, as the windows count, held for `seconds`.
    void Tap(Vec2 fromTopLeft, float seconds = 0) {
        const Vec2 position{fromTopLeft.x, Engine::Display().size.y - fromTopLeft.y};
        Input& input = Engine::Get<Input>();
        input.FingerDown(Input::kMouse, position);
        Step();
        RunFor(seconds);
        input.FingerUp(Input::kMouse, position);
        Step(2);
    }

    Ref<SceneObject> object;
};

}  // namespace tarnwick::debugger
