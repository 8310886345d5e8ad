/*
 * Checks which instance an injector hands out, who fills in that instance's own needs, and how
 * long it lives. Plain bindings stay within their injector, while cross-context ones reach others
 * and may outlive it. The first tests use bare injectors; the ones on shared instances also open
 * scenes, whose contexts bind what a test passes to `OpenScene`.
 */
#include "di/injector.h"

#include "di/context.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

struct IReader {
    virtual ~IReader() = default;
    int read = 1;
};
struct IWriter {
    virtual ~IWriter() = default;
    int written = 2;
};
// The two bases hold different values, so a test can tell whether a pointer to a `Disk` was
// converted to the right one.
struct Disk : IReader, IWriter {};

struct Egg;
struct Hen : Injectable {
    Inject<Egg> egg{this};
};
struct Egg : Injectable {
    // Counts through an injected number, so a test that uses `Egg` has to bind an `int`.
    void Deconstruct() override { ++*deconstructions; }

    Inject<Hen> hen{this};
    Inject<int> deconstructions{this};
};

struct Consumer : Injectable {
    Inject<std::string> text{this};
    OptionalInject<Disk> disk{this};
};
// Has the same needs as its base but is a type of its own, which a supplied binding can single
// out.
struct QuietConsumer : Consumer {};

/// A shared service that is set up by the context that binds it.
struct Archive : Injectable {
    // Asks the injector at the time of the call, unlike the `shelf` field, and so shows whether
    // the archive still has one that works.
    std::string Shelf() const { return *GetInjector()->Get<std::string>(); }

    Inject<std::string> shelf{this};
    OptionalInject<int> sceneOnly{this};
};

struct WiredContext : Context {
    WiredContext(Ref<ContextView> view, std::function<void(Injector&)> wiring)
        : Context(std::move(view)), wiring(std::move(wiring)) {}
    void MapBindings() override { wiring(Injections()); }

    std::function<void(Injector&)> wiring;
};
struct WiredContextView : ContextView {
    // The context starts here and not on creation, because the wiring arrives only after the
    // component has been added.
    void Wire(std::function<void(Injector&)> wiring) {
        StartContext(std::make_shared<WiredContext>(Ref<ContextView>(this), std::move(wiring)));
    }
};

Ref<WiredContextView> OpenScene(const std::string& name, std::function<void(Injector&)> wiring) {
    Ref<WiredContextView> view = SceneObject::Create(name)->AddComponent<WiredContextView>();
    view->Wire(std::move(wiring));
    return view;
}

class InjectorTest : public EngineTest {
protected:
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    std::shared_ptr<Injector> other = std::make_shared<Injector>();
};

TEST_F(InjectorTest, KeepsOneInstanceForEachBindingWhateverItsKeys) {
    injector->Bind<IReader, IWriter>().ToSingleton<Disk>();
    injector->Bind<IReader>("Second").ToSingleton<Disk>();
    injector->Bind<Disk>().ToFactory();

    EXPECT_EQ(injector->Get<IWriter>()->written, 2);
    // The cast goes across from one base to the other within the same object, so equality means
    // that both keys share one `Disk`.
    EXPECT_EQ(dynamic_cast<IWriter*>(injector->Get<IReader>().get()), injector->Get<IWriter>().get());
    EXPECT_NE(injector->Get<IReader>(), injector->Get<IReader>("Second"));
    // Both results live until the comparison is done, so the second object cannot land at the
    // address of the first.
    EXPECT_NE(injector->Get<Disk>(), injector->Get<Disk>());
}

TEST_F(InjectorTest, OnlyCrossContextBindingsReachOtherInjectorsAndOutliveTheirOwn) {
    injector->Bind<Disk>().ToSingleton();
    injector->Bind<std::string>().ToValue(std::string("shared")).CrossContext();
    // A weak binding gives way to the cross-context one, so the consumer gets "shared".
    other->Bind<std::string>().ToValue(std::string("weak")).Weak();
    injector.reset();

    const auto consumer = other->Create<Consumer>();
    EXPECT_EQ(*consumer->text, "shared");
    EXPECT_FALSE(consumer->disk);
    EXPECT_THROW((void)consumer->disk->read, MissingObjectError);

    // This must take away the shared value too, although another injector bound it; otherwise the
    // next `Create` would succeed.
    other->Unbind<std::string>();
    EXPECT_THAT([&] { other->Create<Consumer>(); },
                testing::ThrowsMessage<InjectionError>(testing::HasSubstr("Consumer needs")));
}

TEST_F(InjectorTest, SuppliedBindingReplacesTheGeneralOneForItsConsumersOnly) {
    injector->Bind<std::string>().ToValue(std::string("general"));
    // The consumer asks without a name and still gets this value, although it is bound under
    // "Quiet" and in another injector.
    other->Bind<std::string>("Quiet").ToValue(std::string("quiet")).SupplyTo<QuietConsumer>().CrossContext();
    EXPECT_EQ(*injector->Create<Consumer>()->text, "general");
    EXPECT_EQ(*injector->Create<QuietConsumer>()->text, "quiet");
}

// The scene asks for the archive first, yet its text comes from "common" and its number stays
// empty, since only the asking scene binds an `int`.
TEST_F(InjectorTest, SharedInstanceIsInjectedByTheContextThatBoundItWhicheverAsksFirst) {
    const std::vector<std::pair<std::string, std::function<void(Injector&)>>> shares{
        {"singleton", [](Injector& common) { common.Bind<Archive>().ToSingleton().CrossContext(); }},
        {"value", [](Injector& common) { common.Bind<Archive>().ToValue(std::make_shared<Archive>()).CrossContext(); }},
    };
    for (const auto& [how, share] : shares) {
        const auto common = OpenScene("Common", [&](Injector& injections) {
            injections.Bind<std::string>().ToValue(std::string("common"));
            share(injections);
        });
        const auto scene = OpenScene("Scene", [](Injector& injections) {
            injections.Bind<std::string>().ToValue(std::string("scene"));
            injections.Bind<int>().ToValue(7);
        });
        const std::weak_ptr<Injector> sceneInjections = scene->GetContext()->Injections().weak_from_this();
        const auto archive = scene->GetContext()->Injections().Get<Archive>();
        EXPECT_EQ(*archive->shelf, "common") << how;
        EXPECT_FALSE(archive->sceneOnly) << how;

        scene->Object()->Destroy();
        Step();
        // The archive must not keep the injector of the scene that asked for it alive.
        ASSERT_TRUE(sceneInjections.expired()) << how;
        EXPECT_EQ(*archive->shelf, "common") << how;
        EXPECT_EQ(archive->Shelf(), "common") << how;
        EXPECT_EQ(common->GetContext()->Injections().Get<Archive>(), archive) << how;
        common->Object()->Destroy();
        Step();
    }
}

// The singleton is first made after its injector has gone. It may take neither "gone" from there
// nor "asker" and 7 from whoever asks, only what is bound across contexts.
TEST_F(InjectorTest, SharedInstanceWhoseInjectorIsGoneSeesOnlyCrossContextBindings) {
    injector->Bind<Archive>().ToSingleton().CrossContext();
    injector->Bind<std::string>().ToValue(std::string("gone"));
    injector.reset();
    Injector::CrossContext().Bind<std::string>().ToValue(std::string("shared"));
    other->Bind<std::string>().ToValue(std::string("asker"));
    other->Bind<int>().ToValue(7);

    const auto archive = other->Get<Archive>();
    EXPECT_EQ(*archive->shelf, "shared");
    EXPECT_FALSE(archive->sceneOnly);
}

TEST_F(InjectorTest, SingletonsMayInjectEachOtherAndStillGoWithTheInjector) {
    const auto deconstructions = std::make_shared<int>();
    injector->Bind<int>().ToValue(deconstructions);
    injector->BindSingletons<Hen, Egg>();
    // Held weakly, so that the test itself does not keep the hen alive.
    const std::weak_ptr<Hen> hen = injector->Get<Hen>();
    EXPECT_EQ(hen.lock()->egg->hen.Get(), hen.lock().get());

    // Unbinding deconstructs the egg at once. The injector's end must not count it a second time,
    // and the hen must go although the two were injected into each other.
    injector->Unbind<Egg>();
    EXPECT_EQ(*deconstructions, 1);
    injector.reset();
    EXPECT_TRUE(hen.expired());
    EXPECT_EQ(*deconstructions, 1);
}

}  // namespace
}  // namespace tarnwick
