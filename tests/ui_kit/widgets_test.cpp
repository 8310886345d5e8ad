/*
 * Builds scene objects from JSON, lets the scene run and reads back transforms, fonts, children
 * and pixels to check small UI components. Make creates the object, and Step, RunFor and RunUntil
 * let time pass before the expectations. Display size, locale and start-up state belong to the
 * engine rather than to one object, so they are set before the step, object or expectation that
 * depends on them.
 */
#include "app/game_types.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"
#include "frame/contexts/common_startup.h"
#include "support/touch_test.h"
#include "ui_kit/widgets/button_behaviours.h"
#include "ui_kit/widgets/drag_redirect.h"
#include "ui_kit/widgets/text_os_font_enforcer.h"
#include "ui_kit/widgets/ui_animations.h"
#include "ui_kit/widgets/ui_blur.h"

namespace tarnwick {

namespace {

class WidgetsTest : public EngineTest {
protected:
    // The JSON refers to component types by name, so they have to be registered before the first
    // Make.
    WidgetsTest() { RegisterGameTypes(); }

    static Ref<SceneObject> Make(const char* json) { return Instantiate(Template::Parse(json)); }
};

TEST_F(WidgetsTest, AScalePulsesAsOftenAsAskedAndThenRemovesItself) {
    const auto object =
        Make(R"({"UIScale": {"type": "MultipleTimes", "pulseNumber": 3, "To": [2, 2], "destroy": true}})");
    int peaks = 0;
    float last = 1;
    EXPECT_TRUE(RunUntil([&] {
        const float scale = object->transform.scale.x;
        // Counts upward crossings of 1.5, halfway from 1 to 2, against the frame before, so a
        // pulse that stays high for several frames adds just one.
        peaks += static_cast<int>(scale > 1.5F && last <= 1.5F);
        last = scale;
        // The scale is read before this check, so once the component is gone `last` holds the
        // scale it left behind.
        return !object->GetComponent<UIScale>();
    }));
    EXPECT_EQ(peaks, 3);
    EXPECT_FLOAT_EQ(last, 1);
}

TEST_F(WidgetsTest, OnlyALanguageThatNeedsItGetsTheSystemFontAndItsOffset) {
    constexpr const char* kLabel = R"({"TextOSFontEnforcer": {"style": "body", "size": 25}})";
    TextOSFontEnforcer::OSFontRequiredLanguages() = {SystemLanguage::Japanese};
    EXPECT_EQ(Make(kLabel)->transform.anchoredPosition.y, 0);
    EXPECT_FALSE(TextOSFontEnforcer::IsAsianFont());

    // The same JSON gave an offset of 0 above and gives -2 below, so the offset comes from the
    // language and not from the label.
    Engine::Get<SystemLocale>() = SystemLocale("ja_JP");
    const auto label = Make(kLabel);
    TextOSFontEnforcer::RegenerateOSFont();
    EXPECT_EQ(label->transform.anchoredPosition.y, -2);
    EXPECT_EQ(label->GetComponent<Text>()->GetFont(), TextOSFontEnforcer::CurrentOSFont());
}

TEST_F(WidgetsTest, TheTextSizeFollowsTheShapeOfTheScreen) {
    // 1920/1080 is 16:9, 1440/960 is 3:2 and 1024/768 is 4:3, so each screen selects another of
    // the three sizes.
    for (const auto& [screen, size] : {std::pair{Vec2{1920, 1080}, 50.F}, {{1440, 960}, 40.F}, {{1024, 768}, 30.F}}) {
        Engine::Display().size = screen;
        const auto label =
            Make(R"({"Text": {}, "UITextSizeWithRatio": {"FontSize16_9": 50, "FontSize3_2": 40, "FontSize4_3": 30}})");
        Step();
        EXPECT_EQ(label->GetComponent<Text>()->Style.Size, size);
    }
}

TEST_F(WidgetsTest, OneHighlightLiesBehindItsButtonAndLoops) {
    const auto panel = Make(R"({"children": [{"name": "Go", "Button": {}, "rect": {"anchor": "top-left"}}]})");
    const auto highlighter = Make(R"({"ButtonHighlighter": {"data": {"propertyType": "alpha", "duration": 0.2}}})")
                                 ->GetComponent<ButtonHighlighter>();
    highlighter->Highlight(panel);
    // A second request for the same panel must not add a second highlight: two children are
    // expected below, not three.
    highlighter->Highlight(panel);
    // One second is five times the duration of 0.2, so a highlight that played once would be over
    // by now.
    RunFor(1);

    ASSERT_EQ(panel->ChildCount(), 2);
    // Index 0 comes before the button among the children, which puts the highlight behind it.
    EXPECT_EQ(panel->Child(0)->name, "Highlight (Go)");
    EXPECT_EQ(panel->Child(0)->transform.WorldBounds(), panel->Child(1)->transform.WorldBounds());

    highlighter->Highlight(Ref<SceneObject>());
    EXPECT_EQ(panel->ChildCount(), 1);
}

TEST_F(WidgetsTest, AButtonsContentSinksOnlyWhileItIsPressedOnceItIsReady) {
    const auto object =
        Make(R"({"ContentOffsetButton": {"transformToOffset": "@Label"}, "children": [{"name": "Label"}]})");
    auto& button = *object->GetComponent<ContentOffsetButton>();
    // A reference to the live field, so every expectation below reads the offset of that moment.
    const float& y = object->Child(0)->transform.anchoredPosition.y;
    PointerEventData event;
    Step();
    // One step after creation the button is not ready yet, and the press is ignored.
    button.OnPointerDown(event);
    EXPECT_EQ(y, 0);

    RunFor(0.2F);
    button.OnPointerDown(event);
    EXPECT_EQ(y, -15);
    // Leaving while pressed lifts the content and coming back sinks it again. After the release,
    // entering has no such effect.
    button.OnPointerExit(event);
    EXPECT_EQ(y, 0);
    button.OnPointerEnter(event);
    EXPECT_EQ(y, -15);
    button.OnPointerUp(event);
    button.OnPointerEnter(event);
    EXPECT_EQ(y, 0);
}

TEST_F(WidgetsTest, AMaskStaysInsideItsAreaAndLeavesItsContentStill) {
    const auto area = Make(R"({"rect": {"size": [400, 400]}, "children": [
        {"name": "Window", "UIMask": {"ParentRT": "@..", "MyChild": "@View"}, "children": [{"name": "View"}]}]})");
    Step();
    const auto mask = area->GetComponentInChildren<UIMask>();

    EXPECT_TRUE(mask->MoveTo({40, 0}, 1, 5));
    // The area reaches 200 to each side of its centre. The move to -900 is cut to -150, leaving 50
    // for half the window, while y, being within range, stays 60.
    EXPECT_FALSE(mask->MoveTo({-900, 60}, 1, 5));
    EXPECT_EQ(mask->GetTransform().LocalPosition(), Vec2(-150, 60));
    EXPECT_EQ(mask->MyChild->transform.Position(), Vec2());
}

TEST_F(WidgetsTest, ACanvasGetsAMainCameraOnceStartUpIsOver) {
    const auto canvas = Make(R"({"Canvas": {"Mode": "Camera"}, "AssignCamera": {}})")->GetComponent<Canvas>();
    EXPECT_FALSE(canvas->WorldCamera());

    // No step follows, so the camera has to be there as soon as start-up is reported complete.
    Engine::Get<CommonStartup>().SetCommonStartupIsCompleted(true);
    EXPECT_TRUE(canvas->WorldCamera());
    EXPECT_EQ(canvas->WorldCamera(), Camera::Main());
}

TEST_F(WidgetsTest, AFillerScalesItsCanvasUntilItCoversTheView) {
    Engine::Display().size = {1000, 500};
    const auto camera = Make(R"({"Camera": {"OrthographicSize": 5}, "CameraFiller": {"vfxCanvas": "@Effects"},
        "children": [{"name": "Effects", "Canvas": {"Mode": "World"}, "rect": {"size": [100, 100]}}]})");
    Step();
    // Size 5 is half the view's height, so the view is 10 high and, at 1000 by 500, 20 wide: 20 /
    // 100 = 0.2.
    EXPECT_FLOAT_EQ(camera->Child(0)->transform.scale.x, 0.2F);

    Engine::Display().size = {400, 500};
    Step();
    // Now the view is 8 wide and 10 high. Width asks for 0.08 and height for 0.1, and the larger
    // is needed to cover both.
    EXPECT_FLOAT_EQ(camera->Child(0)->transform.scale.x, 0.1F);
}

TEST_F(WidgetsTest, ABlurSpreadsItsPictureAndLeavesTheSharedSpriteSharp) {
    Pixels halves(32, 32, {0, 0, 0, 255});
    for (int y = 0; y < 16; ++y) {
        std::ranges::fill(halves.Row(y), Color32{255, 255, 255, 255});
    }
    const auto sharp = std::make_shared<Sprite>(std::make_shared<Texture>(halves));
    const auto image = Make(R"({"Image": {}})")->GetComponent<Image>();
    image->SetSprite(sharp);
    image->Node().AddComponent<UIBlur>();

    // Rows 0 to 15 are white, so row 17 is black until blurring carries some white across the
    // edge.
    EXPECT_GT(image->GetSprite()->GetTexture()->GetPixels().At(16, 17).r, 0);
    EXPECT_EQ(sharp->GetTexture()->GetPixels().At(16, 17).r, 0);
}

using DragRedirectTest = TouchTest;

TEST_F(DragRedirectTest, AListScrollsUnderARowThatJoinedItLater) {
    const auto list = Add(R"({"rect": {"size": [400, 400]}, "ScrollRect": {"Content": "@Rows"},
        "children": [{"name": "Rows", "rect": {"size": [400, 2000]}}]})");
    const auto row = Add(R"({"rect": {"size": [400, 200]}, "Image": {}, "EventTrigger": {}})");
    // Added while the row has no scrolling parent, so the list has to be found after SetParent.
    row->AddComponent<UIRedirectDragEventsToScrollRectParent>();
    row->SetParent(list->Child(0));
    Step();

    Down();
    Move({0, 50});
    Move({0, 150});
    // 100 is the distance between the two moves, so the rows need not follow the first one.
    EXPECT_GE(list->Child(0)->transform.anchoredPosition.y, 100);
}

}  // namespace

}  // namespace tarnwick
