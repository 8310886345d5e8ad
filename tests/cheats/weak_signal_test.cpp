/*
 * Covers a signal whose listeners are an object and one of its methods, and which notices when
 * such an object has died. The tests add listeners for good or for one dispatch, dispatch, and
 * compare the names that the listeners wrote into one shared list. Dead listeners are checked
 * through the log, to which both the dispatch and the scans report.
 */
#include "cheats/weak_signal.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Deriving from Tracked lets the signal tell whether the object still lives. The list is held by
// reference and must outlive the listener; here it belongs to the fixture.
struct Listener : Tracked {
    explicit Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
    void Hear() { heard.push_back(name); }
    void HearAgain() { heard.push_back(name + " again"); }

    std::string name;
    std::vector<std::string>& heard;
};

class WeakSignalTest : public EngineTest {
protected:
    std::vector<std::string> heard;
    WeakSignal signal;
};

TEST_F(WeakSignalTest, TheSameMethodOfTwoObjectsIsTwoListeners) {
    Listener first("first", heard);
    Listener second("second", heard);
    signal.AddListener(&first, &Listener::Hear);
    signal.AddListener(&second, &Listener::Hear);
    // The same object with the same method is already there, so this adds nothing. The next line
    // names another method of that object and does count.
    signal.AddListener(&first, &Listener::Hear);
    signal.AddListener(&first, &Listener::HearAgain);
    signal.Dispatch();
    EXPECT_THAT(heard, ElementsAre("first", "second", "first again"));
    signal.RemoveListener(&second, &Listener::Hear);
    heard.clear();
    signal.Dispatch();
    EXPECT_THAT(heard, ElementsAre("first", "first again"));
}

TEST_F(WeakSignalTest, AOneTimeListenerHearsOneDispatch) {
    Listener first("first", heard);
    Listener second("second", heard);
    signal.AddListener(&first, &Listener::Hear);
    signal.AddOnce(&first, &Listener::Hear);
    signal.Dispatch();
    signal.Dispatch();
    // The first dispatch reaches both the lasting and the one-time entry, the second just the
    // lasting one: 2 + 1 = 3.
    EXPECT_THAT(heard, ElementsAre("first", "first", "first"));
    EXPECT_EQ(signal.ReferenceCount(), 1U);

    signal.AddOnce(&second, &Listener::Hear);
    // Removing a listener also drops an entry that was added for one dispatch and has not been
    // used yet.
    signal.RemoveListener(&second, &Listener::Hear);
    EXPECT_EQ(signal.OnceListenerCount(), 0U);
    EXPECT_EQ(signal.ListenerCount(), 1U);
    EXPECT_EQ(signal.ReferenceCount(), 1U);
}

TEST_F(WeakSignalTest, ADeadListenerIsReportedAndCounted) {
    Listener kept("kept", heard);
    {
        Listener gone("gone", heard);
        // The object that dies is added first, so the dispatch has to get past the dead entry to
        // reach the living one.
        signal.AddListener(&gone, &Listener::Hear);
        signal.AddListener(&kept, &Listener::Hear);
    }
    signal.Dispatch();
    EXPECT_THAT(heard, ElementsAre("kept"));
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("[WeakSignal] - Accessing a dead reference.")));
    // The dispatch reported the dead entry but did not remove it, so the scan still counts one.
    signal.ScanForDeadListeners();
    signal.ScanForLivingListeners();
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("<color=red>[WeakSignal] - Has 1 dead references.</color>")));
    // The scan names living listeners by their type, not by the name they carry.
    EXPECT_THAT(log.Lines(), testing::Contains("<color=aqua>    > Listener</color>"));
    signal.RemoveAllListeners();
    signal.ScanForLivingListeners();
    signal.ScanForDeadListeners();
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("[WeakSignal] - Has no living listeners.")));
    EXPECT_THAT(log.Lines(), testing::Contains(HasSubstr("<color=green>[WeakSignal] - Has 0 dead references.")));
}

TEST_F(WeakSignalTest, ItsOrdinarySignalListenersHearItToo) {
    Listener first("first", heard);
    Tracked owner;
    signal.Add(&owner, [&] { heard.push_back("plain"); });
    signal.AddListener(&first, &Listener::Hear);
    signal.Dispatch();
    // The plain listener was added first and is still heard last, so the listeners added by method
    // run before the ordinary ones.
    EXPECT_THAT(heard, ElementsAre("first", "plain"));
    EXPECT_TRUE(signal.GetTypes().empty());
}

}  // namespace
}  // namespace tarnwick
