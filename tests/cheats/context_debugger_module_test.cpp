/*
 * Checks that debugger commands and their panel buttons are registered and removed as pairs, how a
 * numeric argument falls back, and what a few commands and components do to the scene. Commands
 * and buttons sit in static registries, so these tests call static functions and then look the
 * names up in the CLI and the panel. The scene tests execute a command or add a component, run
 * frames where the work needs them, and then search the world for the result.
 */
#include "cheats/context_debugger_module.h"

#include "app/game_types.h"
#include "cheats/debug_context_commands.h"
#include "cheats/kill.h"
#include "cheats/performance_debugger_module.h"
#include "cheats/widget_demos.h"
#include "debugger/command_panel.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "ui_kit/widgets/selection_list.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct Ping : Signal<> {};

class TestModule : public ContextDebuggerModule {};

class ContextDebuggerModuleTest : public EngineTest {};

TEST_F(ContextDebuggerModuleTest, ACommandAndItsButtonComeAndGoTogether) {
    ContextDebuggerModule::RegisterCommandButton("account.resetAccount", "account/reset account", "Resets.",
                                                 [](const std::vector<std::string>&) { return std::string("done"); });
    // The command was registered with a capital A and is found in lower case, so names are stored
    // or compared without regard to case.
    EXPECT_NE(debugger::CLI::Find("account.resetaccount"), nullptr);
    ASSERT_NE(debugger::CommandPanel::GetRoot().Child("account"), nullptr);
    ContextDebuggerModule::UnregisterCommandButton("account.resetAccount", "account/reset account");
    EXPECT_EQ(debugger::CLI::Find("account.resetaccount"), nullptr);
    // The parent node "account" was made by the button's path and goes with its last button, so no
    // empty group stays in the panel.
    EXPECT_EQ(debugger::CommandPanel::GetRoot().Child("account"), nullptr);
    // Without its command, the button of the same path stays.
    debugger::CommandPanel::RegisterButton("account/other", "other");
    ContextDebuggerModule::UnregisterCommandButton("account.gone", "account/other");
    EXPECT_NE(debugger::CommandPanel::GetRoot().Child("account"), nullptr);
}

TEST_F(ContextDebuggerModuleTest, ReadsTheSecondWordAsANumber) {
    struct Case {
        std::vector<std::string> argv;
        int value;
    };
    // Only a whole number in the second word counts. A missing word, "x", "2.5" and an empty word
    // all give the fallback of 10; "2.5" is not cut to 2, while "-7" keeps its sign.
    const Case cases[] = {
        {{"cmd"}, 10},         {{"cmd", "x"}, 10},   {{"cmd", "-7"}, -7},
        {{"cmd", "250"}, 250}, {{"cmd", "2.5"}, 10}, {{"cmd", ""}, 10},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ContextDebuggerModule::GetIntValue(each.argv, 10), each.value) << each.argv.size();
    }
}

TEST_F(ContextDebuggerModuleTest, WithoutAContextASignalCommandDispatchesNothingAndAnswersZero) {
    // The module is never loaded here, so it has no context and the dispatch must cope with a null
    // binder.
    TestModule module;
    EXPECT_EQ(module.InjectionBinder(), nullptr);
    EXPECT_EQ(module.DispatchSignal<Ping>({"ping"}), "0");
}

TEST_F(ContextDebuggerModuleTest, PerfCommandsStayAfterTheModuleUnloads) {
    PerformanceDebuggerModule perf;
    perf.LoadModule();
    perf.UnloadModule();
    // ElementsAre also fixes the order and the number of the commands, so a new perf command has
    // to be added to this list.
    EXPECT_THAT(debugger::CLI::Commands(),
                ElementsAre("perf.callgc", "perf.resourcesunload", "perf.loademptyscene", "perf.killall",
                            "perf.scanlivinglisteners", "perf.scandeadlisteners", "perf.breaksomewhere"));
    EXPECT_EQ(PerformanceDebuggerModule::ScanForDeadListeners({}), "0");
    const std::string report = PerformanceDebuggerModule::CallGC({"perf.callgc"});
    // The delta may be negative, because memory can shrink between the two readings.
    EXPECT_THAT(report, testing::MatchesRegex("GC called successfully\\. Mem before = [0-9]+ bytes - Mem after = "
                                              "[0-9]+ bytes \\(delta: -?[0-9]+ bytes\\)\\."));
}

struct FakeContextView : Component {};

TEST_F(ContextDebuggerModuleTest, ADebugContextViewIsMadeOnce) {
    // Two command objects are executed rather than one twice, so a flag kept in the command itself
    // could not prevent the second view.
    LoadDebuggerContextCommand<FakeContextView> first;
    first.Execute();
    LoadDebuggerContextCommand<FakeContextView> second;
    second.Execute();
    EXPECT_EQ(Engine::Get<World>().FindComponents<FakeContextView>().size(), 1U);
    EXPECT_TRUE(FindObject("FakeContextView"));
}

TEST_F(ContextDebuggerModuleTest, KillTearsDownEverythingAndThenItself) {
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    // An object kept across scenes would outlive a mere change of scene, so it shows that the
    // teardown reaches such objects too.
    kept->KeepAcrossScenes();
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Ref<SceneObject> killer = SceneObject::Create("KILL");
    killer->AddComponent<KILL>();
    // A Ref turns false once its object is destroyed, so the wait ends when the killer itself has
    // gone.
    EXPECT_TRUE(RunUntil([&] { return !killer; }, 2));
    EXPECT_FALSE(kept);
    EXPECT_FALSE(other);
    EXPECT_TRUE(Engine::Get<World>().Roots().empty());
}

TEST_F(ContextDebuggerModuleTest, TheSelectionListDemoFillsTheListOnItsObject) {
    // The templates below name component types as JSON keys, so the types are registered before
    // either template is used.
    RegisterGameTypes();
    const Ref<SceneObject> demo =
        Instantiate(Template::Parse(R"({"name": "Demo", "ToggleGroup": {}, "children": [{"name": "Entries"}]})"));
    const Ref<UISelectionList> list = demo->AddComponent<UISelectionList>();
    // The root and the element template are set before the demo component is added, because the
    // demo fills the list through them during the step.
    list->ListRoot = demo->Find("Entries");
    list->ListElementTemplate = Template::Parse(R"({"name": "Entry", "Toggle": {}, "UISelectionListItem": {}})");
    demo->AddComponent<UISelectionListDemo>();
    Step();
    std::vector<std::string> names;
    for (const Ref<SceneObject>& entry : demo->Find("Entries")->Children()) {
        names.push_back(std::dynamic_pointer_cast<DataDemo>(entry->GetComponent<UISelectionListItem>()->Data)->Name);
    }
    EXPECT_THAT(names, ElementsAre("test1", "test2", "test3", "test4"));
}

}  // namespace
}  // namespace tarnwick
