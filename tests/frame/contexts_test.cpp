/*
 * Follows a scene's context from its JSON bindings through mediation and launch to teardown.
 * RoomContextView owns a RoomContext that loads the "Room" bindings; panels below it get
 * mediators, and the start signal runs commands. Views, mediators and commands all report by Tell
 * into one Story, so TakeStory shows the order of everything that happened since the last call.
 * Bindings marked as cross-context live in a shared injector, the others in the room's own.
 */
#include "di/bindable_types.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/contexts/tarnwick_command_binder.h"
#include "frame/file_utils.h"
#include "frame/logging/game_logger.h"
#include "frame/views/mediated_view.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

// Kept by the engine and not by the fixture, so that objects created by the injector or the
// binders can write to it without a reference to the test.
struct Story {
    std::string text;
};

void Tell(const std::string& word) {
    Engine::Get<Story>().text += word + ' ';
}

std::string TakeStory() {
    return std::exchange(Engine::Get<Story>().text, {});
}

// Bindings are keyed by type, so each signal needs a type of its own. This one is bound across
// contexts and LocalSignal only inside the room.
struct SharedSignal : Signal<> {};
struct LocalSignal : Signal<> {};

struct PanelView : MediatedView {
    void RefreshView() override { Tell("refresh"); }
};
struct PanelMediator : Mediator {
    void OnRegister() override {
        Tell("+" + view->Node().name);
        // Subscribed with the mediator as owner and not removed in OnRemove: the first test
        // dispatches after the room is gone and expects no "heard".
        shared->Add(this, [] { Tell("heard"); });
    }
    void OnRemove() override { Tell("-" + view->Node().name); }

    InjectView<BaseView> view{this};
    Inject<SharedSignal> shared{this};
};
struct AnnounceCommand : Command {
    void Execute() override { Tell("announced"); }
};
// Stays active until the shared signal is dispatched, which gives the cancelling test something to
// cancel. It is bound from C++ only, so it is not among the types that JSON can name.
struct HoldCommand : Command {
    void Execute() override { ReleaseOn(*shared); }
    Inject<SharedSignal> shared{this};
};

struct RoomContext : BaseContext {
    using BaseContext::BaseContext;
    void MapBindings() override {
        // The base bindings come first, and those from the JSON text are added on top.
        BaseContext::MapBindings();
        LoadJsonBindings("Room");
    }
};
struct RoomContextView : ContextViewOf<RoomContext> {};

class ContextsTest : public EngineTest {
protected:
    ContextsTest() {
        // Opens the gate in advance; otherwise a room would wait for the common scene and have no
        // context yet.
        Engine::Get<CommonStartup>().SetCommonStartupIsCompleted(true);
        Engine::Get<BindableTypes>()
            .Add<StartSignal, SharedSignal, LocalSignal, PanelView, PanelMediator, AnnounceCommand>();
        // The model and the logger go into the shared injector before any room exists, as a room
        // reads its bindings while it starts.
        Injector::CrossContext().Bind<IGameBindingsModel>().ToValue(texts);
        Injector::CrossContext().Bind<AbstractLogger>().ToSingleton<NullLogger>();

        texts->AddBindings("Room", FileUtils::InjectionBindingsKey,
                           R"([{"Bind": "SharedSignal", "Options": ["ToSingleton", "CrossContext"]},
                                                                        {"Bind": "LocalSignal", "Options": ["ToSingleton"]}])");
        texts->AddBindings("Room", FileUtils::MediationBindingsKey,
                           R"([{"BindView": "PanelView", "ToMediator": "PanelMediator"}])");
        texts->AddBindings("Room", FileUtils::CommandBindingsKey,
                           R"([{"Bind": "StartSignal", "To": "AnnounceCommand"}])");
    }

    // Returns the object and not the view, so that calls can be nested to put one panel inside
    // another.
    static Ref<SceneObject> AddPanel(const std::string& name, const Ref<SceneObject>& parent) {
        return SceneObject::Create(name, parent)->AddComponent<PanelView>()->Object();
    }

    /// A scene with a panel inside a panel, which wakes as a whole.
    static Ref<SceneObject> OpenRoom() {
        const auto room = SceneObject::Create("Room");
        // Keeps everything asleep until the panels are in place, so that their mediators are there
        // before the context launches.
        room->SetActive(false);
        room->AddComponent<RoomContextView>();
        AddPanel("Inner", AddPanel("Outer", room));
        room->SetActive(true);
        return room;
    }

    std::shared_ptr<GameBindingsModel> texts = std::make_shared<GameBindingsModel>();
};

TEST_F(ContextsTest, SceneIsMediatedBeforeItLaunchesAndTakesItsSharedBindingsWithIt) {
    const auto room = OpenRoom();
    // Mediators register from the inside out and before the start command runs; on teardown the
    // outer panel goes first. The command bindings are gone from the model once they have been
    // loaded.
    EXPECT_EQ(TakeStory(), "+Inner +Outer announced ");
    EXPECT_THAT(texts->GetBindings("Room", FileUtils::CommandBindingsKey), testing::IsEmpty());
    EXPECT_FALSE(Injector::CrossContext().IsBound<LocalSignal>());

    // Taken while the room still exists, since its binding disappears with it. Holding the signal
    // allows a dispatch afterwards, which must reach no mediator.
    const auto shared = Injector::CrossContext().Get<SharedSignal>();
    room->DestroyImmediately();
    shared->Dispatch();
    EXPECT_EQ(TakeStory(), "-Outer -Inner ");
    EXPECT_FALSE(Injector::CrossContext().IsBound<SharedSignal>());
}

TEST_F(ContextsTest, ApplicationBindingsAreMadeByTheFirstContextOnly) {
    Engine::Get<ApplicationBindings>() = {[](Injector&) { Tell("once"); }, [](MediationBinder&) { Tell("each"); }};
    // Without the room's own texts there are no panel mediators and no start command, so only the
    // two application functions speak. The first runs for one of the two rooms, the second for
    // both.
    texts->RemoveBindingsContext("Room");
    OpenRoom();
    OpenRoom();
    EXPECT_EQ(TakeStory(), "once each each ");
}

TEST_F(ContextsTest, SceneWaitsAtTheGateAndAsksForTheCommonSceneOnce) {
    auto& startup = Engine::Get<CommonStartup>();
    startup.SetCommonStartupIsCompleted(false);
    const auto view = SceneObject::Create("Room")->AddComponent<RoomContextView>();
    // Until the common startup is completed the view has no context. Both calls to DoCommonStartup
    // return the same result, so a second request does not start another load.
    EXPECT_FALSE(view->GetContext());
    EXPECT_EQ(startup.DoCommonStartup(), startup.DoCommonStartup());

    startup.SetCommonStartupIsCompleted(true);
    // Reporting completion twice must launch the waiting room only once, hence a single
    // "announced".
    startup.SetCommonStartupIsCompleted(true);
    EXPECT_EQ(TakeStory(), "announced ");
}

TEST_F(ContextsTest, ViewLeavesTheContextItRegisteredWithWhereverItIs) {
    const auto room = OpenRoom();
    const auto orphan = AddPanel("Orphan", {});
    const auto stray = AddPanel("Stray", SceneObject::Create("Elsewhere"));
    TakeStory();
    // After a frame the view under "Elsewhere" has joined the open room although it is not below
    // it, while the one without a parent is still unregistered.
    Step();
    EXPECT_EQ(TakeStory(), "+Stray ");

    orphan->SetParent(room);
    // Moving out of the room does not unregister the view. Only its destruction does, and then the
    // mediator is removed although the object itself lives on.
    orphan->SetParent({});
    orphan->GetComponent<PanelView>()->DestroyImmediately();
    stray->DestroyImmediately();
    EXPECT_EQ(TakeStory(), "+Orphan -Orphan -Stray ");
    EXPECT_FALSE(orphan->GetComponent<Mediator>());
}

TEST_F(ContextsTest, ViewWithoutAnyContextIsAnErrorUnlessItNeedsNone) {
    const auto parent = SceneObject::Create("Parent");
    // Set before the frame in which missing contexts are reported, so that only "Needy" is named,
    // by its path.
    AddPanel("Content", parent)->GetComponent<PanelView>()->requiresContext = false;
    AddPanel("Needy", parent);
    Step();
    ExpectProblem("View: Parent/Needy");
}

TEST_F(ContextsTest, ViewAnnouncesNewDataAndRefreshesOnlyOnceInitialised) {
    const auto view = SceneObject::Create("Panel")->AddComponent<PanelView>();
    view->DataWillChangeSignal.Add([](const AnyPtr& old) { Tell(old ? old.Get<std::string>() : "nothing"); });
    view->DataChangedSignal.Add([](const AnyPtr& data) { Tell(data.Get<std::string>()); });
    const auto second = std::make_shared<std::string>("B");
    view->SetData(std::make_shared<std::string>("A"));
    view->Init();
    view->SetData(second);
    view->SetData(second);
    // The first SetData announces "nothing" and "A" without a refresh, and Init adds none. The
    // second announces "A" and "B" and refreshes; the third passes the same pointer, so it only
    // refreshes.
    EXPECT_EQ(TakeStory(), "nothing A A B refresh refresh ");
}

TEST_F(ContextsTest, CancellingStopsEveryOtherFlowOfTheContext) {
    const auto context = OpenRoom()->GetComponent<ContextView>()->GetContext();
    // Leaves one sequence stuck at its first command, with an announcement still to come.
    context->Commands().Bind<StartSignal>().InSequence().To<HoldCommand, AnnounceCommand>();
    context->Launch();
    // Replaces the sequence for the next launch while the one already started keeps waiting, so
    // three HoldCommands are now active: one in a sequence and two on their own.
    context->Commands().Bind<StartSignal>().To<HoldCommand, HoldCommand>();
    context->Launch();
    TakeStory();

    // The sequence that cancels goes on to its own announcement. The dispatch after it reaches
    // both panel mediators, but must not wake the cancelled sequence, which would announce a
    // second time.
    context->Commands().Bind<LocalSignal>().InSequence().To<CancelCommandActiveCommand, AnnounceCommand>();
    context->Injections().Get<LocalSignal>()->Dispatch();
    context->Injections().Get<SharedSignal>()->Dispatch();
    EXPECT_EQ(TakeStory(), "announced heard heard ");
    EXPECT_THAT(log.Lines(), testing::Contains("Cancel Active Command HoldCommand").Times(2));
    EXPECT_THAT(log.Lines(), testing::Contains("Cancel Active Sequence HoldCommand").Times(1));
}

}  // namespace
}  // namespace tarnwick
