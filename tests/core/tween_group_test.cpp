/*
 * Plays small tween groups on a real scene object and checks the values they leave at exact
 * frames. A test describes its tweens as JSON, has the fixture build the object, plays or scrubs
 * the group, advances frames, then reads the transform, the alpha and a count of completions.
 * Fifteen frames make half a second here, so a default one-second tween is then half way.
 */
#include "core/tween/tween_group.h"

#include "app/game_types.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

class TweenGroupTest : public EngineTest {
protected:
    TweenGroupTest() { RegisterGameTypes(); }

    // Splices the entries into the tweens array, so an empty string gives an empty group. The
    // completion count is not reset by a second call.
    void Make(const std::string& tweens) {
        object = Instantiate(Template::Parse(R"({"TweenGroup": {"tweens": [)" + tweens + R"(]}, "CanvasGroup": {},
            "LayoutElement": {}, "children": [{"name": "Child", "rect": {"pos": [5, 5]}, "Image": {}}]})"));
        child = object->Find("Child");
        group = object->GetComponent<TweenGroup>();
        group->OnTweenComplete.Add([this] { ++completions; });
    }
    float Rotation() const { return object->transform.rotation; }
    float Alpha() const { return object->GetComponent<CanvasGroup>()->Alpha; }

    Ref<SceneObject> object;
    Ref<SceneObject> child;
    Ref<TweenGroup> group;
    int completions = 0;
};

// The first sequence lasts 1.5 s (delay 0.5 plus the default 1), the second 2 s. Frame 44 falls
// just short of the changeover, at frame 74 the rotation is half way through its two seconds, and
// frame 105 is the end at 3.5 s.
TEST_F(TweenGroupTest, SequencesFollowEachOtherAndCompleteOnce) {
    Make(R"({"alpha": [0, 1]}, {"localScale": [0, 2], "delay": 0.5},
            {"localRotation": [0, 90], "duration": 2, "sequenceId": 1})");
    EXPECT_EQ(group->Duration(), 3.5F);
    group->PlayGroup();
    Step(44);
    EXPECT_EQ(Rotation(), 0);
    Step(30);
    EXPECT_NEAR(Rotation(), 45, 0.01F);
    EXPECT_EQ(object->transform.scale, (Vec2{2, 2}));
    EXPECT_TRUE(group->IsPlaying());
    Step(31);
    EXPECT_FALSE(group->IsPlaying());
    EXPECT_EQ(completions, 1);
}

// Equal ends make the rotation name the running sequence. The expected order, 1, 2, 5, 3, is
// neither ascending nor the listed one. The first 15 frames put the readings in mid-sequence, away
// from the changeovers.
TEST_F(TweenGroupTest, SequenceIdsAreNotSorted) {
    Make(R"({"localRotation": [2, 2], "sequenceId": 2}, {"localRotation": [5, 5], "sequenceId": 5},
            {"localRotation": [3, 3], "sequenceId": 3}, {"localRotation": [1, 1], "sequenceId": 1})");
    group->PlayGroup();
    Step(15);
    for (const int id : {1, 2, 5, 3}) {
        EXPECT_EQ(Rotation(), id);
        Step(30);
    }
}

TEST_F(TweenGroupTest, EveryValueIsFinalWhenItCompletes) {
    Make(R"({"localRotation": [0, 90], "duration": 0.2})");
    // Swapping in 7 checks two things at once: the handler saw 90, and nothing writes the rotation
    // after completion, or the 7 would be gone.
    group->OnTweenComplete.Add([this] { EXPECT_EQ(std::exchange(object->transform.rotation, 7), 90); });
    group->PlayGroup();
    RunFor(1);
    EXPECT_EQ(Rotation(), 7);
}

TEST_F(TweenGroupTest, AnEmptyGroupCompletesAtOnceAndAnInactiveOneNever) {
    Make("");
    group->PlayGroup();
    EXPECT_FALSE(StartRoutine(group->PlayAndWait()).IsRunning());
    object->SetActive(false);
    group->PlayGroup();
    EXPECT_FALSE(group->IsPlaying());
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenGroupTest, EveryPropertyIsWrittenAndReadBack) {
    Make("");
    object->AddComponent<RawImage>();
    TweenData data;
    data.ToFloat = 0.5F;
    data.ToColor = {0.5F, 0, 0, 1};
    for (const PropertyType property : EnumValues<PropertyType>()) {
        SCOPED_TRACE(EnumName(property));
        data.propertyType = property;
        // The target must survive being stored and read back: the rotation is a single angle, held
        // in z, and a scale is expected to read back with a z of 1.
        data.ToVector3 = property == PropertyType::localRotation ? Vec3{0, 0, 30} : Vec3{0.25F, 3};
        data.ToVector3.z += property == PropertyType::localScale ? 1 : 0;
        object->transform = Placement();
        Tween::UpdateTime(object, data, 1);
        const Tween::Data read = Tween::SetStartValue(object, data);
        const TweenValueKind kind = ValueKindOf(property);
        EXPECT_EQ(read->FromColor == data.ToColor, kind == TweenValueKind::Color);
        EXPECT_EQ(read->FromFloat == data.ToFloat, kind == TweenValueKind::Float);
        EXPECT_EQ(read->FromVector3 == data.ToVector3, kind == TweenValueKind::Vector);
    }
}

// Half way, the child's y is 5 + 50 = 55, the object's x lies between -5 and the child's 5, at 0,
// and the curve gives 0.25, so alpha is 1 - 0.25 = 0.75. Clearing the data after the start must
// not disturb this.
TEST_F(TweenGroupTest, EndsAreTakenWhenThePlayStarts) {
    Make(R"({"localPosition": [[0, 0], [0, 100]], "additive": true, "target": "@Child"},
            {"localPosition": [null, 0], "destinationTarget": "@Child"},
            {"alpha": [1, 0], "recursive": true, "ease": "animationCurve", "animationCurve": [[0, 0], [1, 0.5]]})");
    object->transform.SetLocalPosition({-5, -5});
    group->PlayGroup();
    group->MainTweenData()->ToVector3 = {};
    Step(15);
    EXPECT_NEAR(child->transform.LocalPosition().y, 55, 0.01F);
    EXPECT_NEAR(object->transform.LocalPosition().x, 0, 0.01F);
    EXPECT_NEAR(child->GetComponent<Image>()->GetColor().a, 0.75F, 0.001F);
}

// The curve's keys run from 0 to 4, so half way along the path it stands at 2, its peak. The
// amplitude of 10 then pushes the point to the right of its heading, to (50, -10).
TEST_F(TweenGroupTest, ACurvedMotionBendsToTheRightKeepsItsEndsAndCanBeCancelled) {
    Make(R"({"propertyType": "motionCurve", "ToVector3": [100, 0, 0], "amplitude": 10,
             "motionCurve": [[0, 0], [2, 1], [4, 0]]})");
    Step();
    group->PlayGroup();
    group->MainTweenData()->ToVector3 = {0, 999};
    Step(14);
    group->CancelAll(false);
    RunFor(1);
    EXPECT_LT(Distance(object->transform.LocalPosition(), {50, -10}), 0.01F);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenGroupTest, ReversingSwapsTheEndsOfACopy) {
    Make(R"({"localRotation": [10, 90]}, {"enable": true, "target": "@Child"})");
    group->ReverseAll();
    group->PlayGroup();
    RunFor(1.1F);
    EXPECT_EQ(Rotation(), 10);
    EXPECT_FALSE(child->IsActiveSelf());
    EXPECT_EQ(group->MainTweenData()->ToVector3.z, 90);
}

// The alpha tween, due at 0.8 s, is cancelled at 0.5 s and leaves alpha at 1, yet the child still
// ends up disabled. Passing true reports a completion, and ending the tween afterwards reports
// another.
TEST_F(TweenGroupTest, CancellingLeavesValuesAndPendingEnables) {
    Make(R"({"localRotation": [0, 90]}, {"alpha": [0, 0], "delay": 0.8}, {"enable": false, "target": "@Child"})");
    group->PlayGroup();
    Step(15);
    group->CancelAll(true);
    RunFor(2);
    EXPECT_NEAR(Rotation(), 45, 0.01F);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_FALSE(child->IsActiveSelf());
    EXPECT_EQ(completions, 1);
    group->EndTween();
    EXPECT_EQ(Rotation(), 90);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenGroupTest, DelayedTweensLeaveADestroyedTargetAlone) {
    Make(R"({"enable": false}, {"localScale": [0, 1], "delay": 0.5}, {"propertyType": "motionCurve"})");
    group->OverrideAllTargets(child);
    group->PlayGroup();
    child->Destroy();
    RunFor(2);
    EXPECT_EQ(object->transform.scale, (Vec2{1, 1}));
    EXPECT_EQ(completions, 1);
}

// In the first half the callback destroys the object during the play, so no completion follows. In
// the second, the counting handler was added before the destroying one, and two plays in a row
// yield one completion.
TEST_F(TweenGroupTest, AnObjectMayBeDestroyedFromItsOwnTweenOrCompletion) {
    Make(R"({"alpha": [0, 1]}, {"alpha": [1, 0], "delay": 0.5})");
    Step();
    group->PlayGroup([this](float) { object->DestroyImmediately(); }, 0.0F, 1.0F);
    RunFor(2);
    EXPECT_FALSE(object);
    EXPECT_EQ(completions, 0);

    Make(R"({"alpha": [0, 1]})");
    group->OnTweenComplete.Add([this] { object->DestroyImmediately(); });
    group->PlayGroup();
    group->PlayGroup();
    RunFor(2);
    EXPECT_EQ(completions, 1);
}

// The position is a share of the whole 2 s, so 0.25 means 0.5 s and a rotation of 45. At 0.5, or 1
// s, the alpha jumps to its end although its sequence would just be starting.
TEST_F(TweenGroupTest, ScrubbingIgnoresSequencesAndMovesOtherEasesOnlyAtTheEnd) {
    Make(R"({"localRotation": [0, 90]}, {"alpha": [0, 0.5], "sequenceId": 1, "ease": "easeOutQuad"})");
    group->UpdateTime(0.25F);
    EXPECT_EQ(Rotation(), 45);
    EXPECT_EQ(Alpha(), 1);
    group->UpdateTime(0.5F);
    EXPECT_EQ(Alpha(), 0.5F);

    Make(R"({"localRotation": [0, 90], "duration": 0})");
    group->UpdateTime(0);
    EXPECT_EQ(Rotation(), 90);
}

// Going from 1 down to 0.5 takes a second: 15 frames reach 0.75, or 67.5 degrees, and the next 17
// outlast the rest. Ten frames of the forced play make a third, 30 degrees.
TEST_F(TweenGroupTest, ControlledAndForcedPlaysScrubOverTime) {
    Make(R"({"localRotation": [0, 90]})");
    const RoutineHandle backwards = StartRoutine(group->PlayAndWait(1, 0.5F, 0.5F));
    Step(15);
    EXPECT_NEAR(Rotation(), 67.5F, 0.01F);
    Step(17);
    EXPECT_EQ(Rotation(), 45);
    EXPECT_FALSE(backwards.IsRunning());

    StartRoutine(group->PlayGroupForceUpdate());
    Step(10);
    EXPECT_NEAR(Rotation(), 30, 0.01F);
    RunFor(1);
    EXPECT_FALSE(group->IsPlaying());
    EXPECT_EQ(completions, 1);
}

// The entry with no target feeds the callback: half way, the quadratic ease gives 0.25, hence 100
// + 0.25 * 100 = 125.
TEST_F(TweenGroupTest, EntriesWithoutATargetDriveTheCallersValue) {
    Make(R"({"ease": "easeInQuad"}, {"localRotation": [0, 90], "target": "@Child"})");
    Step();
    float height = 0;
    group->PlayGroup<float>([&](float value) { height = value; }, 100, 200);
    Step(15);
    EXPECT_NEAR(height, 125, 0.01F);
    EXPECT_NEAR(child->transform.rotation, 45, 0.01F);
    Step(15);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenGroupTest, ACopiedObjectPlaysOnItsOwnChildren) {
    Make(R"({"localRotation": [0, 90], "target": "@Child"})");
    const auto copy = Instantiate(object);
    copy->GetComponent<TweenGroup>()->EndTween();
    EXPECT_EQ(copy->Find("Child")->transform.rotation, 90);
    EXPECT_EQ(child->transform.rotation, 0);
}

TEST_F(TweenGroupTest, WithoutALibraryNothingMovesButTheGroupCompletes) {
    Tween::UseLibrary("None");
    Make(R"({"localRotation": [0, 90]})");
    group->PlayGroup();
    RunFor(1.1F);
    EXPECT_EQ(Rotation(), 0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tarnwick
