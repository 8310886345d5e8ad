#include "engine/platform/main_loop.h"

#include <thread>

#include "engine/render/renderer.h"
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
