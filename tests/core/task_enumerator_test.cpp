#include "core/tasks/task_enumerator.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

using Counting = TaskEnumerator<int, std::string>;
using Status = TaskEnumeratorStatus<int, std::string>;
using Trace = std::shared_ptr<std::string>;

/// Writes its letter at each step, ends with `last` at step `steps`, and writes "!" if it is stepped further.
Counting Count(Trace trace, char letter, int steps, Status last = Status::CreateSuccess(7)) {
    for (int step = 1; step < steps; ++step) {
        *trace += letter;
        co_yield Status::CreateActive().SetProgress(static_cast<float>(step));
    }
    *trace += letter;
    co_yield last;
    *trace += '!';
}

TaskEnumerator<> Throw() {
    throw std::range_error("failed");
    co_return;
}

class TaskEnumeratorTest : public EngineTest {
protected:
    /// The trace of a whole run, with "|" between its steps.
    std::string RunToEnd(AnyTaskEnumerator task) {
        while (task.Advance()) {
            *trace += '|';
        }
        return std::exchange(*trace, "");
    }

    Trace trace = std::make_shared<std::string>();
};

TEST_F(TaskEnumeratorTest, EndsAtTheFirstDoneStatusWhichStaysReadable) {
    Counting task = Count(trace, 'a', 3, Status::CreateError("broken").SetProperty("key", 5));
    EXPECT_EQ(RunToEnd(task), "a|a|a");
    EXPECT_FALSE(task.Advance());
    EXPECT_TRUE(task.HasError());
    EXPECT_EQ(task.Error(), "broken");
    EXPECT_EQ(std::any_cast<int>(task.Status().GetProperty("key")), 5);
    EXPECT_FALSE(task.Status().GetProperty("other").has_value());
    EXPECT_THROW(task.Data(), std::bad_any_cast);
}

TEST_F(TaskEnumeratorTest, APrimedStatusIsReplayedOnce) {
    Counting task = Count(trace, 'a', 1);
    EXPECT_FALSE(task.Prime());
    EXPECT_EQ(task.Data(), 7);
    EXPECT_EQ(RunToEnd(task), "a|!");
}

TEST_F(TaskEnumeratorTest, CombinatorsPaceTheirMembersAndIgnoreTheirErrors) {
    EXPECT_EQ(RunToEnd(ToParallel({Count(trace, 'a', 2), Count(trace, 'b', 1), Count(trace, 'c', 3)})), "abc|ac|c");
    EXPECT_EQ(RunToEnd(ToSequence({Count(trace, 'a', 2), Count(trace, 'b', 1), Count(trace, 'c', 2)})), "a|abc|c");
    EXPECT_EQ(RunToEnd(ToParallel({})), "");

    for (const auto combine : {And, Then}) {
        const Counting failing = Count(trace, 'a', 2, Status::CreateError("broken"));
        const TaskEnumerator<> both = combine(failing, Count(trace, 'b', 4));
        RunToEnd(both);
        EXPECT_TRUE(both.HasSucceeded());
        EXPECT_TRUE(failing.HasError());
    }
}

TEST_F(TaskEnumeratorTest, MisuseAndErrorsOfTheWorkReachTheCaller) {
    EXPECT_THROW(And(Throw(), Count(trace, 'b', 1)).Advance(), std::range_error);
    EXPECT_EQ(*trace, "");
    EXPECT_THROW(ToSequence({}).Advance(), std::logic_error);
    EXPECT_THROW(Counting().Advance(), std::logic_error);
}

TEST_F(TaskEnumeratorTest, RunsOnceAFrameUntilDisposedOf) {
    Counting task = Count(trace, 'a', 9);
    const RoutineHandle running = StartRoutine(task.Run());
    Step(2);
    task.Dispose();
    EXPECT_EQ(trace.use_count(), 1) << "the work still holds its locals";
    Step();
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(task.Progress(), 3);
}

}  // namespace
}  // namespace tarnwick
