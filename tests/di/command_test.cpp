/*
 * Checks how commands bound to a signal run: in sequence or in parallel, once or repeatedly,
 * nested, failing, cancelled, or bound from texts. Most of the commands append to one `Journal`,
 * shared through the cross-context injector, so its text records both which of them ran and in
 * what order. Dispatching `GoSignal` starts them, and the journal's `gate` holds each `Await` back
 * until a test settles it.
 */
#include "di/binding_texts.h"
#include "di/context.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

struct Journal {
    std::string text;
    Promise<> gate;
};
struct GoSignal : Signal<std::string> {};
struct InnerSignal : Signal<std::string> {};

struct JournalCommand : Command {
    Inject<Journal> journal{this};
};
struct Note : JournalCommand {
    void Execute() override { journal->text += *word; }
    Inject<std::string> word{this};
};
struct Await : JournalCommand {
    void Execute() override {
        // Writes "+" when the gate resolves and fails the command when it is rejected. If the gate
        // is already resolved, the command finishes within the dispatch.
        ReleaseOrFailWith(journal->gate, [this] { journal->text += "+"; });
    }
};
struct Nest : Command {
    void Execute() override { inner->Dispatch("inner"); }
    Inject<InnerSignal> inner{this};
};
// The late `Release` must not set a sequence going again that `Fail` has already stopped.
struct FailThenRelease : Command {
    void Execute() override {
        Retain();
        Fail();
        Release();
    }
};
struct Throw : Command {
    void Execute() override { throw std::runtime_error("broken"); }
};
struct Recover : JournalCommand {
    void Execute() override { journal->text += "[" + failure->command + "]"; }
    Inject<CommandFailure> failure{this};
};

struct EmptyContext : Context {
    using Context::Context;
    void MapBindings() override {}
};
struct EmptyContextView : ContextView {
    void OnCreated() override { StartContext<EmptyContext>(); }
};

class CommandTest : public EngineTest {
protected:
    // The members below have their values before this body runs, so the view's context is already
    // started when the journal and the signal are bound.
    CommandTest() {
        Injector::CrossContext().Bind<Journal>().ToValue(journal);
        Injector::CrossContext().Bind<GoSignal>().ToValue(go);
    }

    CommandBinder& Commands() const { return view->GetContext()->Commands(); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<GoSignal> go = std::make_shared<GoSignal>();
    Ref<ContextView> view = SceneObject::Create("Root")->AddComponent<EmptyContextView>();
};

// On "a" the listener runs first, then the sequence writes "a" and waits, while the parallel chain
// writes its "a" at once. On "b" only the sequence is still bound. The gate then lets them go on
// in the order they began to wait: "+a", "+", "+b".
TEST_F(CommandTest, SequenceWaitsWhileParallelChainDoesNot) {
    Commands().Bind<GoSignal>().InSequence().To<Note, Await, Note>();
    const auto second = SceneObject::Create("Second")->AddComponent<EmptyContextView>();
    second->GetContext()->Commands().Bind<GoSignal>().Once().To<Await, Note>();
    go->AddOnce([&] { journal->text += "listener "; });

    go->Dispatch("a");
    go->Dispatch("b");
    EXPECT_EQ(journal->text, "listener aab");
    journal->gate.Resolve();
    EXPECT_EQ(journal->text, "listener aab+a++b");
}

// The nested signal carries the same payload type as the outer one, so the outer `Note` must still
// get "1" after the inner `Note` was given "inner".
TEST_F(CommandTest, PayloadsDoNotLeakBetweenNestedDispatches) {
    Commands().Bind<InnerSignal>().Pooled().To<Note>();
    Commands().Bind<GoSignal>().InSequence().Pooled().To<Nest, Note>();
    go->Dispatch("1");
    go->Dispatch("2");
    EXPECT_EQ(journal->text, "inner1inner2");
}

// The run for "a" fails at `Await` and leaves the binding in place; the run for "b" reaches the
// end and removes it, so "c" finds nothing.
TEST_F(CommandTest, OnceSequenceStaysBoundUntilARunReachesItsEnd) {
    Commands().Bind<GoSignal>().InSequence().Once().To<Note, Await>().OnFailure<Recover>();
    journal->gate.Reject("refused");
    go->Dispatch("a");
    ExpectProblem("Await failed: refused");

    journal->gate = Promise<>::Resolved();
    go->Dispatch("b");
    go->Dispatch("c");
    EXPECT_EQ(journal->text, "a[Await]b+");
}

TEST_F(CommandTest, FailureOrExceptionStopsASequenceButNotAParallelChain) {
    Commands().Bind<GoSignal>().InSequence().To<FailThenRelease, Note>().OnFailure<Recover>();
    go->Dispatch("a");
    Commands().Bind<GoSignal>().InSequence().To<Throw, Note>();
    go->Dispatch("b");
    ExpectProblem("Throw failed: broken");
    Commands().Bind<GoSignal>().To<FailThenRelease, Note>();
    go->Dispatch("c");
    EXPECT_EQ(journal->text, "c");
}

// The waiting run still finishes with "+a" after its context is gone, but `Nest` finds no `Note`
// listening any more. The injector may live only as long as that run.
TEST_F(CommandTest, SequenceOutlivesItsContextWhichStopsListening) {
    Commands().Bind<InnerSignal>().To<Note>();
    Commands().Bind<GoSignal>().InSequence().To<Await, Nest, Note>();
    const std::weak_ptr<Injector> injector = view->GetContext()->Injections().weak_from_this();
    go->Dispatch("a");
    view->Object()->Destroy();
    Step();

    go->Dispatch("b");
    journal->gate.Resolve();
    EXPECT_EQ(journal->text, "+a");
    EXPECT_TRUE(injector.expired());
}

TEST_F(CommandTest, CommandCalledBackAfterCancellationContinuesNothing) {
    Commands().Bind<GoSignal>().InSequence().To<Await, Note>();
    go->Dispatch("a");
    // This is the waiting `Await`. Its callback still writes "+" later, but the sequence must not
    // go on to `Note`.
    Commands().ActiveCommands(true).at(0)->Fail();
    journal->gate.Resolve();
    EXPECT_EQ(journal->text, "+");
}

TEST_F(CommandTest, ReadsBindingsFromTextsAndRejectsWhatDoesNotFit) {
    Engine::Get<BindableTypes>().Add<GoSignal, InnerSignal, Note, Nest>();
    // The type is registered as `InnerSignal`, and the name is found despite the namespace in
    // front of it.
    ReadInjectionBindings(R"([{"Bind": "Some.Space.InnerSignal", "Options": ["ToSingleton", "CrossContext"]}])",
                          view->GetContext()->Injections());
    ReadCommandBindings(R"([{"Bind": "GoSignal", "To": ["Note", "Nest", "Note"], "Options": ["InSequence", "Once"]},
                            {"Bind": "InnerSignal", "To": "Note"}])",
                        Commands());
    go->Dispatch("a");
    go->Dispatch("b");
    EXPECT_EQ(journal->text, "ainnera");
    EXPECT_TRUE(Injector::CrossContext().IsBound<InnerSignal>());

    // Each text is wrong in one way: an unknown type, a target that is no command, no "Bind", and
    // an unknown option.
    for (const char* text : {R"([{"Bind": "Nobody"}])", R"([{"Bind": "GoSignal", "To": "InnerSignal"}])",
                             R"([{"To": "Note"}])", R"([{"Bind": "GoSignal", "Options": ["Twice"]}])"}) {
        EXPECT_THROW(ReadCommandBindings(text, Commands()), BindingTextError) << text;
    }
}

}  // namespace
}  // namespace tarnwick
