/*
 * Drives scene objects through frames and checks which component hooks run, and in what order. The
 * component types append words to one Trace held by the engine, Step advances the frames, and
 * TakeTrace hands back the words noted since its last call, so an expected string shows missing
 * calls as well as their order. Actor adds routines that wait, throw, stop themselves or destroy
 * their own object. The last two tests look at scene replacement and placement without the trace.
 */
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

struct Trace {
    std::string text;
};

// A space follows each word, the last one included, which is why the expected strings end in a
// space.
void Note(const std::string& word) {
    Engine::Get<Trace>().text += word + ' ';
}

std::string TakeTrace() {
    return std::exchange(Engine::Get<Trace>().text, {});
}

struct Probe : Component {
    void OnCreated() override { Note(Node().name + ":created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnParentChanged() override { Note("moved"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

/// Has only the late update, and the drawing's end through its base.
struct LateProbe : Component {
    void OnLateUpdate() override { Note("late"); }
};

struct DrawnProbe : LateProbe {
    void OnPostRender() override { Note("drawn"); }
};

/// Tells which object's update ran.
struct NamedProbe : Component {
    void OnUpdate() override { Note(Node().name); }
};

/// Brings in a late probe with its first update and destroys it with its second.
struct Spawner : Component {
    Ref<LateProbe> spawned;
    int updates = 0;
    void OnUpdate() override {
        Note("spawner");
        if (++updates == 1) {
            spawned = Node().AddComponent<LateProbe>();
        } else if (updates == 2) {
            spawned->DestroyImmediately();
        }
    }
};

struct Clearer : Component {
    void OnUpdate() override {
        Note("clear");
        Engine::Get<World>().Clear();
    }
};

struct Actor : Component {
    Routine Count() {
        Note("first");
        co_await EndOfFrame();
        Note("end");
        co_await Seconds(1);
        Note("later");
    }
    // The wait makes the throw happen on resumption in a later frame, not inside StartRoutine.
    Routine Explode() {
        co_await NextFrame();
        throw std::runtime_error("bang");
    }
    Routine Shield() {
        try {
            co_await Explode();
        } catch (const std::runtime_error&) {
            Note("caught");
        }
        // This second failure has no handler, so it ends the routine and becomes the problem that
        // the test expects.
        co_await Explode();
        Note("unreachable");
    }
    Routine DestroyOwnObject() {
        co_await NextFrame();
        Object()->DestroyImmediately();
        // The body runs on to its next wait after the destruction, and the name must stay readable
        // until then.
        Note(Node().name);
        co_await NextFrame();
        Note("unreachable");
    }
    Routine StopItself() {
        co_await NextFrame();
        // Needs handle to be set, which the first wait allows: StartRoutine has returned by the
        // time this runs.
        handle.Stop();
        co_await NextFrame();
        Note("unreachable");
    }

    RoutineHandle handle;
};

using SceneObjectTest = EngineTest;

TEST_F(SceneObjectTest, HooksRunInOrderAndCreationWaitsForActivation) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const auto probe = SceneObject::Create("Child", parent)->AddComponent<Probe>();
    Step();
    // A parent change reaches a component that is not yet created, which is why "moved" stands
    // alone here.
    parent->SetParent(SceneObject::Create("Top"));
    EXPECT_EQ(TakeTrace(), "moved ");

    parent->SetActive(true);
    Step();
    // Destroy is put off: probe is still valid right after it and gets one more update in the next
    // frame before "disabled destroyed".
    parent->Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(TakeTrace(), "Child:created enabled start update update disabled destroyed ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Enabled(), MissingObjectError);
}

TEST_F(SceneObjectTest, EachFrameHookKeepsReachingTheComponentsWhoseClassesHaveIt) {
    const auto object = SceneObject::Create("Hooked");
    object->AddComponent<DrawnProbe>();
    object->AddComponent<LateProbe>();
    Step();
    object->AddComponent<Probe>();
    Step(2);
    EXPECT_EQ(TakeTrace(),
              "late late drawn Hooked:created enabled start update late late drawn update late late drawn ");
    object->SetActive(false);
    Step();
    object->SetActive(true);
    Step();
    // The inactive frame noted no frame hook, and switching back on repeats neither "created" nor
    // "start".
    EXPECT_EQ(TakeTrace(), "disabled enabled update late late drawn ");
}

TEST_F(SceneObjectTest, OnceAnEarlierComponentIsGoneSwitchingOneOffStopsItsOwnHooksAlone) {
    const auto gone = SceneObject::Create("Gone")->AddComponent<NamedProbe>();
    const auto second = SceneObject::Create("Second")->AddComponent<NamedProbe>();
    SceneObject::Create("Third")->AddComponent<NamedProbe>();
    Step();
    gone->DestroyImmediately();
    Step();
    second->SetEnabled(false);
    Step();
    second->SetEnabled(true);
    Step();
    // By frame: Gone Second Third, then Second Third, then Third alone, then Second Third, with
    // Second back in its old place.
    EXPECT_EQ(TakeTrace(), "Gone Second Third Second Third Third Second Third ");
}

TEST_F(SceneObjectTest, AComponentMadeOrDestroyedInAHookJoinsOrLeavesTheHooksThatFollow) {
    SceneObject::Create("Spawning")->AddComponent<Spawner>();
    Step(3);
    // Frame one adds the late probe in time for that frame's late update; frame two destroys it
    // before the late update, so "late" appears once.
    EXPECT_EQ(TakeTrace(), "spawner late spawner spawner ");
}

TEST_F(SceneObjectTest, AHookMayClearTheWorldThatRunsIt) {
    const auto object = SceneObject::Create("Cleared");
    object->AddComponent<Clearer>();
    object->AddComponent<Probe>();
    Step(2);
    EXPECT_FALSE(object);
    // Start comes ahead of the updates, and Clearer was added before Probe, so no "update" is
    // noted.
    EXPECT_EQ(TakeTrace(), "Cleared:created enabled start clear disabled destroyed ");
}

TEST_F(SceneObjectTest, ObjectMayBeDestroyedInsideItsOwnListenerOrRoutine) {
    Event<> event;
    const auto listening = SceneObject::Create("Listening")->AddComponent<Actor>();
    // A raw pointer works here where a Ref would throw, because the name is read after the
    // component is destroyed.
    event.Add(listening.Get(), [actor = listening.Get()] {
        actor->Object()->DestroyImmediately();
        Note(actor->Node().name);
    });
    event.Dispatch();
    event.Dispatch();

    const auto running = SceneObject::Create("Running")->AddComponent<Actor>();
    running->StartRoutine(running->DestroyOwnObject());
    Step(3);
    EXPECT_EQ(TakeTrace(), "Listening Running ");
}

TEST_F(SceneObjectTest, RoutinesWaitNestAndStop) {
    const auto actor = SceneObject::Create("Actor")->AddComponent<Actor>();
    const RoutineHandle counting = actor->StartRoutine(actor->Count());
    EXPECT_EQ(TakeTrace(), "first ");
    // At 30 frames a second, "end" falls in frame 1 and the one-second wait runs out in frame 31,
    // one Step after these thirty.
    Step(30);
    EXPECT_EQ(TakeTrace(), "end ");
    Step();
    EXPECT_EQ(TakeTrace(), "later ");
    EXPECT_FALSE(counting.IsRunning());

    actor->StartRoutine(actor->Shield());
    actor->handle = actor->StartRoutine(actor->StopItself());
    Step(3);
    EXPECT_EQ(TakeTrace(), "caught ");
    ExpectProblem("bang");

    actor->StartRoutine(actor->Count());
    // Switching off ends the routine for good; otherwise "end" would follow in the next Step.
    actor->SetActive(false);
    actor->SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "first ");
}

TEST_F(SceneObjectTest, OnlyKeptHierarchiesSurviveAReplacingScene) {
    const auto kept = SceneObject::Create("Kept");
    const auto adopted = SceneObject::Create("Adopted");
    const auto lost = SceneObject::Create("Lost");
    kept->KeepAcrossScenes();
    adopted->SetParent(kept);
    Engine::Get<World>().ReplaceScenes("Next", {});
    EXPECT_EQ(FindObject("Kept/Adopted"), adopted);
    EXPECT_FALSE(lost);
    // Adopted is already below kept, so this would close a loop.
    EXPECT_THROW(kept->SetParent(adopted), std::invalid_argument);
}

TEST_F(SceneObjectTest, ReparentingKeepsEitherTheWorldOrTheLocalPlacement) {
    const auto parent = SceneObject::Create("Parent");
    parent->transform = Placement{.anchoredPosition = {100, 0}, .sizeDelta = {400, 200}, .scale = {2, 2}};
    const auto child = SceneObject::Create("Child", parent);
    child->transform.Stretch();
    // A 400 by 200 parent at scale 2 covers 800 by 400 around (100, 0): x from -300 to 500, y from
    // -200 to 200.
    const Rect bounds{{-300, -200}, {500, 200}};
    EXPECT_EQ(child->transform.WorldBounds(), bounds);

    child->SetParent(SceneObject::Create("Other"));
    EXPECT_EQ(child->transform.WorldBounds(), bounds);
    child->transform.Stretch();
    child->SetParent(parent, Keep::LocalPlacement);
    // The stretch is kept as it was set locally, so the child takes the new parent's size, before
    // the scale of 2.
    EXPECT_EQ(child->transform.Size(), (Vec2{400, 200}));
}

}  // namespace
}  // namespace tarnwick
