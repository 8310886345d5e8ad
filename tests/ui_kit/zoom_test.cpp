/*
 * Drives a zoomable view with wheel, pinch, drag and direct requests, and checks its zoom, its
 * position and the events it raises. The fixture ties the three parts together: the scroll rect
 * holds the content, a mediator on the same object gives access to it, and the service, once the
 * mediator is registered, takes requests and reports starts and ends. Those reports are collected
 * in `events` in the order they arrive.
 */
#include <gmock/gmock.h>

#include "engine/reflect/type_registry.h"
#include "support/touch_test.h"
#include "ui_kit/zoom/zoom_mediator.h"
#include "ui_kit/zoom/zoom_service.h"
#include "ui_kit/zoom/zoomable_scroll_rect.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class PlainZoomMediator : public ZoomMediator {
public:
    // Dereferenced unchecked, so this component belongs on an object that already has a
    // ZoomableScrollRect.
    ZoomableScrollRect& Scroll() const override { return *GetComponent<ZoomableScrollRect>(); }
    bool IsInHitzone(const Ref<SceneObject>&) const override { return true; }
};

/// A zoomable view that fills the screen, around content of the same size.
class ZoomTest : public TouchTest, public Tracked {
protected:
    ZoomTest() {
        // Has to come before the JSON below, which names the type.
        Engine::Get<TypeRegistry>().Add<ZoomableScrollRect>();
        const auto view = Add(R"({"rect": {"anchor": "stretch"},
            "ZoomableScrollRect": {"Content": "@Content", "MovementType": "Clamped", "ScrollSensitivity": 0},
            "children": [{"name": "Content", "rect": {"size": [1280, 720]}, "Image": {}}]})");
        scroll = view->GetComponent<ZoomableScrollRect>();
        mediator = view->AddComponent<PlainZoomMediator>().As<IZoomMediator>();
        service.Register(mediator);
        service.ZoomStart.Add(this, [this] { events.emplace_back("zoom"); });
        service.DragStart.Add(this, [this] { events.emplace_back("drag"); });
        service.DragEnd.Add(this, [this] { events.emplace_back("drop"); });
        Step();
    }

    // Places the pointer once, then turns the wheel by one notch before each step, so every frame
    // handles its own notch.
    void Wheel(Vec2 point, float notch, int frames) {
        Engine::Get<Input>().FingerMove(Input::kMouse, kMiddle + point);
        for (int frame = 0; frame < frames; ++frame) {
            Engine::Get<Input>().TurnWheel({0, notch});
            Step();
        }
    }

    // Moves in two stages, so that a drag begun at the halfway point still has a move left to
    // follow.
    void Drag(Vec2 by) {
        Down();
        Move(by / 2);
        Move(by);
        Up(by);
    }

    Transform& Content() const { return scroll->Content->transform; }

    ZoomService service;
    Ref<ZoomableScrollRect> scroll;
    Ref<IZoomMediator> mediator;
    std::vector<std::string> events;
};

TEST_F(ZoomTest, TheWheelZoomsAroundThePointerWithinTheLimitsAndNeverUncoversAnEdge) {
    int changes = 0;
    scroll->WindowToContentChanged.Add(this, [&] { ++changes; });
    Wheel({200, 100}, 1, 5);
    EXPECT_NEAR(scroll->Zoom(), 1.5, 0.001);
    // At zoom 1 the content is centred, so its point (200, 100) lay under the pointer and has to
    // stay there.
    EXPECT_LT(Distance(Content().ToWorld({200, 100}), kMiddle + Vec2{200, 100}), 0.1);

    Wheel({200, 100}, 1, 8);
    EXPECT_EQ(scroll->Zoom(), 2);
    // Each notch adds 0.1. Five reach 1.5 and five more reach 2; the last three of the eight
    // change nothing and are not reported.
    EXPECT_EQ(changes, 10);

    Wheel({-600, -300}, -1, 12);
    EXPECT_EQ(scroll->Zoom(), 1);
    // At zoom 1 the content is just as large as the view, so any offset would uncover an edge,
    // wherever the pointer is.
    EXPECT_LT(Content().anchoredPosition.Length(), 0.1);
}

TEST_F(ZoomTest, APinchOfAHundredPixelsIsOneStep) {
    scroll->ZoomSpeed = 0.5F;
    Input& input = Engine::Get<Input>();
    input.FingerDown(1, kMiddle - Vec2{50, 0});
    input.FingerDown(2, kMiddle + Vec2{50, 0});
    // Lets the view see the fingers 100 pixels apart before they spread to 200. The growth of 100
    // is one step of 0.5.
    Step();
    input.FingerMove(1, kMiddle - Vec2{100, 0});
    input.FingerMove(2, kMiddle + Vec2{100, 0});
    Step();

    EXPECT_NEAR(scroll->Zoom(), 1.5, 0.001);
    EXPECT_FALSE(service.IsZooming());
    EXPECT_FALSE(service.IsDragging());
}

TEST_F(ZoomTest, OnlyEnabledContentThatIsLargerThanTheViewIsDragged) {
    Drag({100, 0});
    // Zooming around the middle leaves the content centred, so the position checked below shows
    // that neither drag moved it.
    service.ZoomAroundPivot(kMiddle, {2, 2});
    service.SetZoomEnabled(false);
    Drag({100, 0});
    EXPECT_EQ(Content().anchoredPosition, Vec2{});

    service.SetZoomEnabled(true);
    Drag({100, 0});
    EXPECT_GT(Content().anchoredPosition.x, 40);
    // One drag and one drop: the two refused drags raised no events.
    EXPECT_THAT(events, ElementsAre("zoom", "drag", "drop"));
}

TEST_F(ZoomTest, AnimatedZoomsEndAtTheirLimitEvenWhileDisabled) {
    // Steps of 0.3 do not fit evenly between 1 and 2: three make 1.9 and four 2.2, so an exact 2
    // requires stopping at the limit.
    scroll->ZoomSpeed = 0.3F;
    service.SetZoomEnabled(false);
    // Already at zoom 1, so there is nothing to wait for.
    EXPECT_TRUE(service.ResetZoom().IsResolved());

    const Promise<> zoomedIn = service.ZoomAt({100, 100});
    EXPECT_TRUE(zoomedIn.IsPending());
    Step(5);
    EXPECT_TRUE(zoomedIn.IsResolved());
    EXPECT_EQ(scroll->Zoom(), 2);

    const Promise<> zoomedOut = service.ResetZoom();
    Step(5);
    EXPECT_TRUE(zoomedOut.IsResolved());
    EXPECT_EQ(scroll->Zoom(), 1);
}

TEST_F(ZoomTest, WithoutAViewEveryRequestIsDoneAtOnce) {
    service.Unregister(mediator);
    Wheel({}, 1, 1);

    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(service.ResetZoom().IsResolved());
    EXPECT_TRUE(service.ZoomAt({}).IsResolved());
    // The mediator would accept any object as inside its zone, so false shows that it is no longer
    // asked.
    EXPECT_FALSE(service.IsDragging() || service.IsZooming() || service.IsInHitZone(canvas));
}

}  // namespace
}  // namespace tarnwick
