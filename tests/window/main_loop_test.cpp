/*
 * Works a real window on a virtual X display with xdotool and checks what the engine makes of it:
 * input, redraws, the pixels that the X server holds, pausing and quitting. A command reaches the
 * engine through the window's events, so the tests follow it with LoopUntil, which runs frames
 * until the effect is seen. Canvas offsets count y from the bottom, while xdotool and ShownWindow
 * count it from the top.
 */
#include "engine/platform/main_loop.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "support/canvas_test.h"
#include "window/process.h"

// Last, since Xlib's macros would rename what the headers above declare.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tarnwick {
namespace {

/// A real window on a virtual display, worked from outside as a person would. The display must outlive the engine.
class MainLoopTest : private VirtualDisplay, public CanvasTest {
protected:
    /// Runs xdotool commands on the window.
    static void Perform(const std::string& commands) {
        // The search leaves its match on xdotool's window stack, where the commands that follow
        // name it %1. With --sync it waits for the window to appear; should that take over 60
        // seconds, timeout ends it with a non-zero code.
        Process tool("timeout 60 xdotool search --sync --name Probe " + commands);
        ASSERT_EQ(tool.ExitCode(), 0) << commands;
    }

    // Tests the condition before each frame, so one that already holds runs no frame. False means
    // that 30 seconds went by without it.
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

    // Made after both bases and destroyed before them, so the window opens and closes while the
    // display and the engine exist.
    MainLoop loop{*engine, {.title = "Probe", .width = 400, .height = 300}};
};

TEST_F(MainLoopTest, MouseAndKeysReachTheGameAlsoAfterAResize) {
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    int clicks = 0;
    AddImage(canvas, {{0, 0}, {100, 50}})->Node().AddComponent<Button>()->OnClick.Add([&] { ++clicks; });
    // In a window 300 high, y 275 is 25 above the bottom and so within the button's 50. At 360
    // high the same spot is y 335, which the old height would put at -35, outside the button.
    Perform("mousemove --window %1 50 275 click 1");
    EXPECT_TRUE(LoopUntil([&] { return clicks == 1; }));

    Perform("windowsize %1 480 360");
    ASSERT_TRUE(LoopUntil([] { return Engine::Display().size == Vec2{480, 360}; }));
    Perform("mousemove --window %1 50 335 click 1");
    EXPECT_TRUE(LoopUntil([&] { return clicks == 2; }));

    const Input& input = Engine::Get<Input>();
    // Window 0 makes xdotool act through XTEST, as a real mouse and keyboard would, so the key
    // needs the window's focus first. Button 4 is the wheel turned up.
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

/// What the X server holds of the window, read back from it.
class ShownWindow {
public:
    // SDL wants the version filled in before it answers. Without an X11 window _display stays
    // null, which IsOnScreen alone checks, so a test asserts that before it reads pixels.
    ShownWindow() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
            _display = info.info.x11.display;
            _window = info.info.x11.window;
        }
    }

    bool IsOnScreen() const {
        XWindowAttributes attributes{};
        return _display != nullptr && XGetWindowAttributes(_display, _window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }

    /// As 0xRRGGBB, `y` from the top.
    unsigned long At(int x, int y) const {
        // Waits until the server has carried out what this connection asked for before the image
        // is taken; False leaves the queued events to the loop.
        XSync(_display, False);
        XImage* image = XGetImage(_display, _window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) {
            // No pixel equals this, as those read are cut to 24 bits.
            return ~0UL;
        }
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFUL;
        XDestroyImage(image);
        return pixel;
    }

    /// How many pixels of the window the server shows otherwise than the window's picture holds them.
    int DifferencesFromPicture() const {
        const Vec2 size = Engine::Display().size;
        const int width = static_cast<int>(size.x);
        const int height = static_cast<int>(size.y);
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(width) * height * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        XSync(_display, False);
        XImage* image = XGetImage(_display, _window, 0, 0, width, height, AllPlanes, ZPixmap);
        if (image == nullptr) {
            return width * height;
        }
        int differences = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // OpenGL's rows begin at the bottom and X's at the top: of 300 rows, X's row 0 is
                // row 299 here.
                const std::uint8_t* held = &picture[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
                const unsigned long wanted = (held[0] << 16UL) | (held[1] << 8UL) | held[2];
                differences += (XGetPixel(image, x, y) & 0xFFFFFFUL) != wanted ? 1 : 0;
            }
        }
        XDestroyImage(image);
        return differences;
    }

private:
    Display* _display = nullptr;
    ::Window _window = 0;
};

TEST_F(MainLoopTest, DisplayShowsEachFrameAlsoWhenOnlyPartOfItWasDrawnAgain) {
    const ShownWindow shown;
    ASSERT_TRUE(LoopUntil([&] { return shown.IsOnScreen(); }));
    const Ref<Image> left = AddImage(canvas, {{0, 0}, {100, 300}}, {1, 0, 0, 1});
    AddImage(canvas, {{300, 0}, {400, 300}}, {0, 0, 1, 1});
    const Ref<Image> high = AddImage(canvas, {{150, 250}, {250, 300}}, {1, 0, 0, 1});
    Step(2);
    EXPECT_EQ(shown.At(50, 150), 0xFF0000UL);
    EXPECT_EQ(shown.At(350, 150), 0x0000FFUL);

    left->SetColor({0, 1, 0, 1});
    Step(2);
    EXPECT_LT(Engine::Get<Renderer>().RedrawnShare(), 0.5);
    EXPECT_EQ(shown.At(50, 150), 0x00FF00UL);
    EXPECT_EQ(shown.At(350, 150), 0x0000FFUL);

    // Only the part drawn again is given to the display, counted from the bottom as the window's picture is.
    high->SetColor({0, 1, 0, 1});
    Step(2);
    // The changed image covers 100 by 50 of 400 by 300, about 0.04. Its y of 250 to 300 is 0 to 50
    // from the top, so (200, 25) turns green, while (200, 275) would if the part were placed
    // upside down.
    EXPECT_LT(Engine::Get<Renderer>().RedrawnShare(), 0.1);
    EXPECT_EQ(shown.At(200, 25), 0x00FF00UL);
    EXPECT_EQ(shown.At(200, 275), shown.At(200, 150)) << "the background";
    EXPECT_EQ(shown.At(50, 150), 0x00FF00UL);

    // Grown, the window shows the whole frame at its new size, drawn from the bottom left.
    Perform("windowsize %1 480 360");
    ASSERT_TRUE(LoopUntil([] { return Engine::Display().size == Vec2{480, 360}; }));
    left->SetColor({1, 1, 0, 1});
    Step(2);
    EXPECT_EQ(shown.At(50, 340), 0xFFFF00UL);
    EXPECT_EQ(shown.At(350, 340), 0x0000FFUL);
    EXPECT_EQ(shown.At(450, 20), shown.At(200, 200)) << "the background";
}

TEST_F(MainLoopTest, DisplayShowsThePictureWholeWhileSeveralPartsOfItChangeFrameAfterFrame) {
    const ShownWindow shown;
    ASSERT_TRUE(LoopUntil([&] { return shown.IsOnScreen(); }));
    AddImage(canvas, {{0, 0}, {400, 300}}, {0.2F, 0.3F, 0.4F, 1});
    const Ref<Image> low = AddImage(canvas, {{10, 10}, {60, 40}}, {1, 0, 0, 1});
    const Ref<Image> high = AddImage(canvas, {{300, 240}, {340, 290}}, {0, 1, 0, 0.5F});
    Step(2);
    for (int frame = 1; frame <= 12; ++frame) {
        // Both move, apart, in frames drawn only where they were and are.
        const Vec2 step{static_cast<float>(7 * frame), static_cast<float>(3 * frame)};
        low->GetTransform().SetOffsets(Vec2{10, 10} + step, Vec2{60, 40} + step);
        high->GetTransform().SetOffsets(Vec2{300, 240} - step, Vec2{340, 290} - step);
        Step(1);
        // One rectangle round both images would span 330 by 280 in the first frame, 0.77 of the
        // window, so the limit holds only if the parts are kept apart.
        ASSERT_LT(Engine::Get<Renderer>().RedrawnShare(), 0.5);
        ASSERT_EQ(shown.DifferencesFromPicture(), 0) << "frame " << frame;
    }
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
    // The quit was asked for before Run began, and still Run must return its code; the trace shows
    // that each event came once and in order.
    EXPECT_EQ(loop.Run(), 3);
    EXPECT_EQ(trace, "pause resume quit");
}

}  // namespace
}  // namespace tarnwick
