/*
 * Runs console commands against a started game with the debugger in its first scene, and checks
 * both the printed lines and the effects on log files, drawn frames and input blocking. A test
 * first calls StartWithConsole, which waits for the landing menu and attaches a fresh console; Run
 * then executes a line and returns just the lines that it added. Effects that need time or drawing
 * are looked at after the game has been stepped. The tests of the windows read the ImGui layer's
 * frame counter and listen to the shared signals.
 */
#include <fmt/format.h>

#include <fstream>

#include "app/game.h"
#include "cheats/debugger_hooks.h"
#include "cheats/debugger_signals.h"
#include "config/build_info.h"
#include "debugger/cli.h"
#include "debugger/console.h"
#include "debugger/debugger.h"
#include "debugger/debugger_types.h"
#include "debugger/module_manager.h"
#include "debugger/modules/fps_log.h"
#include "debugger/modules/fps_overlays.h"
#include "debugger/windows/gui_console.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game with the debugger on its first scene, as the debugging builds start it.
void StartGameWithDebugger() {
    // StartGame may have made a debugger already; the check below keeps a second one from being
    // created.
    StartGame();
    if (debugger::Debugger::Instance()) {
        return;
    }
    // Types and modules are declared before the module manager is added, so that they are known by
    // the time it becomes active.
    debugger::RegisterDebuggerTypes(Engine::Get<TypeRegistry>());
    debugger::DeclareProfilerModule();
    debugger::DeclareFrameRateModules();
    const Ref<SceneObject> object = SceneObject::Create("Debugger");
    // The object stays inactive until both components are on it and the stripping in release is
    // turned off, so it becomes active only when fully set up.
    object->SetActive(false);
    object->AddComponent<debugger::Debugger>()->SetStripInRelease(false);
    object->AddComponent<debugger::ModuleManager>();
    object->SetActive(true);
}

// The console pointer is null until StartWithConsole has run, so Run may be called only after it.
class DebuggerGameTest : public GameTest {
protected:
    /// The console's lines that running the line added.
    std::vector<std::string> Run(std::string_view line) {
        // The number of events before the command marks where its own output begins. With 12
        // events before and 15 after, the lines at indexes 12, 13 and 14 are returned.
        const std::size_t before = console->Events().size();
        debugger::CLI::Execute(line);
        std::vector<std::string> lines;
        for (std::size_t index = before; index < console->Events().size(); ++index) {
            const auto& event = console->Events()[index];
            lines.push_back(
                fmt::format("{}{}", debugger::ConsoleEventTypeExtenstions::GetPrefix(event->Type()), event->Message()));
        }
        return lines;
    }

    void StartWithConsole() {
        Start(StartGameWithDebugger);
        WaitForLandingMenu();
        console = std::make_shared<debugger::Console>();
        debugger::VendricConsoleAppender::SetConsole(console);
    }

    std::shared_ptr<debugger::Console> console;
};

TEST_F(DebuggerGameTest, TheModuleListShowsTheLoadedModulesFirst) {
    StartWithConsole();
    const std::vector<std::string> lines = Run("module.list");
    // The echoed command and the four modules named below make five lines. The assertion also
    // guards the two indexed reads that follow.
    ASSERT_GE(lines.size(), 5U);
    EXPECT_EQ(lines[0], ">module.list");
    EXPECT_EQ(lines[1], "<  [LOADED]     perf");
    EXPECT_THAT(lines, Contains("<  [LOADED]     fps"));
    EXPECT_THAT(lines, Contains("<  [UNLOADED]   profiler"));
    EXPECT_THAT(lines, Contains("<  [UNLOADED]   fpslog"));
    // Capitals in the command's name do not matter: "perf.CALLGC" runs the command listed as
    // perf.callgc.
    EXPECT_THAT(Run("perf.CALLGC"), Contains(HasSubstr("<GC called successfully. Mem before = ")));
    EXPECT_THAT(Run("app.versionid"), Contains(HasSubstr("<AppVersionId -> ")));
    EXPECT_THAT(Run("contentmanager.setloglevel level=3"), Contains("<ContentManager LogLevel set to [3 - warn]"));
    // The label removes itself from a build that its configuration does not call a debug one.
    EXPECT_THAT(
        Run("app.gui.version off"),
        Contains(BuildInfo::AppBuildIsDebug() ? "<UIVersion GUI is now disabled" : "<There is no UIVersion to toggle"));
}

TEST_F(DebuggerGameTest, TheFrameRateLogWritesAHeaderAndSamples) {
    StartWithConsole();
    Run("module.load fpslog");
    // The predicate never holds, so the game runs for the full time given and the log gathers
    // several samples.
    game->RunUntil([] { return false; }, 2);
    // The samples are flushed before the file is read, since any still waiting to be written would
    // be missing from it.
    Run("fpslog.flush");
    const auto path = debugger::FPSLog::PathFor(dataFolder.Path(), Engine::Get<Device>().ModelName());
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // Two header lines and at least three samples. The loop below needs the first two samples, at
    // indexes 2 and 3.
    ASSERT_GE(lines.size(), 5U);
    EXPECT_THAT(lines[0], testing::StartsWith("Time\tFlags\tDevice: "));
    EXPECT_EQ(lines[1], "\t\tSample rate: 0.5s");
    // The driver runs at 30 frames a second of game time.
    for (const int sample : {1, 2}) {
        const std::string& line = lines[1 + sample];
        ASSERT_TRUE(line.starts_with(fmt::format("{}\t", sample))) << line;
        // The reading starts after the first tab, and std::stof stops at the first character that
        // is no part of the number, so later columns do not disturb it.
        EXPECT_NEAR(std::stof(line.substr(line.find('\t') + 1)), 30, 2) << line;
    }
}

TEST_F(DebuggerGameTest, TheFrameRateOverlaysDrawOverTheGame) {
    StartWithConsole();
    // A semicolon separates two commands on one line, and each is echoed just before its own
    // answer. "fps.graph" without an argument switches the graph on, as it was off.
    EXPECT_THAT(Run("fps.gui show;fps.graph"), ElementsAre(">fps.gui show", "<tarnwick::debugger::GUIFPS enabled",
                                                           ">fps.graph", "<tarnwick::debugger::GUIFPSGraph enabled"));
    game->RunUntil([] { return false; }, 2);
    const Pixels shot = Engine::Get<Renderer>().Screenshot();
    // At a steady rate every bar is as high as the graph: half green over the game, a little below its top left.
    const float scale = Engine::Get<ImGuiLayer>().FontSize() / 24;
    // The screenshot counts its rows from the bottom and the overlay from the top, hence the flip.
    // At a height of 720 and a scale of 1, the row 60 below the top is 720 - 1 - 60 = 659.
    const Color32 bar = shot.At(2, shot.Height() - 1 - static_cast<int>(60 * scale));
    // Half of full green adds about 127 whatever the game draws beneath, and the game's own red is
    // halved to 128 at most, so both bounds hold over a background of any colour.
    EXPECT_GE(bar.g, 127) << int(bar.r) << " " << int(bar.g) << " " << int(bar.b);
    EXPECT_LE(bar.r, 128);
    Run("fps.gui hide;fps.graph hide");
    game->Step(2);
    EXPECT_FALSE(Engine::Get<ImGuiLayer>().IsShowing());
}

TEST_F(DebuggerGameTest, AClosedDebuggerBeginsNoFrameOfItsWindowsUntilItsKeyOpensThem) {
    StartWithConsole();
    // Past the seconds in which the bundles' overlay shows.
    game->Wait(16);
    ImGuiLayer& layer = Engine::Get<ImGuiLayer>();
    // The counter only has to stand still: an equal value ten steps later means that no ImGui
    // frame was begun in between.
    const std::uint64_t closed = layer.FramesBegun();
    game->Step(10);
    EXPECT_EQ(layer.FramesBegun(), closed);
    EXPECT_FALSE(layer.IsShowing());

    const Ref<debugger::GUIConsole> window = debugger::Debugger::Instance()->GetComponent<debugger::GUIConsole>();
    ASSERT_TRUE(window);
    // The same key opens and closes the window. The steps after it let the key press be handled
    // and the window be drawn.
    Engine::Get<Input>().PressKey(Key::F1);
    game->Step(3);
    EXPECT_TRUE(window->visible());
    EXPECT_TRUE(layer.IsShowing());
    EXPECT_GT(layer.FramesBegun(), closed);

    Engine::Get<Input>().PressKey(Key::F1);
    game->Step(3);
    EXPECT_FALSE(window->visible());
    const std::uint64_t reclosed = layer.FramesBegun();
    game->Step(10);
    EXPECT_EQ(layer.FramesBegun(), reclosed);
    EXPECT_FALSE(layer.IsShowing());
}

TEST_F(DebuggerGameTest, AnOpenConsoleBlocksTheGameUnderItsOwnSender) {
    StartWithConsole();
    ASSERT_TRUE(debugger::Debugger::Instance()->GetComponent<QuillDebuggerHooks>());
    const Ref<debugger::GUIConsole> window = debugger::Debugger::Instance()->GetComponent<debugger::GUIConsole>();
    ASSERT_TRUE(window);
    std::vector<std::string> heard;
    // The callbacks write to the list by reference, so the list is declared before the listener
    // that owns them and outlives it.
    Tracked listener;
    Shared<QuillDebuggerVisibleSignal>().Add(&listener, [&] { heard.push_back("visible"); });
    Shared<QuillDebuggerHiddenSignal>().Add(&listener, [&] { heard.push_back("hidden"); });
    Shared<InputBlockingChangeSignal>().Add(&listener, [&](InputBlockerSender sender, bool blocked) {
        heard.push_back(fmt::format("{} {}", EnumName(sender), blocked));
    });
    game->Step(3);
    // A console that is closed from the start announces nothing, neither a hidden signal nor a
    // released block.
    EXPECT_THAT(heard, testing::IsEmpty());
    window->Show();
    game->Step(3);
    // A block that a chain of the game holds meanwhile stays when the console closes.
    Shared<EnableGlobalInputBlockingSignal>().Dispatch(InputBlockerSender::Global);
    window->Hide();
    game->Step(3);
    // The block is announced before "visible" and released before "hidden". No "Global false"
    // appears, which shows that closing the console lifts just the block under its own sender.
    EXPECT_THAT(heard, ElementsAre("Debugger true", "visible", "Global true", "Debugger false", "hidden"));
    // Nothing else in this test lifts the Global block, so it is released here by the sender that
    // set it.
    Shared<DisableGlobalInputBlockingSignal>().Dispatch(InputBlockerSender::Global);
}

}  // namespace
}  // namespace tarnwick
