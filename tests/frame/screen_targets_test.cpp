/*
 * Checks the registry that lets other code find a part of the screen by name and hold it, which
 * means switching off its control and telling its owner. A target consists of an object, a hold
 * delegate or both, and lasts as long as what it was registered with. Find gives something that
 * tests as false once that is gone.
 */
#include "frame/views/screen_targets.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

class ScreenTargetsTest : public EngineTest {};

/// Something that holds a hold of its own, and can go.
struct Holder : Tracked {
    bool held = false;
};

TEST_F(ScreenTargetsTest, ATargetGoesWithItsObjectAndANameRegisteredAgainPointsAtTheNewerOne) {
    ScreenTargets& targets = ScreenTargets::Current();
    const Ref<SceneObject> first = SceneObject::Create("First");
    const Ref<SceneObject> second = SceneObject::Create("Second");
    targets.Register("Tracker.FirstTask", first);
    EXPECT_EQ(targets.Find("Tracker.FirstTask").Object, first);
    targets.Register("Tracker.FirstTask", second);
    EXPECT_EQ(targets.Find("Tracker.FirstTask").Object, second);
    second->DestroyImmediately();
    // Losing the newer object does not bring back the older one, although that still exists.
    EXPECT_FALSE(targets.Find("Tracker.FirstTask"));
    EXPECT_FALSE(targets.Find("Tracker.Unknown"));
    // Holding what is not there does nothing.
    targets.SetHeld("Tracker.FirstTask", true);
}

TEST_F(ScreenTargetsTest, HoldingSwitchesOffTheControlAndCallsTheTargetsOwnHoldWhileItsOwnerLives) {
    ScreenTargets& targets = ScreenTargets::Current();
    const auto button = SceneObject::Create("Hint")->AddComponent<Button>();
    auto holder = std::make_unique<Holder>();
    Holder* owner = holder.get();
    // The owner is passed as well as captured: the delegate watches it to know when it has died,
    // and the lambda writes to it while it lives.
    const auto hold = Delegate<bool>(owner, [owner](bool held) { owner->held = held; });
    targets.Register("Hud.Hint", button->Object(), hold);
    // Registered without an object, so its life depends on the hold's owner alone.
    targets.Register("Hud.IdleHints", {}, hold);

    targets.SetHeld("Hud.Hint", true);
    EXPECT_FALSE(button->Interactable);
    EXPECT_TRUE(owner->held);
    targets.SetHeld("Hud.Hint", false);
    EXPECT_TRUE(button->Interactable);
    EXPECT_FALSE(owner->held);

    targets.SetHeld("Hud.IdleHints", true);
    EXPECT_TRUE(owner->held);
    // A hold alone is there as long as its owner is.
    holder.reset();
    EXPECT_FALSE(targets.Find("Hud.IdleHints"));
    EXPECT_TRUE(targets.Find("Hud.Hint"));
    // With the owner gone the object keeps this target alive: the button is still switched off,
    // and the dead hold must not be called.
    targets.SetHeld("Hud.Hint", true);
    EXPECT_FALSE(button->Interactable);
}

}  // namespace
}  // namespace tarnwick
