/*
 * Checks easing functions, keyed curves, splines and the tweens that run on scene objects. The
 * first four tests evaluate functions of time directly; the fixture's tests mostly advance frames
 * with Step, thirty to the second, and read a position or the value and completions that CountTo's
 * callbacks write.
 */
#include "engine/animation/tweens.h"

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

TEST(EaseTest, ShapesMeetTheirEndsWithoutJumps) {
    for (const EaseType ease : EnumValues<EaseType>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_EQ(Ease(ease, 0), 0);
        // Past the end the progress is held at 1; the shake ends where it began, at 0.
        EXPECT_EQ(Ease(ease, 1.5F), ease == EaseType::easeShake ? 0 : 1);
        for (int step = 0; step < 1000; ++step) {
            const float progress = static_cast<float>(step) / 1000;
            ASSERT_NEAR(Ease(ease, progress), Ease(ease, progress + 0.001F), 0.05F) << progress;
        }
    }
}

TEST(EaseTest, NumberedEasesFollowTheStandardEquations) {
    const std::pair<int, float> atOneQuarter[] = {{2, 0.4375F},  {3, 0.0625F},   {4, 0.125F},   {6, 0.5781F},
                                                  {12, 0.7627F}, {16, 0.1464F},  {18, 0.8232F}, {21, 0.6614F},
                                                  {24, 0.4727F}, {26, -0.0641F}, {30, 0.9116F}};
    for (const auto& [id, expected] : atOneQuarter) {
        // Cast from raw numbers, so the cases pin the numbering of EaseType as well as the
        // formulas.
        EXPECT_NEAR(Ease(static_cast<EaseType>(id), 0.25F), expected, 0.0002F) << id;
    }
}

TEST(CurveTest, EasesIntoEachKeyAndHoldsOutside) {
    const auto curve = FromJsonText<Curve>(R"([[1, 10], [2, 20, "easeInQuad"], [2, 50], [4, 0]])");
    // At 1.5, halfway from 10 to 20, easeInQuad gives 0.25, so 10 + 2.5 = 12.5. Two keys share
    // time 2 and the later one wins, which makes a jump to 50.
    for (const auto& [time, value] : {std::pair{0.0F, 10.0F}, {1.5F, 12.5F}, {2, 50}, {3, 25}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_THROW(FromJsonText<Curve>("[[1, 0], [0.5, 1]]"), JsonError);
}

TEST(SplineTest, PassesTheInnerPointsAtAnEvenSpeed) {
    const Spline path({{0, 0}, {100, 100}, {200, 150}, {900, 100}, {1, 0}});
    // The path runs from the second point to the last but one.
    EXPECT_EQ(path.At(0), (Vec2{100, 100}));
    EXPECT_EQ(path.At(1), (Vec2{900, 100}));
    EXPECT_NEAR(Distance(path.At(0), path.At(0.02F)), Distance(path.At(0.5F), path.At(0.52F)), 0.5F);
    float nearest = 100;
    for (int step = 0; step < 1000; ++step) {
        nearest = std::min(nearest, Distance(path.At(static_cast<float>(step) / 1000), {200, 150}));
    }
    EXPECT_LT(nearest, 1);
    // A path of no length must still give its point.
    EXPECT_EQ(Spline({{}, {}, {}, {}}).At(0.5F), Vec2{});
}

class TweensTest : public EngineTest {
protected:
    TweenHandle CountTo(float end, float seconds) {
        return Tweens::Value(object, 0, end, seconds, [this](float now) { value = now; }).OnComplete([this] {
            ++completions;
        });
    }

    Ref<SceneObject> object = SceneObject::Create("Thing");
    // Lies below the tweens' start of 0, so one that never ran shows.
    float value = -1;
    int completions = 0;
};

TEST_F(TweensTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    Tweens::MoveLocal(object, {0.1F, 300}, 1).WithDelay(1).WithEase(EaseType::easeInQuad);
    Step(15);
    object->transform.SetLocalPosition({0, 100});
    Step(30);
    // After 1.5 s the tween is half done: 100 + 0.25 * (300 - 100) = 150. A start read before the
    // delay would miss the move to 100.
    EXPECT_NEAR(object->transform.LocalPosition().y, 150, 0.01F);
    Step(15);
    EXPECT_EQ(object->transform.LocalPosition().y, 300);
}

TEST_F(TweensTest, FinishesOnAnInactiveObjectAtAChangedEnd) {
    const TweenHandle roll = CountTo(10, 1);
    object->SetActive(false);
    Step(15);
    roll.SetEndValue(40);
    Step(15);
    EXPECT_EQ(value, 40);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(roll.IsRunning());
}

TEST_F(TweensTest, PingPongsUntilItsObjectsTweensAreCancelled) {
    CountTo(30, 1).LoopPingPong();
    Step(50);
    // 50 frames are 1.67 s: up to 30 in the first second, then two thirds of the way back, 30 - 20
    // = 10.
    EXPECT_NEAR(value, 10, 0.01F);
    Tweens::Cancel(object);
    Step(30);
    EXPECT_NEAR(value, 10, 0.01F);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, AnObjectDestroyedInsideItsTweenCompletesNothing) {
    CountTo(1, 0).OnUpdate([this] { object->DestroyImmediately(); });
    // Belongs to the same object, so it ends with it before writing 2.
    CountTo(2, 0);
    Step(2);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, AThrowingTweenEndsAloneAndACompletionMayStartAnother) {
    Tweens::Tint(object, Color::Black(), 1);
    CountTo(1, 0.1F).OnComplete([this] { CountTo(2, 0.1F); });
    RunFor(1);
    ExpectProblem("Graphic");
    EXPECT_EQ(value, 2);
}

TEST_F(TweensTest, AlphaPrefersTheCanvasGroup) {
    const auto image = object->AddComponent<Image>();
    Tweens::Alpha(object, 0.5F, 1).Finish();
    const auto group = object->AddComponent<CanvasGroup>();
    Tweens::Alpha(object, 0.25F, 1).Finish();
    // The second tween went to the group and left the image at 0.5.
    EXPECT_EQ(image->GetColor().a, 0.5F);
    EXPECT_EQ(group->Alpha, 0.25F);
}

}  // namespace
}  // namespace tarnwick
