/*
 * Queues finger, mouse and key events on the input service, then steps frames and compares what
 * each one reports. The fixture turns the touches of a frame into a short text, so one comparison
 * covers ids, phases and the number of touches. Events that cannot share a frame wait for a later
 * one, which is why some tests step more often than they queue.
 */
#include "engine/platform/input.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

class InputTest : public EngineTest {
protected:
    /// Steps a frame and describes its touches, such as "0 Began 1 Moved".
    std::string NextFrame() {
        // The number of the phase is the index, so the names must stand in the enumeration's
        // order; at() throws for a number past the fifth.
        static constexpr std::array kPhases{"Began", "Moved", "Stationary", "Ended", "Canceled"};
        Step();
        std::string text;
        for (const Touch& touch : input.Touches()) {
            text += fmt::format("{}{} {}", text.empty() ? "" : " ", touch.FingerId,
                                kPhases.at(static_cast<int>(touch.Phase)));
        }
        return text;
    }

    Input& input = Engine::Get<Input>();
};

TEST_F(InputTest, QuickTapsShowEachPhaseInAFrameOfItsOwn) {
    input.MultiTouchEnabled = false;
    // The second tap waits until the first has ended, so device finger 8 gets the freed id 0 as
    // well.
    for (const Input::DeviceFinger finger : {7, 8}) {
        input.FingerDown(finger, {1, 1});
        input.FingerUp(finger, {1, 1});
    }
    for (const char* expected : {"0 Began", "0 Ended", "0 Began", "0 Ended", ""}) {
        EXPECT_EQ(NextFrame(), expected);
    }
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndTheMouseIsFingerZero) {
    input.FingerMove(Input::kMouse, {5, 5});
    EXPECT_EQ(NextFrame(), "");
    EXPECT_EQ(input.MousePosition(), (Vec2{5, 5}));

    input.FingerDown(Input::kMouse, {10, 10});
    input.FingerMove(Input::kMouse, {12, 10});
    input.FingerMove(Input::kMouse, {15, 11});
    EXPECT_EQ(NextFrame(), "0 Began");
    // The press keeps its own position. Both queued moves wait for the next frame and are merged
    // there: 15 - 10 = 5 and 11 - 10 = 1.
    EXPECT_EQ(input.GetTouch(0).Position, (Vec2{10, 10}));
    EXPECT_EQ(NextFrame(), "0 Moved");
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, (Vec2{5, 1}));
    EXPECT_EQ(NextFrame(), "0 Stationary");
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, Vec2{});
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    input.MultiTouchEnabled = false;
    input.FingerDown(900, {});
    input.FingerDown(901, {});
    EXPECT_EQ(NextFrame(), "0 Began");
    input.MultiTouchEnabled = true;
    // Finger 901 was turned away at its press, so its release must change nothing even though
    // multi-touch is now on.
    input.FingerUp(901, {});
    input.FingerDown(902, {});
    EXPECT_EQ(NextFrame(), "0 Stationary 1 Began");
    input.CancelFingers();
    EXPECT_EQ(NextFrame(), "0 Canceled 1 Canceled");
}

TEST_F(InputTest, EachBackPressLastsOneFrameAndNoneIsLost) {
    input.PressKey(Key::Escape);
    input.PressKey(Key::Escape);
    for (const bool expected : {true, true, false}) {
        Step();
        EXPECT_EQ(input.WasBackPressed(), expected);
    }
}

TEST_F(InputTest, KeysTypeOnlyWhatTheyStandForAndKeepCtrl) {
    input.PressKey(Key::KeypadEnter);
    input.PressKey(Key::Tab);
    input.PressKey(Key::L, true);
    input.PressKey(Key::F1);
    Step();
    // Tab, Ctrl+L and F1 add no text, yet all four presses are counted below.
    EXPECT_EQ(input.TypedText(), "\n");
    EXPECT_TRUE(input.WasKeyPressedWithControl(Key::L));
    EXPECT_FALSE(input.WasKeyPressedWithControl(Key::F1));
    EXPECT_TRUE(input.WasKeyPressed(Key::F1));
    EXPECT_EQ(input.PressedKeys().size(), 4U);
}

TEST(KeyNames, EveryKeyIsFoundByItsNameInAnyCase) {
    // Covers the values 0 to Key::Z; a key numbered after Z would need a wider loop.
    for (int index = 0; index <= static_cast<int>(Key::Z); ++index) {
        const auto key = static_cast<Key>(index);
        EXPECT_EQ(KeyNamed(KeyName(key)), key);
    }
    EXPECT_EQ(KeyNamed("F2"), Key::F2);
    EXPECT_EQ(KeyNamed("Keypad-Enter"), Key::KeypadEnter);
    EXPECT_EQ(KeyNamed("f13"), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
