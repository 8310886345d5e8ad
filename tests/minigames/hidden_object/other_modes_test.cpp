/*
 * Runs single commands against a hidden object scene that is already playing, as other modes would
 * use them, and checks what stays visible and in the pools. The last test asks for an item's
 * animation in a bare engine with no tray.
 */
#include "engine/render/image.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/prepare_scene_commands.h"
#include "minigames/hidden_object/collect_commands.h"
#include "minigames/hidden_object/hidden_object_fixture.h"
#include "minigames/hidden_object/pickup_item_animation.h"
#include "minigames/hidden_object/tray_items.h"
#include "support/engine_test.h"

namespace tarnwick {

namespace {

using HiddenObjectOtherModesTest = HiddenObjectTest;

/// Prepares the scene as a mode that asks for one category would.
class PrepareAnimalsCommand : public BasePrepareGameSceneCommand {
    void PrepareScene() override { _playModel->InitialPool = GetPickupWithOneOfTags({"Bird", "Beast"}, true); }
};

// Visibility is read from the item's image, not from whether its object is active.
bool IsShown(const Ref<Pickup>& pickup) {
    return pickup->GetComponent<UIPickup>()->Item()->GetComponent<Image>()->Enabled();
}

TEST_F(HiddenObjectOtherModesTest, TheMaskModeCollectsWithinTheCall) {
    StartPlaying();
    const Ref<Pickup> pickup = *std::ranges::find_if_not(Play().ActivePool(), &Pickup::IsClue);
    // A separate injector and binder hold the signal, so that dispatching it runs the mask mode's
    // command and not what the running scene has bound to its own.
    const auto injector = std::make_shared<Injector>();
    const auto commands = std::make_shared<CommandBinder>(injector);
    injector->BindSingletons<CollectPickupSignal>();
    commands->Bind<CollectPickupSignal>().To<HOGMaskCollectPickupCommand>();

    injector->Get<CollectPickupSignal>()->Dispatch(pickup);

    // No frame is stepped between the dispatch and these checks, so the command has to finish its
    // work within the call.
    EXPECT_FALSE(IsShown(pickup));
    EXPECT_FALSE(Shared<IHOGTrayItemsModel>().SlotOf(pickup));
    EXPECT_THAT(Play().ActivePool(), testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains(pickup))));
}

TEST_F(HiddenObjectOtherModesTest, ACategoryLeavesOnlyItsObjectsInTheRoom) {
    StartPlaying();
    // The tags go on once the room is loaded and its objects can be found. Preparing the scene a
    // second time then picks these two out.
    FindObject("Pivot/seagull")->tags.emplace_back("Bird");
    FindObject("Pivot/cat")->tags.emplace_back("Beast");

    WaitFor(RunCommands<PrepareAnimalsCommand>());

    Pickups shown = FindComponents<Pickup>();
    std::erase_if(shown, std::not_fn(IsShown));
    EXPECT_THAT(shown, testing::SizeIs(2));
    EXPECT_EQ(Play().InitialPool, shown);
}

using PickupItemAnimationTest = EngineTest;

TEST_F(PickupItemAnimationTest, WithoutATrayNothingPlaysAndTheMissingTrayIsLogged) {
    const Ref<SceneObject> pickup = SceneObject::Create("pickup");
    EXPECT_FALSE(PickupItemAnimation::Play(*pickup, "Anim_ItemCorrect"));
    // A refused animation leaves the object as it was, with no component added.
    EXPECT_FALSE(pickup->GetComponent<PickupItemAnimation>());
    ExpectProblem("PickupItemAnimation found no GameTrayView");
}

}  // namespace

}  // namespace tarnwick
