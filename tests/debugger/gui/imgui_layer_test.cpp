#include "engine/imgui/imgui_layer.h"

#include "engine/imgui/gui.h"
#include "engine/platform/input.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

/// A window with a text field and a button, in the top left quarter of the screen.
class ImGuiLayerTest : public EngineTest, public Tracked {
protected:
    ImGuiLayerTest() { Engine::Get<ImGuiLayer>().OnGui().Add(this, &ImGuiLayerTest::Draw); }

    void Draw() {
        if (!shown) {
            return;
        }
        gui::BeginWindow(7, window, "Test", gui::Skin{});
        gui::TextField("line", line, 300, false, false);
        pressed += gui::Button("Press me", {200, 60}) ? 1 : 0;
        drawnAt = gui::EndWindow();
    }

    /// A finger from the top left, as the windows count.
    void Tap(Vec2 fromTopLeft) {
        const Vec2 position{fromTopLeft.x, Engine::Display().size.y - fromTopLeft.y};
        Input& input = Engine::Get<Input>();
        input.FingerDown(Input::kMouse, position);
        Step(2);
        input.FingerUp(Input::kMouse, position);
        Step(2);
    }

    bool shown = true;
    gui::GuiRect window{0, 0, 640, 360};
    gui::GuiRect drawnAt;
    std::string line;
    int pressed = 0;
};

TEST_F(ImGuiLayerTest, DrawsOverTheStageWhereTheWindowIsAndNowhereElse) {
    Step();
    EXPECT_EQ(drawnAt, window);
    const Pixels shot = Engine::Get<Renderer>().Screenshot();
    // Rows of pixels count from the bottom: the window is in the top left quarter.
    EXPECT_NE(shot.At(100, shot.Height() - 100), shot.At(1000, 100));
    EXPECT_EQ(shot.At(1000, shot.Height() - 100), shot.At(1000, 100));

    shown = false;
    Step();
    EXPECT_FALSE(Engine::Get<ImGuiLayer>().IsShowing());
    EXPECT_EQ(Engine::Get<Renderer>().Screenshot().At(100, shot.Height() - 100), shot.At(1000, 100));
}

TEST_F(ImGuiLayerTest, FingersPressButtonsAndKeysTypeIntoTheFocusedField) {
    Step();
    const auto centre = [](std::string_view id) {
        const auto rect = gui::ItemRect(id);
        EXPECT_TRUE(rect) << id;
        return rect ? Vec2{rect->x + rect->width / 2, rect->y + rect->height / 2} : Vec2{};
    };
    Tap(centre("Press me"));
    EXPECT_EQ(pressed, 1);
    Tap({400, 300});  // beside it
    EXPECT_EQ(pressed, 1);

    Tap(centre("line"));
    Input& input = Engine::Get<Input>();
    input.TypeText("help");
    Step();
    input.PressKey(Key::Backspace);
    Step(2);
    EXPECT_EQ(line, "hel");
}

}  // namespace
}  // namespace tarnwick
