/*
 * Drives the module manager with four small modules that write their lifecycle calls as strings
 * into one journal, so a test can compare the exact order of loads, unloads, level changes and
 * pauses. The fixture points the journal at its own list and declares the four classes before a
 * debugger exists, because waking the manager is what loads the marked ones. Tests then act
 * through command lines, direct manager calls or engine events, and clear the list before the part
 * they check.
 */
#include "debugger/module_manager.h"

#include "debugger/cli_declarations.h"
#include "debugger/command_panel.h"
#include "debugger/debugger.h"
#include "debugger/debugger_types.h"
#include "debugger_fixture.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Points at the current fixture's list, and is null outside a fixture's lifetime. It is global
// because modules are declared by type alone and get no reference to the fixture.
std::vector<std::string>* journal = nullptr;

void Note(std::string entry) {
    if (journal) {
        journal->push_back(std::move(entry));
    }
}

// The number makes each probe a type of its own, which lookups such as GetModule<Probe<1>>() rely
// on. Update counts instead of noting, so that stepped frames leave the journal unchanged.
template <int N>
class Probe : public Module {
public:
    void OnLoad() override { Note(fmt::format("load {}", N)); }
    void OnUnload() override { Note(fmt::format("unload {}", N)); }
    void Update() override { ++updates; }
    void OnLoadedLevel() override { Note(fmt::format("level {}", N)); }
    void OnApplicationPause(bool paused) override { Note(fmt::format("pause {} {}", N, paused)); }

    int updates = 0;
    // Filled only for Probe<3>, by the injection in the fixture. Being weak, it does not keep the
    // first probe alive.
    std::weak_ptr<Probe<1>> first;
};

class ModuleManagerTest : public DebuggerTest {
protected:
    ModuleManagerTest() {
        journal = &events;
        RegisterDebuggerTypes(Engine::Get<TypeRegistry>());
        ModuleClasses::Declare<Probe<1>>("Probe1").autoLoad = true;
        // Not marked for automatic loading, so it comes up only because Probe3 needs it. The name
        // set here takes the place of the lower-case one that the others are listed under.
        ModuleClasses::Declare<Probe<2>>("Probe2").name = "second probe";
        ModuleClass& third = ModuleClasses::Declare<Probe<3>>("Probe3");
        third.autoLoad = true;
        // Dependencies are given by module name, not by type or by the declared "Probe2".
        third.dependencies = {"second probe"};
        ModuleClasses::Inject<Probe<3>, Probe<1>>(third, &Probe<3>::first);
        ModuleClasses::Declare<Probe<4>>("Probe4").dependencies = {"probe1"};
    }
    // Runs before the event list and the base fixture are destroyed, so an unload during their
    // teardown finds a null journal and is dropped.
    ~ModuleManagerTest() override { journal = nullptr; }

    // Returns an empty reference if the new object does not survive being adopted, which is how a
    // second debugger shows itself.
    Ref<SceneObject> WakeDebugger() {
        auto object = std::make_unique<SceneObject>("Debugger");
        auto debugger = std::make_unique<Debugger>();
        // A debugger left at its default setting does not survive adoption here, as the last test
        // shows.
        debugger->SetStripInRelease(false);
        object->Attach(std::move(debugger));
        object->Attach(std::make_unique<ModuleManager>());
        return Engine::Get<World>().Adopt(std::move(object));
    }

    std::vector<std::string> events;
};

TEST_F(ModuleManagerTest, WakingLoadsTheMarkedModulesWithTheirDependenciesFirst) {
    WakeDebugger();
    // Probe1 is marked, Probe3 is marked and pulls its dependency in ahead of itself, and Probe4
    // is neither marked nor needed.
    EXPECT_THAT(events, ElementsAre("load 1", "load 2", "load 3"));
    EXPECT_THAT(ModuleManager::Modules().Keys(), ElementsAre("probe1", "second probe", "probe3", "probe4"));
    EXPECT_EQ(ModuleManager::GetModule<Probe<3>>()->first.lock(), ModuleManager::GetModule<Probe<1>>());
    EXPECT_EQ(*CommandPanel::GetRoot().Child("module")->Child("load")->commands.Find("second probe"),
              "module.load second probe");
    EXPECT_THAT(Output("module.list"), ElementsAre("  [LOADED]     probe1", "  [LOADED]     second probe",
                                                   "  [LOADED]     probe3", "  [UNLOADED]   probe4"));
}

TEST_F(ModuleManagerTest, LoadingAndUnloadingReportWrongStatesAndCascadeToDependents) {
    WakeDebugger();
    events.clear();
    // Loading ignores letter case, so PROBE4 loads. Its dependency probe1 is already up, which
    // gives the first message but does not stop the load.
    CLI::Execute("module.load PROBE4;module.load probe4;module.load nothing;module.load");
    EXPECT_THAT(events, ElementsAre("load 4"));
    EXPECT_THAT(messages, testing::Contains("info|Failed to load module. Module 'probe1' is already loaded"));
    EXPECT_THAT(messages, testing::Contains("info|Failed to load module. Module 'probe4' is already loaded"));
    EXPECT_THAT(messages, testing::Contains("info|Failed to load module. Unknown module 'nothing'"));
    events.clear();
    // The unload name is exact, and so is the dependency match: "probe1" matches probe4's, "second probe" probe3's.
    ModuleManager::UnloadModule("PROBE1");
    ModuleManager::UnloadModule("probe1");
    ModuleManager::UnloadModule("second probe");
    // Dependents go first: probe4 before probe1, then probe3 before the second probe.
    EXPECT_THAT(events, ElementsAre("unload 4", "unload 1", "unload 3", "unload 2"));
    EXPECT_THAT(messages, testing::Contains("info|Failed to unload module. Unknown module 'PROBE1'"));
    events.clear();
    ModuleManager::UnloadModule("second probe");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(messages, testing::Contains("info|Failed to unload module. Module 'second probe' is already unloaded"));
}

TEST_F(ModuleManagerTest, LoadedModulesHearFramesScenesAndPausesUntilTheManagerGoes) {
    const Ref<SceneObject> debugger = WakeDebugger();
    // The dependency stays loaded when its dependent goes, so the second probe still hears the
    // events below.
    CLI::Execute("module.unload probe3");
    events.clear();
    Step(3);
    EXPECT_GE(ModuleManager::GetModule<Probe<1>>()->updates, 3);
    // An unloaded module can still be looked up; it just gets no updates.
    EXPECT_EQ(ModuleManager::GetModule<Probe<3>>()->updates, 0);
    LoadScene(kBlankScene);
    Step();
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_THAT(events,
                ElementsAre("level 1", "level 2", "pause 1 true", "pause 2 true", "pause 1 false", "pause 2 false"));
    events.clear();
    debugger->DestroyImmediately();
    EXPECT_THAT(events, ElementsAre("unload 1", "unload 2"));
    // Once the manager is gone the lookup gives null, unlike for a module that is merely unloaded.
    EXPECT_EQ(ModuleManager::GetModule<Probe<1>>(), nullptr);
}

TEST_F(ModuleManagerTest, OnlyTheFirstUnstrippedDebuggerLives) {
    auto stripped = std::make_unique<SceneObject>("Stripped");
    stripped->Attach(std::make_unique<Debugger>());
    const Ref<SceneObject> strippedObject = Engine::Get<World>().Adopt(std::move(stripped));
    EXPECT_FALSE(strippedObject);
    EXPECT_EQ(Debugger::Instance(), nullptr);
    EXPECT_EQ(CLI::Find("help"), nullptr);

    const Ref<SceneObject> first = WakeDebugger();
    EXPECT_NE(CLI::Find("help"), nullptr);
    // The second object is dropped on adoption, and the first stays the instance even through a
    // scene change.
    const Ref<SceneObject> second = WakeDebugger();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Debugger::Instance(), first->GetComponent<Debugger>().Get());
    LoadScene(kBlankScene);
    Step();
    EXPECT_TRUE(first);
}

}  // namespace
}  // namespace tarnwick::debugger
