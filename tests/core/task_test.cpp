#include "core/tasks/task.h"

#include "core/tasks/core_behaviour.h"
#include "core/tasks/routine_helper.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Routine Count(int* steps, int waits, float seconds = 0) {
    for (++*steps; waits > 0; --waits, ++*steps) {
        co_await Seconds(seconds);
    }
}

Routine FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

class TaskTest : public EngineTest {
protected:
    Task Watch(Task task) {
        task.Finished().Add([this](bool manual) { finishes.push_back(manual); });
        return task;
    }

    int steps = 0;
    std::vector<bool> finishes;
};

TEST_F(TaskTest, StartsAtOncePausesAndFinishes) {
    Task task = Watch(Task(Count(&steps, 3)));
    EXPECT_EQ(steps, 1);
    task.Pause();
    Step(5);
    EXPECT_EQ(steps, 1);
    task.Unpause();
    Step(2);
    EXPECT_TRUE(task.Running());
    Step();
    EXPECT_FALSE(task.Running());
    EXPECT_THAT(finishes, ElementsAre(false));
}

TEST_F(TaskTest, AStopTakesEffectWhenTheWaitIsOver) {
    Watch(Task(Count(&steps, 3, 1))).Stop();
    RunFor(0.9F);
    EXPECT_THAT(finishes, IsEmpty());
    RunFor(0.1F);
    EXPECT_THAT(finishes, ElementsAre(true));
    EXPECT_EQ(steps, 1);
}

TEST_F(TaskTest, NeitherAFailedTaskNorOneWhoseSceneWentFinishes) {
    Watch(Task(FailNextFrame()));
    Step();
    ExpectProblem("broken");

    const Task dropped = Watch(Task(Count(&steps, 1)));
    Task late(Count(&steps, 0), false);
    Engine::Get<World>().ReplaceScenes("Next", {});
    Step(2);
    EXPECT_TRUE(dropped.Running());
    EXPECT_THAT(finishes, IsEmpty());
    EXPECT_THROW(late.Start(), MissingObjectError);
    EXPECT_FALSE(Task(Count(&steps, 0)).Running()) << "a new runner takes over";
}

TEST_F(TaskTest, ABehaviourWaitsForItsRoutines) {
    const auto behaviour = SceneObject::Create("Host")->AddComponent<CoreBehaviour>();
    EXPECT_FALSE(behaviour->AddNonBlocking(Count(&steps, 0)).IsRunning());
    behaviour->AddBlocking(Count(&steps, 1, 1));
    behaviour->AddNonBlocking(Count(&steps, 1, 2));
    EXPECT_EQ(steps, 3) << "priming and starting are one step";

    const RoutineHandle blocking = StartRoutine(behaviour->Wait(false));
    const RoutineHandle all = StartRoutine(behaviour->Wait(true));
    RunFor(0.9F);
    EXPECT_TRUE(blocking.IsRunning());
    RunFor(1);
    EXPECT_FALSE(blocking.IsRunning() || behaviour->ShouldWait());
    EXPECT_TRUE(all.IsRunning());
    RunFor(0.2F);
    EXPECT_FALSE(all.IsRunning());
}

TEST_F(TaskTest, AResetableTaskOutlivesItsRoutine) {
    CoreTaskResetable task([this] { return Count(&steps, 0); });
    EXPECT_TRUE(task.Advance() && task.Advance() && task.Done());
    task.Reset();
    EXPECT_FALSE(task.Done());
    task.Advance();
    EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, TheHelperRunsActionsAfterTheFrameIsDrawn) {
    std::string order;
    Engine::On(FramePhase::Update).AddOnce([&] {
        RoutineHelper::Instance()->ExecuteActionNextFrame([&] { order += "first "; });
        RoutineHelper::Instance()->ExecuteActionNextFrame([&] { order += "second"; });
    });
    Engine::On(FramePhase::Render).AddOnce([&] { order += "drawn "; });
    Step();
    EXPECT_EQ(order, "drawn first second");
}

}  // namespace
}  // namespace tarnwick
