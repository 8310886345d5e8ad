/*
 * Pins down what the debugger's windows share: how they split the screen, which corners a touch
 * counts for, how colour markup is read, and the show, hide, skin and hit-test calls that go
 * through the debugger's object. The first three tests feed tables of cases to functions that need
 * no engine; the `SharedGUITest` cases run one and step it frame by frame. Fingers given to
 * `Input` count y from the bottom of the screen, while window rectangles and the fixture's `Tap`
 * count it from the top. The same corner therefore has a small y in one place and a large one in
 * the other.
 */
#include "debugger/windows/shared_gui.h"

#include "debugger/windows/gui_buttons.h"
#include "debugger/windows/gui_console.h"
#include "engine/imgui/gui.h"
#include "windows_fixture.h"

namespace tarnwick::debugger {
namespace {

using gui::GuiRect;

// The two rectangles must fill the screen without a gap or an overlap: 325 + 1595 = 1920 down the
// portrait screen, 1636 + 284 = 1920 across the landscape one. The square case fixes the boundary,
// since equal sides take the column layout.
TEST(MainWindowRects, TakeTheTopBandOfAPortraitScreenAndTheRightColumnOfAnyOther) {
    const struct {
        Vec2 screen;
        GuiRect buttons;
        GuiRect console;
    } cases[] = {
        {{1080, 1920}, {0, 0, 1080, 325}, {0, 325, 1080, 1595}},
        {{1920, 1080}, {1636, 0, 284, 1080}, {0, 0, 1636, 1080}},
        {{1000, 1000}, {716, 0, 284, 1000}, {0, 0, 716, 1000}},
    };
    for (const auto& [screen, buttons, console] : cases) {
        const MainWindowRects rects = MainWindowRects::For(screen);
        EXPECT_EQ(rects.buttons, buttons) << screen.x << "x" << screen.y;
        EXPECT_EQ(rects.console, console) << screen.x << "x" << screen.y;
    }
}

// On a 1000 by 500 screen a fifth is 200 across and 100 up. Touches count y from the bottom, so
// (10, 490) is top left and (990, 10) is bottom right. Several touches add up: two bottom corners
// give `Bottom`, and all four give `All`.
TEST(GUIInput, ACornerCountsOnlyStrictlyInsideTheOuterFifthOfBothSides) {
    const Vec2 screen{1000, 500};
    const auto at = [](float x, float y) { return Touch{.Position = {x, y}, .Phase = TouchPhase::Stationary}; };
    const struct {
        std::vector<Touch> touches;
        Corners corners;
    } cases[] = {
        {{}, Corners::None},
        {{at(990, 10)}, Corners::BottomRight},
        {{at(10, 490)}, Corners::TopLeft},
        {{at(200, 10)}, Corners::None},  // exactly a fifth across: no left corner
        {{at(10, 100)}, Corners::None},  // exactly a fifth up: no bottom corner
        {{at(500, 10)}, Corners::None},
        {{at(10, 10), at(990, 10)}, Corners::Bottom},
        {{at(10, 10), at(990, 10), at(10, 490), at(990, 490)}, Corners::All},
    };
    for (const auto& [touches, corners] : cases) {
        EXPECT_EQ(GUIInput::TouchedCorners(touches, screen), corners) << touches.size() << " touches";
    }
    // A finger is still in the list on the frame in which it lifts, but it must no longer hold its
    // corner.
    Touch lifted = at(990, 10);
    lifted.Phase = TouchPhase::Ended;
    EXPECT_EQ(GUIInput::TouchedCorners(std::vector{lifted}, screen), Corners::None);
}

// Names match whatever their case but only as a whole, so "reddish" is no colour, and hex digits
// need their "#". Eight digits carry alpha last: 80 in hex is 128, which gives 128 / 255.
TEST(GuiColors, MarkupNamesAndHexTextsBecomeColoursThatSurviveImGuisPacking) {
    const struct {
        const char* text;
        std::optional<Color> color;
    } cases[] = {
        {"red", Color{1, 0, 0, 1}},
        {"Red", Color{1, 0, 0, 1}},
        {"#ff0000", Color{1, 0, 0, 1}},
        {"#89afff", Color{137 / 255.0F, 175 / 255.0F, 1, 1}},
        {"#00ff0080", Color{0, 1, 0, 128 / 255.0F}},
        {"lime", Color{0, 1, 0, 1}},
        {"89afff", std::nullopt},
        {"reddish", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(gui::ParseColor(text), color) << text;
        if (color) {
            // Exact equality is fair here because each component in the table is a whole number of
            // 255ths, which a byte holds without loss.
            EXPECT_EQ(gui::FromPacked(gui::ToPacked(*color)), *color) << text;
        }
    }
    // ImGui's vertices keep red in the lowest byte.
    EXPECT_EQ(gui::ToPacked(Color{1, 0, 0, 1}), 0xFF0000FFU);
    // Only real tags go: the lone "<" in "2 < 3" has to stay.
    EXPECT_EQ(gui::WithoutMarkup("<color=lightblue><b>[Shop]</b></color> <i>(F: 3)</i> 2 < 3"), "[Shop] (F: 3) 2 < 3");
}

/// Something that a console command shows on the debugger's object.
class Overlay : public Component {};

using SharedGUITest = WindowsTest;

TEST_F(SharedGUITest, ShowAndHideWorkOnTheDebuggersObjectAndSayWhatTheyDid) {
    DebuggerSharedGUI::Show<Overlay>();
    // `Show` without a debugger must do nothing and must not fail.
    EXPECT_FALSE(DebuggerSharedGUI::IsVisible<Overlay>());  // there is no debugger yet
    AddDebugger<>();
    const std::string name = FullTypeName<Overlay>();
    // Without a second word the command toggles. That it answers "enabled" also shows that the
    // early `Show` was not saved up for the debugger that came later.
    EXPECT_EQ(DebuggerSharedGUI::CommandShowHide<Overlay>({"overlay"}), name + " enabled");
    EXPECT_TRUE(DebuggerSharedGUI::IsVisible<Overlay>());
    // A disabled component counts as hidden although it is still on the object. The next "show"
    // has to enable that one instead of adding another, which the count of 1 below checks.
    object->GetComponent<Overlay>()->SetEnabled(false);
    EXPECT_FALSE(DebuggerSharedGUI::IsVisible<Overlay>());
    EXPECT_EQ(DebuggerSharedGUI::CommandShowHide<Overlay>({"overlay", "show"}), name + " enabled");
    EXPECT_EQ(DebuggerSharedGUI::CommandShowHide<Overlay>({"overlay", "show"}), name + " enabled");
    EXPECT_EQ(object->GetComponents<Overlay>().size(), 1U);
    EXPECT_TRUE(DebuggerSharedGUI::IsVisible<Overlay>());
    EXPECT_EQ(DebuggerSharedGUI::CommandShowHide<Overlay>({"overlay", "hide"}), name + " disabled");
    // Hiding takes the component off the object, and does so without waiting for a frame.
    EXPECT_FALSE(object->GetComponent<Overlay>());
    EXPECT_EQ(DebuggerSharedGUI::CommandShowHide<Overlay>({"overlay"}), name + " enabled");
}

TEST_F(SharedGUITest, TheDebuggerHandsItsNamedSkinToTheWindowsWhenItWakesUnlessItIsStripped) {
    const auto named = gui::LoadSkin("QuillDebugger/Skin_Console");
    ASSERT_TRUE(named);
    // If the named skin looked like the default one, the comparisons at the end would prove
    // nothing.
    ASSERT_NE(named->window, gui::Skin{}.window);

    // A debugger that strips itself hands over nothing.
    const Ref<SceneObject> stripped = SceneObject::Create("Stripped");
    // The object stays inactive while it is set up, because the debugger hands over its skin on
    // waking and needs the name by then.
    stripped->SetActive(false);
    stripped->AddComponent<Debugger>()->SetSharedSkinName("QuillDebugger/Skin_Console");
    stripped->SetActive(true);
    EXPECT_FALSE(DebuggerSharedGUI::GetSkinInstance());

    object = SceneObject::Create("Debugger");
    object->SetActive(false);
    const Ref<Debugger> host = object->AddComponent<Debugger>();
    host->SetStripInRelease(false);
    host->SetSharedSkinName("QuillDebugger/Skin_Console");
    object->AddComponent<GUIConsole>();
    object->SetActive(true);
    const auto shared = DebuggerSharedGUI::GetSkinInstance();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->window, named->window);
    EXPECT_EQ(shared->text, named->text);
}

TEST_F(SharedGUITest, APointIsInTheGuiWhileAVisibleWindowCoversItAndDestroyedWindowsDropOut) {
    AddDebugger<GUIConsole, GUIButtons>();
    const Vec2 screen = Engine::Display().size;
    // 100 from the right edge lies within the 284 wide column of buttons, while {100, 100} lies in
    // the console.
    const Vec2 inButtons{screen.x - 100, 100};
    EXPECT_FALSE(DebuggerSharedGUI::IsPointInGUI(inButtons));
    Press(Key::F1);
    Step();
    EXPECT_TRUE(DebuggerSharedGUI::IsPointInGUI(inButtons));
    EXPECT_TRUE(DebuggerSharedGUI::IsPointInGUI({100, 100}));
    // No frame passes before the next check, so the hit test itself has to notice that the window
    // is gone.
    object->GetComponent<GUIButtons>()->DestroyImmediately();
    EXPECT_FALSE(DebuggerSharedGUI::IsPointInGUI(inButtons));
    EXPECT_TRUE(DebuggerSharedGUI::IsPointInGUI({100, 100}));
}

TEST_F(SharedGUITest, AHoldAtTheBottomRightOpensBothWindowsOnlyAfterTwoSeconds) {
    AddDebugger<GUIConsole, GUIButtons>();
    const auto console = object->GetComponent<GUIConsole>();
    const auto buttons = object->GetComponent<GUIButtons>();
    const Vec2 screen = Engine::Display().size;
    const Vec2 corner{screen.x - 5, screen.y - 5};

    // Together the two taps last 3 seconds, so a count that ran on from one to the other would
    // open the windows.
    Tap(corner, 1.5F);  // too short
    Tap(corner, 1.5F);  // and the count starts again
    EXPECT_FALSE(console->visible());

    Input& input = Engine::Get<Input>();
    // The same corner as `Tap(corner)`, which turns y into 5 itself before it reaches the input.
    input.FingerDown(Input::kMouse, {corner.x, 5});
    Step();
    RunFor(2.2F);
    EXPECT_TRUE(console->visible());
    EXPECT_TRUE(buttons->visible());
    EXPECT_TRUE(console->focused());
    // Three more seconds would be enough for a second toggle if the hold could count again without
    // a lift.
    RunFor(3);  // still held: nothing more until the finger lifts
    EXPECT_TRUE(console->visible());
    input.FingerUp(Input::kMouse, {corner.x, 5});
    Step();
    Tap(corner, 2.2F);
    EXPECT_FALSE(console->visible());
    EXPECT_FALSE(buttons->visible());
}

TEST_F(SharedGUITest, TheHoldCountsRealTimeThroughFramesLongerThanTheGameIsShown) {
    AddDebugger<GUIConsole, GUIButtons>();
    const auto console = object->GetComponent<GUIConsole>();
    Engine::Get<Input>().FingerDown(Input::kMouse, {Engine::Display().size.x - 5, 5});
    // Two frames make 1.4 seconds and four make 2.8. In game time the four would come to only
    // about 1.33, and the console would stay shut.
    engine->Step(0.7F);
    engine->Step(0.7F);
    EXPECT_FALSE(console->visible());
    // The game sees a third of a second of each; the hold has lasted over two seconds.
    engine->Step(0.7F);
    engine->Step(0.7F);
    EXPECT_TRUE(console->visible());
}

TEST_F(SharedGUITest, FourCornerModeTogglesOnceForEachTimeAllFourCornersAreHeld) {
    AddDebugger<>();
    // The gesture keeps its state in these two variables of the caller, so the same pair must go
    // into each call.
    bool consumed = false;
    float time = 0;
    Input& input = Engine::Get<Input>();
    const Vec2 s = Engine::Display().size;
    const Vec2 corners[] = {{5, 5}, {s.x - 5, 5}, {5, s.y - 5}, {s.x - 5, s.y - 5}};
    // The first three fingers leave the top right corner free; `corners[3]` fills it later.
    for (int finger = 0; finger < 3; ++finger) {
        input.FingerDown(finger, corners[finger]);
    }
    Step();
    EXPECT_FALSE(RunOpeningGesture(true, kFrame, consumed, time));  // three corners
    input.FingerDown(3, corners[3]);
    Step();
    EXPECT_TRUE(RunOpeningGesture(true, kFrame, consumed, time));
    Step();
    EXPECT_FALSE(RunOpeningGesture(true, kFrame, consumed, time));  // still held
    // Lifting one finger of the four is enough to arm the gesture again.
    input.FingerUp(3, corners[3]);
    Step();
    EXPECT_FALSE(RunOpeningGesture(true, kFrame, consumed, time));  // re-armed
    input.FingerDown(3, corners[3]);
    Step();
    EXPECT_TRUE(RunOpeningGesture(true, kFrame, consumed, time));
}

}  // namespace
}  // namespace tarnwick::debugger
