/*
 * Checks gesture widgets that turn drags, swipes and taps into tween positions or events. The
 * drawer tests call the drag handlers directly with made-up events, while the card and bell tests
 * send touches through the fixture. Objects are built from JSON and given a frame with Step before
 * they are used. Where events matter, listeners write words into a journal string, so one
 * comparison checks both which events came and in what order.
 */
#include "app/game_types.h"
#include "core/tween/tween_group.h"
#include "support/touch_test.h"
#include "ui_kit/widgets/drag_to_control_tween.h"
#include "ui_kit/widgets/gesture_recognizers.h"

namespace tarnwick {
namespace {

// Being Tracked lets the fixture own the listeners that tests add with `this`. The types are
// registered in the constructor, before a test builds objects whose JSON names those components.
class GesturesTest : public TouchTest, public Tracked {
protected:
    GesturesTest() { RegisterGameTypes(); }

    static PointerEventData Dragged(Vec2 delta) {
        PointerEventData event;
        event.Delta = delta;
        return event;
    }
};

/// A drawer 400 wide whose group slides it across 400 units.
class DragToTweenTest : public GesturesTest {
protected:
    // Builds a drawer that rests at the given tween time, from 0 to 1. The doubled braces are fmt
    // escapes, and the single {} takes restTime. Listeners go on after the first step, so the
    // journal holds only what happens later.
    Ref<UIDragToControlTween> Drawer(float restTime) {
        const auto object = Add(fmt::format(R"({{"name": "Drawer", "rect": {{"size": [400, 300]}},
            "TweenGroup": {{"tweens": [{{"anchoredPosition": [[0, 0], [400, 0]], "duration": 0.5}}]}},
            "UIDragToControlTween": {{"TweenToDrag": "@Drawer", "startingTweenTime": {}}}}})",
                                            restTime));
        Step();
        auto drawer = object->GetComponent<UIDragToControlTween>();
        // The two events are reached by their field names, so renaming either field breaks this
        // helper when it runs, not when it compiles.
        Fields fields = Fields::Of(*drawer);
        fields.At("onCompleted").As<AuthoredEvent>()->Add(this, [this] { journal += "completed "; });
        fields.At("onBackToOriginalPosition").As<AuthoredEvent>()->Add(this, [this] { journal += "back "; });
        return drawer;
    }

    std::string journal;
};

TEST_F(DragToTweenTest, AReleaseFinishesOrSpringsBackByTheThreshold) {
    struct Row {
        float rest;
        float releasedAt;
        float endsAt;
        const char* heard;
    };
    // The release time alone does not decide. From rest at 0, a release at 0.7 runs on to 1 and
    // one at 0.3 returns to 0, but from rest at 0.5 a release at 0.6 goes back to 0.5, because it
    // has moved only 0.1 from its rest.
    for (const Row& row : std::vector<Row>{
             {0, 0.7F, 1, "completed "}, {0, 0.3F, 0, "back "}, {0.5F, 0.6F, 0.5F, "back "}, {0, 0.1F, 0, "back "}}) {
        journal.clear();
        const auto drawer = Drawer(row.rest);
        drawer->OnBeginDragged(Dragged({}));
        drawer->UpdateTweenTime(row.releasedAt);
        drawer->OnEndDragged(Dragged({}));
        // The drawer still counts as dragging while it runs to its end after the release, so the
        // end of dragging tells that it has settled.
        EXPECT_TRUE(RunUntil([&] { return !drawer->IsDragging(); }, 2)) << row.releasedAt;
        EXPECT_FLOAT_EQ(drawer->CurrentTweenTime(), row.endsAt) << row.releasedAt;
        EXPECT_NEAR(drawer->GetTransform().anchoredPosition.x, 400 * row.endsAt, 1) << row.releasedAt;
        EXPECT_EQ(journal, row.heard) << row.releasedAt;
        drawer->Object()->Destroy();
    }
}

TEST_F(DragToTweenTest, ADragMovesTheTimeAgainstTheDirectionAndStaysWithinTheGroup) {
    const auto drawer = Drawer(0);
    drawer->OnBeginDragged(Dragged({}));
    // The group moves right by 400 units, yet a drag to the left advances it. Dragging +100 at
    // time 0 stays at 0, then -100 adds 100/400 = 0.25, -800 would add 2 and stops at 1, and +400
    // takes off 1 and ends at 0.
    drawer->OnDragged(Dragged({100, 0}));
    EXPECT_FLOAT_EQ(drawer->CurrentTweenTime(), 0);
    drawer->OnDragged(Dragged({-100, 0}));
    EXPECT_FLOAT_EQ(drawer->CurrentTweenTime(), 0.25F);
    drawer->OnDragged(Dragged({-800, 0}));
    EXPECT_FLOAT_EQ(drawer->CurrentTweenTime(), 1);
    drawer->OnDragged(Dragged({400, 0}));
    EXPECT_FLOAT_EQ(drawer->CurrentTweenTime(), 0);

    // The drag was never ended, so the toggle must not start a tween that would compete with the
    // finger.
    drawer->UpdateTweenTime(0.5F);
    drawer->ToggleTween();
    Step();
    EXPECT_FALSE(drawer->IsATweenPlaying());
}

TEST_F(GesturesTest, ACardSwipedEitherWayGoesOffPastHalfAndSpringsBackShortOfIt) {
    // A pattern for both controls: % stands for the control's name and # for the x it sends the
    // card to. Both controls move the same card, not themselves.
    const std::string control = R"({"name": "%", "rect": {"anchor": "stretch"}, "TweenGroup": {"tweens": [
        {"anchoredPosition": [[0, 0], [#, 0]], "duration": 0.3, "target": "@Card"}]},
        "UIDragToControlTween": {"TweenToDrag": "@Card/%"}})";
    const auto make = [&](const char* name, const char* to) {
        std::string text = control;
        // Replaces % wherever it occurs. A name that itself held a % would keep this loop going
        // for ever.
        for (size_t at; (at = text.find('%')) != std::string::npos;) {
            text.replace(at, 1, name);
        }
        return text.replace(text.find('#'), 1, to);
    };
    struct Row {
        float swipe;
        float endsAt;
        const char* control;
    };
    // The card is 400 wide, so a swipe of 300 covers 0.75 of the way and goes off to 400 on its
    // own side, while 100 covers 0.25 and returns to 0.
    for (const Row& row : std::vector<Row>{{-300, -400, "Left"}, {300, 400, "Right"}, {100, 0, "Right"}}) {
        const auto card = Add(R"({"name": "Card", "rect": {"size": [400, 300]}, "Image": {},
            "UIDragToControlTweenSwitch": {"dragToControlTween": "@Card/Left", "invertedDragToControlTween": "@Card/Right",
                                           "target": "@Card"},
            "children": [)" + make("Left", "-400") +
                              "," + make("Right", "400") + "]}");
        Step();
        Down();
        // The finger moves in steps, such as -60, -180 and -300, and the chosen control is checked
        // while it is still down, before the release settles the card.
        for (const float x : {row.swipe * 0.2F, row.swipe * 0.6F, row.swipe}) {
            Move({x, 0});
        }
        EXPECT_EQ(card->GetComponent<UIDragToControlTweenSwitch>()->CurrentControl()->Object()->name, row.control);
        Up({row.swipe, 0});
        RunFor(1);
        EXPECT_NEAR(card->transform.anchoredPosition.x, row.endsAt, 1) << row.swipe;
        card->Destroy();
        Step();
    }
}

// A tap recognizer and a hold recognizer share one object and one journal, so the tests can see
// how they react to the same touches.
class TapTest : public GesturesTest {
protected:
    TapTest() {
        const auto object = Add(R"({"name": "Bell", "rect": {"size": [200, 200]}, "Image": {}, "Button": {},
            "UITapRecognizer": {}, "UIHoldRecognizer": {}})");
        object->GetComponent<UITapRecognizer>()->OnGestureValid.Add(this, [this] { journal += "taps "; });
        object->GetComponent<UIHoldRecognizer>()->OnHoldStarted.Add(this, [this] { journal += "held "; });
        object->GetComponent<UIHoldRecognizer>()->OnHoldEnded.Add(this, [this] { journal += "let-go "; });
        Step();
    }

    std::string journal;
};

TEST_F(TapTest, TwoQuickTapsCountOnceAndThreeOrAHeldOneNever) {
    Tap();
    RunFor(0.1F);
    Tap();
    // The second tap is not reported at once, since a third could still follow. Nothing is heard
    // 0.2 seconds after it, and the report has come by 0.3.
    RunFor(0.2F);
    EXPECT_EQ(journal, "");
    RunFor(0.1F);
    EXPECT_EQ(journal, "taps ");

    journal.clear();
    for (int tap = 0; tap < 3; ++tap) {
        Tap();
    }
    RunFor(1);
    EXPECT_EQ(journal, "");

    // A tap followed by a press of 0.6 seconds is heard as a hold only, so the held press does not
    // complete a double tap.
    Tap();
    Down();
    RunFor(0.6F);
    Up();
    RunFor(1);
    EXPECT_EQ(journal, "held let-go ");
}

}  // namespace
}  // namespace tarnwick
