/*
 * Checks that two ways of animating an object, an animator and a tween group, behave alike behind
 * one adapter interface. The shared tests run once per kind and follow the promise that Play or
 * Apply returns, from pending to resolved or rejected. Two further tests cover what is particular
 * to the animator and to looping groups.
 */
#include "ui_kit/animation/animation_adapters.h"
#include "app/game_types.h"
#include "core/tween/tween_group.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "ui_kit/animation/tween_behaviours.h"

namespace tarnwick {

namespace {

// Both templates describe the same animation, "Grow", which doubles the scale within one second,
// so that the shared tests can use the same times and values.
constexpr const char* kWithAnimator = R"({
    "Animator": {"states": {"Grow": {"scale": [[0, 1], [1, 2]]}}}, "AnimatorControllerAnimationAdapter": {}})";
constexpr const char* kWithTweens = R"({
    "TweenGroup": {"Name": "Grow", "tweens": [{"localScale": [1, 2], "duration": 1}]},
    "TweenGroupAnimationAdapter": {}})";

class AnimationAdapterTest : public EngineTest {
protected:
    void Make(const char* json) {
        // Registered before instantiation, because the template refers to its components by type
        // name.
        RegisterGameTypes();
        object = Instantiate(Template::Parse(json));
        adapter = object->GetComponent<IAnimationAdapter>();
    }

    Ref<SceneObject> object;
    Ref<IAnimationAdapter> adapter;
};

// Builds the object from the parameter, whereas tests on the base fixture call Make with a
// template of their choice.
class EitherAdapterTest : public AnimationAdapterTest, public testing::WithParamInterface<const char*> {
    void SetUp() override { Make(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Adapters, EitherAdapterTest, testing::Values(kWithAnimator, kWithTweens));

TEST_P(EitherAdapterTest, PlaysOneKnownAnimationAtATime) {
    EXPECT_EQ(MessageOf(adapter->Play("Shrink").Reason()), "Invalid animation key: Shrink");

    const Promise<> played = adapter->Play("Grow");
    RunFor(0.5F);
    // The second request is rejected, and the first one must carry on undisturbed.
    EXPECT_THAT(MessageOf(adapter->Apply("Grow").Reason()), testing::HasSubstr("is already playing"));
    EXPECT_TRUE(played.IsPending());

    // 0.5 + 0.7 = 1.2 seconds, past the end of the one-second animation.
    RunFor(0.7F);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_FALSE(adapter->IsAnimating());
}

// The handler asks for "Grow" while "Grow" is just ending. The adapter must already count as free
// at that moment, or the request would be rejected as already playing.
TEST_P(EitherAdapterTest, AForcedEndCompletesAndItsHandlerMayStartTheNext) {
    std::optional<Promise<>> next;
    adapter->Play("Grow").Then([&] { next = adapter->Apply("Grow"); });
    Step(2);
    adapter->ForceEnd(false);
    Step(3);

    ASSERT_TRUE(next);
    EXPECT_TRUE(next->IsResolved());
    EXPECT_FLOAT_EQ(object->transform.scale.x, 2);
}

TEST_F(AnimationAdapterTest, AnAnimatorAppliesAtOnceButResolvesLaterAndAClearedKeyNeverDoes) {
    Make(kWithAnimator);
    const Promise<> abandoned = adapter->Play("Grow");
    // With true the running key is dropped: its promise stays pending for good, and the adapter
    // accepts the next request at once.
    adapter->ForceEnd(true);

    const Promise<> applied = adapter->Apply("Grow");
    EXPECT_FLOAT_EQ(object->transform.scale.x, 2);
    EXPECT_TRUE(applied.IsPending());

    Step();
    EXPECT_TRUE(applied.IsResolved());
    EXPECT_TRUE(abandoned.IsPending());
}

TEST_F(AnimationAdapterTest, AGroupLoopsFromTheStartAndAgainWhenShownAgain) {
    Make(R"({"TweenGroup": {"tweens": [{"localScale": [1, 2], "duration": 0.2}]},
             "LoopTweenGroup": {}, "PlayTweenGroupOnStart": {"ReplayOnEnable": true}})");
    const auto group = object->GetComponent<TweenGroup>();
    // Five times the length of the tween, so it can only still be playing because it loops.
    RunFor(1);
    EXPECT_TRUE(group->IsPlaying());

    object->SetActive(false);
    EXPECT_FALSE(group->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(group->IsPlaying());

    object->GetComponent<LoopTweenGroup>()->StopLooping();
    // Longer than one 0.2 second round, so whatever was left of the last one has ended.
    RunFor(0.5F);
    EXPECT_FALSE(group->IsPlaying());
}

}  // namespace

}  // namespace tarnwick
