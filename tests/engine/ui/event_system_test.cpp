/*
 * Checks how touches become pointer events: which object receives a press, when it counts as a
 * click, when a drag takes over, and what blocking, covering or destroying does to a finger
 * already down. Spies append one word for each event, so a single string comparison covers both
 * which events came and in which order. The same fixture scene serves most tests, with an Icon
 * inside an Item inside a panel, and the finger lands on all three at once.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "support/touch_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class PressSpy : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { heard += "down "; }
    void OnPointerUp(PointerEventData&) override { heard += "up "; }
    void OnPointerClick(PointerEventData&) override { heard += "click "; }
    void OnPointerEnter(PointerEventData&) override { heard += "enter "; }
    void OnPointerExit(PointerEventData&) override { heard += "exit "; }
    // Emptying the record on each call means an expectation covers only the events since the
    // previous Take.
    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
};

// Drag words go into the same string as the press words, which shows how the two kinds of event
// interleave.
class DragSpy : public PressSpy, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { heard += "begin "; }
    void OnDrag(PointerEventData&) override { heard += "drag "; }
    void OnEndDrag(PointerEventData&) override { heard += "end "; }
};

// Handles the click but not the press, to tell apart the object that takes a press from the
// nearest one that could take a click.
class ClickSwallower : public Component, public IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override {}
};

class EventSystemTest : public TouchTest {
protected:
    Ref<SceneObject> panel = Add(R"({"Image": {}, "rect": {"size": [600, 600]},
        "children": [{"name": "Item", "Image": {}, "children": [{"name": "Icon", "Image": {}}]}]})");
    // Initialised from panel, so it must stay declared after it.
    Ref<PressSpy> item = panel->Find("Item")->AddComponent<PressSpy>();
};

TEST_F(EventSystemTest, APressBubblesToTheNearestHandlerAndClicksOnlyIfReleasedOverIt) {
    const auto background = panel->AddComponent<PressSpy>();
    panel->Find("Item/Icon")->AddComponent<ClickSwallower>();
    Tap();
    // Icon is on top but has no press handler, so Item takes the press and with it the click,
    // despite Icon's own click handler. Enter and exit also reach the panel, whereas the press
    // stops at Item.
    EXPECT_EQ(item->Take(), "enter down up click exit ");
    EXPECT_EQ(background->Take(), "enter exit ");

    Down();
    Up({200, 0});
    EXPECT_EQ(item->Take(), "enter down exit up ");

    item->SetEnabled(false);
    // Drops the enter and exit left over from the second press, so that the next expectation
    // starts empty.
    background->Take();
    Tap();
    EXPECT_EQ(background->Take(), "enter down up click exit ");
}

TEST_F(EventSystemTest, AnAncestorsDragTakesTheFingerBeyondTheThreshold) {
    const auto list = panel->AddComponent<DragSpy>();
    Down();
    Move({5, 0});
    EXPECT_EQ(list->Take(), "enter ");
    // A move of 5 stays below the threshold and 20 passes it. The list then hears begin and drag
    // for the same move, while Item gets its up without a click.
    Move({20, 0});
    Up({20, 0});
    EXPECT_EQ(list->Take(), "begin drag end exit ");
    EXPECT_EQ(item->Take(), "enter down up exit ");
}

TEST_F(EventSystemTest, BlockingLetsGoWithoutAClickAndIgnoresPressesMadeMeanwhile) {
    const Ref<EventSystem> events = EventSystem::Current();
    Down();
    events->SetEnabled(false);
    Up();
    EXPECT_EQ(item->Take(), "enter down up exit ");

    Down();
    // The input still counts the finger, so it is the event system that has to ignore a press
    // begun while it was disabled, even after it is enabled again.
    EXPECT_EQ(Engine::Get<Input>().TouchCount(), 1);
    events->SetEnabled(true);
    Up();
    EXPECT_EQ(item->Take(), "");
}

TEST_F(EventSystemTest, WhatCoversAHeldObjectPreventsItsClick) {
    Down();
    // The new image is added last and lies on top, so the release happens over it: Item hears exit
    // before up, and no click.
    Add(R"({"Image": {}})");
    Up();
    EXPECT_EQ(item->Take(), "enter down exit up ");
}

TEST_F(EventSystemTest, AButtonMayDestroyTheWholeCanvasFromItsListener) {
    const auto button = Add(R"({"Image": {}, "Button": {}})")->GetComponent<Button>();
    bool laterListenerRan = false;
    button->OnClick.Add([&] { canvas->DestroyImmediately(); });
    // Added after the listener that destroys the canvas, and therefore the button, yet it must
    // still run in the same dispatch. The second tap then checks that touching where the canvas
    // was does no harm.
    button->OnClick.Add([&] { laterListenerRan = true; });
    Tap();
    Tap();
    EXPECT_TRUE(laterListenerRan);
    EXPECT_FALSE(canvas);
}

TEST_F(EventSystemTest, RaysHitTheEnabledCollidersOfOneLayerTopmostFirst) {
    const auto add = [&](std::string_view json) { return Add(json)->GetComponent<BoxCollider>(); };
    const auto grown = add(R"({"layer": "Hit", "rect": {"pos": [80, 0]}, "BoxCollider": {"Size": [200, 10]}})");
    const auto turned =
        add(R"({"layer": "Hit", "rotation": 90, "rect": {"pos": [0, 80], "size": [200, 10]}, "BoxCollider": {}})");
    add(R"({"layer": "Hit", "rect": {"pos": [80, 0]}, "BoxCollider": {}})");
    add(R"({"layer": "Hit", "BoxCollider": {"enabled": false}})");
    add(R"({"layer": "UI", "BoxCollider": {}})");
    // A Size of 200 around x 80 spans -20 to 180 and reaches the middle; so does the 200 by 10
    // rect around y 80 once turned by 90 degrees. The third box, without a Size, does not reach
    // that far, the fourth is disabled and the fifth is on another layer. The later one added
    // comes first.
    EXPECT_THAT(CollidersAt(kMiddle, Layer::Hit), ElementsAre(turned, grown));
}

}  // namespace
}  // namespace tarnwick
