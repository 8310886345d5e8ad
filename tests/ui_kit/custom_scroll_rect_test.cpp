/*
 * Drives scroll views with simulated touches and checks the content position, the velocity and the
 * scrollbar. The fixture builds the objects, and each test chooses the view type through Make,
 * then adjusts its options. With 2500 units of content in a view of 500, the vertical position
 * runs from 0 at the top to 2000 at the end.
 */
#include "ui_kit/custom_scroll_rect.h"

#include "engine/ui/event_trigger.h"
#include "engine/ui/scrollbar.h"
#include "support/touch_test.h"

namespace tarnwick {
namespace {

/// A view 500 high over content 2500 high, which starts at its top, with a scrollbar on the right.
class ScrollTest : public TouchTest {
protected:
    // The view is added after the objects exist, so its references are set by hand. The frame at
    // the end lets it take them up before a test touches anything.
    template <class View>
    Ref<ScrollRectBase> Make() {
        const Ref<View> made = list->AddComponent<View>();
        made->Viewport = list->Find("Viewport");
        made->Content = list->Find("Viewport/Content");
        made->VerticalScrollbar = bar;
        made->Horizontal = false;
        Step();
        return made;
    }

    // Must stay declared before content and bar, whose initialisers search in it.
    Ref<SceneObject> list = Add(R"({"Image": {}, "rect": {"size": [500, 500]}, "children": [
        {"name": "Viewport", "rect": {"anchor": "stretch", "pivot": [0, 1]}, "children": [
            {"name": "Content", "rect": {"anchor": "stretch-top", "size": [0, 2500]}}]},
        {"name": "Bar", "rect": {"anchor": "stretch-right", "size": [20, 0]}, "Image": {},
         "Scrollbar": {"Direction": "BottomToTop", "Handle": "@Handle"},
         "children": [{"name": "Handle", "rect": {"anchor": "stretch"}}]}]})");
    Transform& content = list->Find("Viewport/Content")->transform;
    Ref<Scrollbar> bar = list->Find("Bar")->GetComponent<Scrollbar>();
};

TEST_F(ScrollTest, FollowsADragThenCoastsToRest) {
    const auto view = Make<CustomScrollRect>();
    Down();
    for (float y = 20; y <= 220; y += 20) {
        Move({y, y});
    }
    // The first move of 20 only starts the drag, so the content follows by 220 - 20 = 200.
    // Sideways movement is ignored because Horizontal is off.
    EXPECT_EQ(content.anchoredPosition, (Vec2{0, 200}));
    EXPECT_NEAR(view->Velocity.y, 600, 20);

    const float released = view->Velocity.y;
    Up({220, 220});
    // The release takes one frame and these are 29 more. At 20 units per frame and a velocity near
    // 600 there are 30 frames to a second, so one second leaves 0.135 of the velocity.
    Step(29);
    EXPECT_NEAR(view->Velocity.y, released * 0.135F, 0.1);
    RunFor(3);
    EXPECT_EQ(view->Velocity, Vec2{});
    EXPECT_NEAR(content.anchoredPosition.y, 485, 15);
    EXPECT_FLOAT_EQ(bar->Value(), view->VerticalNormalizedPosition());
}

TEST_F(ScrollTest, StretchesPastItsEndAndSpringsBack) {
    const auto view = Make<CustomScrollRect>();
    Down();
    Move({0, -20});
    Move({0, -120});
    // The finger is 100 past the start of the drag, but beyond the end the content yields only
    // about half of that.
    EXPECT_NEAR(content.anchoredPosition.y, -49.5, 0.1);
    // A frame without duration. A velocity divided by that time would not be finite, and the
    // content would never spring back to 0.
    engine->Step(0);
    Up({0, -120});
    RunFor(2);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.1);

    // Added only after the content has come to rest, so a late change of value fails the test.
    view->OnValueChanged.Add([] { ADD_FAILURE() << "still moving"; });
    Step(5);
}

TEST_F(ScrollTest, TheCustomViewClampsRestingContentOnlyAfterAChangeOfScale) {
    Make<CustomScrollRect>()->MovementType = ScrollMovement::Clamped;
    content.anchoredPosition.y = 2100;
    Step(2);
    EXPECT_NEAR(content.anchoredPosition.y, 2100, 0.01);
    // At half scale the content is 1250 high, which leaves 1250 - 500 = 750 to scroll.
    content.scale = {0.5F, 0.5F};
    Step();
    EXPECT_NEAR(content.anchoredPosition.y, 750, 0.01);
}

TEST_F(ScrollTest, TheStandardViewAlwaysClamps) {
    Make<ScrollRect>()->MovementType = ScrollMovement::Clamped;
    content.anchoredPosition.y = 2100;
    Step();
    EXPECT_NEAR(content.anchoredPosition.y, 2000, 0.01);
}

TEST_F(ScrollTest, TheWheelAndTheScrollbarMoveTheContent) {
    const auto view = Make<CustomScrollRect>();
    // Puts the pointer over the view, so that the wheel has a target.
    Move({});
    // The turn is sideways, yet it moves the content vertically, the one direction that is
    // enabled.
    Engine::Get<Input>().TurnWheel({3, 0});
    Step();
    EXPECT_EQ(content.anchoredPosition, (Vec2{0, 3}));

    EXPECT_FLOAT_EQ(bar->Size(), 0.2F);
    // The bar covers 230 to 250 on the right, so this hits its middle, and half of 2000 is 1000.
    Tap({240, 0});
    EXPECT_NEAR(content.anchoredPosition.y, 1000, 0.1);
}

TEST_F(ScrollTest, AnExpandingScrollbarTakesRoomOnlyWhileItIsNeeded) {
    const auto view = Make<CustomScrollRect>();
    view->VerticalScrollbarVisibility = ScrollbarVisibility::AutoHideAndExpandViewport;
    view->VerticalScrollbarSpacing = 5;
    Step();
    // 500 less the bar's 20 and the spacing of 5.
    EXPECT_FLOAT_EQ(content.Size().x, 475);

    content.sizeDelta.y = 200;
    Step(3);
    EXPECT_FALSE(bar->Node().IsActiveSelf());
    EXPECT_FLOAT_EQ(content.Size().x, 500);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.01);
}

TEST_F(ScrollTest, ASidewaysViewReportsItsDragsAndMovesItsOwnScrollbar) {
    const auto view = Make<CustomScrollRect>();
    view->Horizontal = true;
    view->Vertical = view->Inertia = false;
    view->HorizontalScrollbar = std::exchange(view->VerticalScrollbar, {});
    // Added to the stretched width, this makes the content 900 wide, with 400 to scroll.
    content.sizeDelta.x = 400;
    content.anchoredPosition.x = 0;
    std::string heard;
    const auto trigger = list->AddComponent<EventTrigger>();
    trigger->BeginDrag.Add([&] { heard += "begin "; });
    trigger->EndDrag.Add([&] { heard += "end"; });

    Down();
    Move({-20, 0});
    Move({-120, 50});
    Up({-120, 50});
    EXPECT_EQ(heard, "begin end");
    EXPECT_EQ(content.anchoredPosition, (Vec2{-100, 0}));
    // The content starts centred at 0.5, and 100 of 400 to the left adds 0.25.
    EXPECT_FLOAT_EQ(bar->Value(), 0.75F);
}

}  // namespace
}  // namespace tarnwick
