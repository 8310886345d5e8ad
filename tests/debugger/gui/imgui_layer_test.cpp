#include "engine/imgui/imgui_layer.h"

#include "engine/imgui/editor_utils.h"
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
    ImGuiLayerTest() {
        Engine::Get<ImGuiLayer>().OnGui().Add(this, &ImGuiLayerTest::Draw);
        Engine::Get<ImGuiLayer>().ShowWhile(*this, [this] { return shown; });
    }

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

TEST_F(ImGuiLayerTest, AFrameBeginsOnlyWhileSomethingAsksForItAndTheQuestionGoesWithItsOwner) {
    ImGuiLayer& layer = Engine::Get<ImGuiLayer>();
    shown = false;
    Step();
    const std::uint64_t idle = layer.FramesBegun();
    Step(5);
    EXPECT_EQ(layer.FramesBegun(), idle);
    EXPECT_FALSE(layer.WantsPointer());

    {
        // A second asker, gone after two frames: its own question goes too, and the fixture's still answers.
        Tracked other;
        layer.ShowWhile(other, [] { return true; });
        Step(2);
        EXPECT_EQ(layer.FramesBegun(), idle + 2);
    }
    Step(3);
    EXPECT_EQ(layer.FramesBegun(), idle + 2);

    shown = true;
    Step(2);
    EXPECT_EQ(layer.FramesBegun(), idle + 4);
    EXPECT_TRUE(layer.IsShowing());
    layer.StopShowing(*this);
    Step();
    EXPECT_EQ(layer.FramesBegun(), idle + 4);
    EXPECT_FALSE(layer.IsShowing());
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

TEST_F(ImGuiLayerTest, TheLayoutIsTheSameAfterTheScreenChangedSizeAndCameBack) {
    // The field's height holds the frame's padding, and the button's place the window's padding and item spacing.
    const auto layout = [] { return std::vector{gui::ItemRect("line"), gui::ItemRect("Press me")}; };
    const Vec2 screen = Engine::Display().size;
    Step();
    const auto first = layout();
    for (const Vec2 other : {Vec2{1280, 720}, Vec2{800, 480}, screen}) {
        Engine::Display().size = other;
        Step();
    }
    EXPECT_EQ(layout(), first);
}

/// A window that holds a separator line between two markers of the cursor.
class SeparatorTest : public EngineTest, public Tracked {
protected:
    SeparatorTest() {
        Engine::Get<ImGuiLayer>().OnGui().Add(this, &SeparatorTest::Draw);
        Engine::Get<ImGuiLayer>().ShowWhile(*this, [] { return true; });
    }

    void Draw() {
        gui::BeginWindow(3, {0, 0, 600, 400}, "Tool", gui::Skin{});
        above = gui::CursorY();
        DralenEditorUtils::DrawSeparatorLine(spacing);
        below = gui::CursorY();
        gui::EndWindow();
    }

    float spacing = 0;
    float above = 0;
    float below = 0;
};

TEST_F(SeparatorTest, TakesTwiceItsSpacingAndThreeUnitsAndDrawsALineAcrossTheWindow) {
    for (const float wanted : {0.0F, 4.0F, 10.0F}) {
        spacing = wanted;
        Step();
        EXPECT_FLOAT_EQ(below - above, 2 * wanted + 3) << wanted;
    }
    const Pixels shot = Engine::Get<Renderer>().Screenshot();
    // The line lies one unit under the space, in the window's own coordinates: find its row.
    const int row = shot.Height() - 1 - static_cast<int>(above + spacing + 1);
    EXPECT_NE(shot.At(300, row), shot.At(300, row + 4));
    EXPECT_EQ(shot.At(300, row), shot.At(500, row));
}

}  // namespace
}  // namespace tarnwick
