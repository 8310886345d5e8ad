/*
 * Checks the two frame-rate overlays, a counter and a bar graph. The first tests call their
 * colour, label and layout functions directly, without an engine. The fixture then sets up an
 * object with the debugger and the module manager, on which the fps commands attach and remove the
 * overlays as components. From there samples flow from the fps module to the graph, and the ImGui
 * layer shows whether anything is drawn.
 */
#include "debugger/modules/fps_overlays.h"

#include "debugger/debugger.h"
#include "debugger/debugger_types.h"
#include "debugger/module_manager.h"
#include "debugger/modules/fps.h"
#include "debugger/modules/fps_log.h"
#include "debugger_fixture.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;

// Compares all four channels with a small tolerance, because blended colours come out of float
// arithmetic and need not match exactly.
MATCHER_P(IsColor, expected, "") {
    return std::abs(arg.r - expected.r) < 1e-4F && std::abs(arg.g - expected.g) < 1e-4F &&
           std::abs(arg.b - expected.b) < 1e-4F && std::abs(arg.a - expected.a) < 1e-4F;
}

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 0.92156863F, 0.015686275F, 1};

TEST(FrameRateOverlays, TheCounterFollowsTheExactRateAndShowsItRounded) {
    struct Case {
        float fps;
        Color tint;
        const char* label;
    };
    // The tint is chosen before rounding: 9.6 is still red although its label says 10, and 19.99
    // is yellow although it reads 20 like the white one.
    const Case cases[] = {{9.6F, kRed, "10 FPS"}, {19.99F, kYellow, "20 FPS"}, {20, Color::White(), "20 FPS"}};
    const GUIFPS counter;
    for (const Case& each : cases) {
        EXPECT_THAT(counter.TintFor(each.fps), IsColor(each.tint)) << each.fps;
        EXPECT_EQ(GUIFPS::LabelFor(each.fps), each.label);
    }
    // The box sits against the right edge: 1280 - 75 = 1205.
    EXPECT_EQ(GUIFPS::RectFor(1280), (gui::GuiRect{1205, 0, 75, 30}));
}

TEST(FrameRateOverlays, TheGraphScalesItsBarsAndGridToTheLargestSample) {
    GUIFPSGraph graph;
    // Without samples there is no largest value to scale to, so there are no lines.
    EXPECT_TRUE(graph.Grid(20).empty());
    for (const float sample : {15.0F, 30.0F, 60.0F}) {
        graph.AddSample(sample);
    }
    EXPECT_EQ(graph.MaxFrame(), 60);
    // The newest sample comes first, so 15, the first one added, is now at index 2.
    EXPECT_EQ(graph.Samples()[0], 60);
    EXPECT_EQ(graph.Samples()[2], 15);

    std::vector<int> values;
    std::vector<float> heights;
    for (const GUIFPSGraph::GridLine& line : graph.Grid(20)) {
        values.push_back(line.value);
        heights.push_back(line.line.y);
        EXPECT_EQ(line.label, (gui::GuiRect{400, line.line.y - 10, 200, 20}));
    }
    // The largest sample, 60, is split into four steps of 15. Zero lies at y 110 and the largest
    // at 10, as y grows downwards: 15 lies at 110 - 100 * 15 / 60 = 85.
    EXPECT_THAT(values, ElementsAre(0, 15, 30, 45, 60));
    EXPECT_THAT(heights, ElementsAre(110, 85, 60, 35, 10));

    const std::vector<GUIFPSGraph::Bar> bars = graph.Bars();
    ASSERT_EQ(bars.size(), 3U);
    const float width = 400.0F / 60;
    // Bars stand on the grid's zero line at 110. A sample of 30 is half of 60, so its bar is 50
    // high and starts at 110 - 50 = 60.
    EXPECT_EQ(bars[0].rect, (gui::GuiRect{0, 10, width, 100}));
    EXPECT_EQ(bars[1].rect, (gui::GuiRect{width, 60, width, 50}));
    EXPECT_EQ(bars[2].rect, (gui::GuiRect{2 * width, 85, width, 25}));
    EXPECT_THAT(bars[0].tint, IsColor((Color{0, 1, 0, 0.5F})));
    // The bar for 15 is tinted halfway from red to yellow; the alpha of one half is set after the
    // blend.
    EXPECT_THAT(bars[2].tint, IsColor((kRed + (kYellow - kRed) * 0.5F).WithAlpha(0.5F)));
    EXPECT_THAT(GUIFPSGraph::BarTint(9.9F), IsColor(kRed.WithAlpha(0.5F)));

    // The oldest sample falls off the end.
    for (int sample = 0; sample < GUIFPSGraph::kSampleBufferSize; ++sample) {
        graph.AddSample(5);
    }
    // The maximum is taken over the samples still held, so it falls to 5 once the 60 has been
    // pushed out.
    EXPECT_EQ(graph.MaxFrame(), 5);
}

class FrameRateOverlayTest : public DebuggerTest {
protected:
    FrameRateOverlayTest() {
        RegisterDebuggerTypes(Engine::Get<TypeRegistry>());
        DeclareFrameRateModules();
        auto object = std::make_unique<SceneObject>("Debugger");
        auto debugger = std::make_unique<Debugger>();
        debugger->SetStripInRelease(false);
        object->Attach(std::move(debugger));
        object->Attach(std::make_unique<ModuleManager>());
        // The world takes ownership of the object here; from now on the test holds just a
        // reference to it.
        host = Engine::Get<World>().Adopt(std::move(object));
    }

    Ref<SceneObject> host;
};

TEST_F(FrameRateOverlayTest, TheCommandsShowHideAndToggleTheOverlaysOnTheDebugger) {
    // The answers name the overlay with its namespace.
    const std::string counter = "tarnwick::debugger::GUIFPS";
    // Without a word the command toggles, while "show" and "hide" set a state and may be repeated.
    // So the answers run enabled, enabled, disabled, disabled.
    EXPECT_THAT(Output("fps.gui"), ElementsAre(counter + " enabled"));
    EXPECT_TRUE(host->GetComponent<GUIFPS>());
    EXPECT_THAT(Output("fps.gui show"), ElementsAre(counter + " enabled"));
    EXPECT_THAT(Output("fps.gui"), ElementsAre(counter + " disabled"));
    EXPECT_FALSE(host->GetComponent<GUIFPS>());
    EXPECT_THAT(Output("fps.gui hide"), ElementsAre(counter + " disabled"));

    EXPECT_FALSE(Engine::Get<ImGuiLayer>().IsShowing());
    EXPECT_THAT(Output("FPS.GRAPH show"), ElementsAre("tarnwick::debugger::GUIFPSGraph enabled"));
    const Ref<GUIFPSGraph> graph = host->GetComponent<GUIFPSGraph>();
    ASSERT_TRUE(graph);
    // The graph hears the samples of the module and draws them.
    Step(16);
    // The entry is zero until a sample arrives, so a positive value proves that the module reached
    // the graph.
    EXPECT_GT(graph->Samples()[0], 0);
    // Shown by a command, it has no skin of its own and takes the console's resource.
    ASSERT_TRUE(graph->skin());
    EXPECT_EQ(graph->skin()->text, gui::LoadSkin("Skin_Console")->text);
    Step();
    EXPECT_TRUE(Engine::Get<ImGuiLayer>().IsShowing());

    // Hidden and shown again, it starts with no samples.
    CLI::Execute("fps.graph;fps.graph");
    // The first command removed the component and the second attached a new one, so it is looked
    // up again instead of using the earlier reference.
    ASSERT_TRUE(host->GetComponent<GUIFPSGraph>());
    EXPECT_EQ(host->GetComponent<GUIFPSGraph>()->Samples()[0], 0);

    // Without its module it draws nothing.
    CLI::Execute("module.unload fps");
    Step();
    EXPECT_FALSE(Engine::Get<ImGuiLayer>().IsShowing());
}

}  // namespace
}  // namespace tarnwick::debugger
