/*
 * Drives the spot-the-difference model directly, with bare pickups and no loaded room. The
 * fixture's injector supplies the model and the end signal, and the tests then change the pool or
 * the state and check the pairs, the name lists and the number of endings.
 */
#include <gmock/gmock.h>

#include "di/injector.h"
#include "engine/scene/scene_object.h"
#include "minigames/frame/play_signals.h"
#include "minigames/spot_difference/std_play_model.h"
#include "support/engine_test.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class STDPlayModelTest : public EngineTest {
protected:
    STDPlayModelTest() {
        // A singleton, so the signal the fixture counts on is the same instance the model fires.
        injector->Bind<EndSignal>().ToSingleton();
        model = injector->Create<STDPlayModel>();
        injector->Get<EndSignal>()->Add([this] { ++endings; });
    }

    static Ref<Pickup> Twin(const std::string& name) { return SceneObject::Create(name)->AddComponent<Pickup>(); }

    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    std::shared_ptr<STDPlayModel> model;
    int endings = 0;
};

TEST_F(STDPlayModelTest, EitherTwinFindsItsPairButOnlyTheKeyIsStruckOffTheNames) {
    const auto [shellRight, shellLeft, kettleRight, kettleLeft] =
        std::tuple{Twin("shell"), Twin("shell"), Twin("kettle"), Twin("kettle")};
    // The first of each pair is the key, here the right twin, and it alone appears in the active
    // pool.
    model->SetActivePool({{shellRight, shellLeft}, {kettleRight, kettleLeft}});
    model->ListOfActiveObjects = {"shell", "kettle"};

    EXPECT_THAT(model->ActivePool(), ElementsAre(shellRight, kettleRight));
    EXPECT_EQ(model->GetLinkedActive(shellLeft), shellRight);
    EXPECT_EQ(model->GetLinkedActive(shellRight), shellLeft);

    EXPECT_TRUE(model->RemoveFromActivePool(shellLeft));
    // Removal by either twin drops the whole pair, so the other twin loses its link and cannot be
    // removed again.
    EXPECT_FALSE(model->GetLinkedActive(shellRight));
    EXPECT_THAT(model->ListOfPickedUpObjects, IsEmpty());
    EXPECT_FALSE(model->RemoveFromActivePool(shellRight));

    EXPECT_TRUE(model->RemoveFromActivePool(kettleRight));
    EXPECT_THAT(model->ListOfPickedUpObjects, ElementsAre("kettle"));
    // Shell stays listed although its pair has left the pool, because it was removed through its
    // value twin.
    EXPECT_THAT(model->ListOfActiveObjects, ElementsAre("shell"));
    EXPECT_THAT(model->ActivePool(), IsEmpty());
}

TEST_F(STDPlayModelTest, AnAddedPickupIsAPairOfItsOwnOnce) {
    const Ref<Pickup> anchor = Twin("anchor");
    int added = 0;
    model->ActivePickupAddedSignal.Add([&](const Ref<Pickup>&) { ++added; });
    model->AddToActivePool(anchor);
    model->AddToActivePool(anchor);

    EXPECT_THAT(model->ActivePool(), ElementsAre(anchor));
    // Key and value are the same pickup, so the link leads back to itself.
    EXPECT_EQ(model->GetLinkedActive(anchor), anchor);
    EXPECT_THAT(model->ListOfActiveObjects, ElementsAre("anchor"));
    // The signal fires on the repeated add too, though pool and names gain just one entry.
    EXPECT_EQ(added, 2);
    EXPECT_TRUE(model->AllCluesDiscovered());
}

TEST_F(STDPlayModelTest, PlayEndsOnceForEachOutcomeItReaches) {
    model->State.SetValue(PlayState::Ready);
    EXPECT_EQ(endings, 0);
    model->State.SetValue(PlayState::Success);
    // Setting the state it already has must not count as another ending.
    model->State.SetValue(PlayState::Success);
    EXPECT_EQ(endings, 1);
    // From an outcome to the other, as a timer could after the last find.
    model->State.SetValue(PlayState::TimerExpired);
    EXPECT_EQ(endings, 2);
}

}  // namespace

}  // namespace tarnwick
