/*
 * Handlers append letters and numbers to one shared string, so a single comparison shows which of
 * them ran, in what order and with what value. The fixture owns that string, a listener and an
 * event; the promise tests use the string and listener in the same way. Expected strings read from
 * left to right as the history of the whole test.
 */
#include "engine/event/event.h"

#include "engine/event/promise.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& sharedTrace) : trace(sharedTrace) {}
    void A(int value) { trace += fmt::format("a{}", value); }
    void B() { trace += "b"; }

    std::string& trace;
};

class EventTest : public EngineTest {
protected:
    std::string trace;
    // Declared after the string, so that it is destroyed before the string it refers to.
    Listener listener{trace};
    Event<int> event;
};

TEST_F(EventTest, CallsPermanentListenersOnceEachAndOneTimeListenersLast) {
    event.AddOnce(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    // Adding the same pair again changes nothing: the first dispatch gives a single a1. B was
    // added earlier but runs after it, then is gone, so the second dispatch gives only a2.
    event.Add(&listener, &Listener::A);
    event.Dispatch(1);
    event.Dispatch(2);
    event.Remove(&listener, &Listener::A);
    event.Dispatch(3);
    EXPECT_EQ(trace, "a1ba2");
}

// During the first dispatch A is removed but still runs from the snapshot, B is added but has to
// wait, and the destroyed listener is passed over: a1. The second dispatch reaches only B.
TEST_F(EventTest, DispatchWorksOnASnapshotButSkipsDeadOwners) {
    auto doomed = std::make_unique<Listener>(trace);
    event.Add([&] {
        event.Remove(&listener, &Listener::A);
        event.Add(&listener, &Listener::B);
        doomed.reset();
    });
    event.Add(&listener, &Listener::A);
    event.Add(doomed.get(), &Listener::A);
    event.Dispatch(1);
    event.Dispatch(2);
    EXPECT_EQ(trace, "a1b");
}

TEST_F(EventTest, SurvivesAListenerThatThrowsOrDestroysIt) {
    auto fragile = std::make_unique<Event<int>>();
    // The exception doesn't stop the dispatch or leave it; its text arrives as a reported problem.
    fragile->Add([&] {
        fragile.reset();
        throw std::runtime_error("oops");
    });
    fragile->AddOnce(&listener, &Listener::A);
    fragile->Dispatch(7);
    EXPECT_EQ(trace, "a7");
    ExpectProblem("oops");
}

TEST_F(EventTest, PromiseSettlesOnceAndRunsFinalHandlersLast) {
    const Promise<int> promise;
    promise.Finally(&listener, &Listener::B).Then(&listener, &Listener::A).Fail([&] { trace += "!"; });
    promise.Resolve(1);
    promise.Resolve(2);
    promise.Reject("too late");
    // A handler added after settling still runs, with the first value, which gives the last a1.
    promise.Then(&listener, &Listener::A);
    EXPECT_EQ(trace, "a1ba1");
    EXPECT_EQ(promise.Value(), 1);
}

TEST_F(EventTest, FailedPromiseCarriesATypedErrorAndDropsItsHandlers) {
    const auto captured = std::make_shared<int>();
    const Promise<> promise;
    const Promise<> follower;
    promise.Then([captured] {}).ForwardTo(follower);
    promise.Reject(std::out_of_range("far"));
    // The promise is still alive here, so a count of 1 means that settling released the handler
    // and its capture.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_TRUE(ErrorAs<std::out_of_range>(follower.Reason()));
    EXPECT_FALSE(ErrorAs<std::bad_cast>(follower.Reason()));
}

}  // namespace
}  // namespace tarnwick
