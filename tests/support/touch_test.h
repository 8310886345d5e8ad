#pragma once

#include "engine/engine_types.h"
#include "engine/platform/input.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace tarnwick {

/// An engine with an event system and a canvas whose units are pixels, and fingers to touch it with.
class TouchTest : public EngineTest {
protected:
    /// The middle of the screen, where an object without a position lies.
    static constexpr Vec2 kMiddle{640, 360};

    TouchTest() {
        RegisterEngineTypes(Engine::Get<TypeRegistry>());
        canvas = Instantiate(Template::Parse(R"({"name": "Canvas", "Canvas": {}, "EventSystem": {}})"));
    }

    Ref<SceneObject> Add(std::string_view json) { return Instantiate(Template::Parse(json), canvas); }

    // Each takes a frame. Points are measured from the middle.
    void Down(Vec2 point = {}) { Feed(&Input::FingerDown, point); }
    void Move(Vec2 point) { Feed(&Input::FingerMove, point); }
    void Up(Vec2 point = {}) { Feed(&Input::FingerUp, point); }
    void Tap(Vec2 point = {}) {
        Down(point);
        Up(point);
    }

    Ref<SceneObject> canvas;

private:
    void Feed(void (Input::*event)(Input::DeviceFinger, Vec2), Vec2 point) {
        std::invoke(event, Engine::Get<Input>(), Input::kMouse, kMiddle + point);
        Step();
    }
};

}  // namespace tarnwick
