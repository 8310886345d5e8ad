#include "core/scene/singleton_behaviour.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

struct Keeper : IndestructibleSingletonBehaviour<Keeper> {
    void OnSingletonAwake() override { ++wakings; }
    void OnSingletonDestroy() override {
        if (failsToEnd) {
            throw std::runtime_error("broken");
        }
    }

    int wakings = 0;
    bool failsToEnd = false;
};

struct EarlyAsker : Component {
    void OnCreated() override { wakingsSeen = Keeper::Instance()->wakings; }

    int wakingsSeen = 0;
};

using SingletonBehaviourTest = EngineTest;

TEST_F(SingletonBehaviourTest, IsMadeOnFirstUseAndAgainAfterItsEnd) {
    EXPECT_FALSE(Keeper::Exists());
    const Ref<Keeper> first = Keeper::Instance();
    EXPECT_EQ(first->Node().name, "Keeper");
    EXPECT_EQ(Keeper::Instance(), first);

    first->failsToEnd = true;
    first->Node().DestroyImmediately();
    ExpectProblem("broken");
    EXPECT_FALSE(Keeper::Exists());
    EXPECT_EQ(Keeper::Instance()->wakings, 1);
}

TEST_F(SingletonBehaviourTest, LeavesItsParentBehindAndRejectsDuplicates) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<Keeper> keeper = SceneObject::Create("Original", parent)->AddComponent<Keeper>();
    Engine::Get<World>().ReplaceScenes("Next", {});
    const Ref<SceneObject> copy = SceneObject::Create("Copy");
    copy->AddComponent<Keeper>();
    Step();
    EXPECT_FALSE(parent || copy);
    ASSERT_TRUE(keeper);
    EXPECT_EQ(Keeper::Instance(), keeper);
}

TEST_F(SingletonBehaviourTest, IsWokenOnceWhenAskedForBeforeItsTurn) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    root->SetActive(false);
    const auto asker = root->AddComponent<EarlyAsker>();
    const auto keeper = root->AddComponent<Keeper>();
    root->SetActive(true);
    EXPECT_EQ(asker->wakingsSeen, 1);
    EXPECT_EQ(keeper->wakings, 1);
    EXPECT_EQ(FindComponents<Keeper>().size(), 1U);
}

}  // namespace
}  // namespace tarnwick
