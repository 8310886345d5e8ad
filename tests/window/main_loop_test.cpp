#include "engine/platform/main_loop.h"

#include <thread>

#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "support/canvas_test.h"
#include "window/process.h"

namespace tarnwick {
namespace {

/// A real window on a virtual display, worked from outside as a person would. The display must outlive the engine.
class MainLoopTest : private VirtualDisplay, public CanvasTest {
protected:
    /// Runs xdotool commands on the window.
    static void Perform(const std::string& commands) {
        Process tool("timeout 60 xdotool search --sync --name Probe " + commands);
        ASSERT_EQ(tool.ExitCode(), 0) << commands;
    }

    bool LoopUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            loop.RunFrame();
        }
        return true;
    }

    MainLoop loop{*engine, {.title = "Probe", .width = 400, .height = 300}};
};

TEST_F(MainLoopTest, MouseAndKeysReachTheGameAlsoAfterAResize) {
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    int clicks = 0;
    AddImage(canvas, {{0, 0}, {100, 50}})->Node().AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    Perform("mousemove --window %1 50 275 click 1");
    EXPECT_TRUE(LoopUntil([&] { return clicks == 1; }));

    Perform("windowsize %1 480 360");
    ASSERT_TRUE(LoopUntil([] { return Engine::Display().size == Vec2{480, 360}; }));
    Perform("mousemove --window %1 50 335 click 1");
    EXPECT_TRUE(LoopUntil([&] { return clicks == 2; }));

    const Input& input = Engine::Get<Input>();
    Perform("click --window 0 4");
    EXPECT_TRUE(LoopUntil([&] { return input.MouseScrollDelta().y > 0; }));
    Perform("windowfocus --sync %1 key --window 0 Escape");
    EXPECT_TRUE(LoopUntil([&] { return input.WasBackPressed(); }));
}

TEST_F(MainLoopTest, StillPictureIsNotDrawnAgain) {
    const Ref<Image> image = AddImage(canvas, {{0, 0}, {100, 50}});
    const Renderer& renderer = Engine::Get<Renderer>();
    Step(5);
    EXPECT_EQ(renderer.FramesShown(), 1);
    image->SetAlpha(0.5F);
    Step(5);
    EXPECT_EQ(renderer.FramesShown(), 2);
}

TEST_F(MainLoopTest, PausesWhilePutAwayAndRaisesQuitAtTheEnd) {
    std::string trace;
    Engine::OnPause().Add([&](bool paused) { trace += paused ? "pause " : "resume "; });
    Engine::OnQuit().Add([&] { trace += "quit"; });

    Perform("windowunmap %1");
    ASSERT_TRUE(LoopUntil([&] { return trace == "pause "; }));
    const std::int64_t frame = Engine::Time().frameCount;
    loop.RunFrame();
    EXPECT_EQ(Engine::Time().frameCount, frame);

    Perform("windowmap %1");
    ASSERT_TRUE(LoopUntil([&] { return Engine::Time().frameCount > frame; }));
    Engine::RequestQuit(3);
    EXPECT_EQ(loop.Run(), 3);
    EXPECT_EQ(trace, "pause resume quit");
}

}  // namespace
}  // namespace tarnwick
