/*
 * Checks where layout groups and fitters put their children and how large they make them, by
 * comparing exact bounds after a frame. Tests add a group or fitter to a shared root, fill it with
 * plain boxes and let Step run the layout, or call LayoutSystem::Rebuild to have it at once.
 * Children are placed from the top left unless an alignment says otherwise, with y growing
 * upwards, so the first child of a column in the 400 high root ends at y 400.
 */
#include "engine/text/text.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

class LayoutTest : public EngineTest {
protected:
    LayoutTest() {
        // With its pivot in the lower left corner the root covers 0 to 600 by 0 to 400, so
        // expected bounds read as distances from that corner.
        root->transform.pivot = {0, 0};
        root->transform.sizeDelta = {600, 400};
    }

    static Ref<SceneObject> Box(const Ref<SceneObject>& parent, Vec2 size = {100, 100}) {
        const Ref<SceneObject> box = SceneObject::Create("Box", parent);
        box->transform.sizeDelta = size;
        return box;
    }

    static Rect Bounds(const Ref<SceneObject>& object) { return object->transform.WorldBounds(); }

    Ref<SceneObject> root = SceneObject::Create("Root");
};

TEST_F(LayoutTest, RowAlignsItsActiveChildrenInsideThePadding) {
    const auto row = root->AddComponent<HorizontalLayoutGroup>();
    row->Padding = {10, 20, 30, 40};
    row->Spacing = 5;
    row->Align = Alignment::BottomRight;
    const auto first = Box(root, {100, 50});
    Box(root)->SetActive(false);
    Box(root)->AddComponent<LayoutElement>()->IgnoreLayout = true;
    const auto last = Box(root, {200, 80});
    Step();
    // Worked from the right: 600 less the padding of 30 is 570, the last box takes 200 and starts
    // at 370, and the spacing of 5 puts the first at 265 to 365. Both stand on the bottom padding
    // of 20. The inactive and the ignored box cost neither width nor spacing.
    EXPECT_EQ(Bounds(first), (Rect{{265, 20}, {365, 70}}));
    EXPECT_EQ(Bounds(last), (Rect{{370, 20}, {570, 100}}));
}

TEST_F(LayoutTest, RoomGoesToMinimumsThenPreferencesThenFlexibleShares) {
    root->AddComponent<HorizontalLayoutGroup>()->ControlWidth = true;
    const auto rigid = Box(root)->AddComponent<LayoutElement>();
    rigid->MinWidth = 100;
    rigid->PreferredWidth = 300;
    const auto stretchy = Box(root)->AddComponent<LayoutElement>();
    stretchy->PreferredWidth = 100;
    stretchy->FlexibleWidth = 1;

    // At 50 the minimums of 100 and 0 are kept although they overflow. At 250 the 150 left after
    // the minimums cover half of the 300 still wanted, giving 100 + 100 and 0 + 50. At 600 both
    // get their preferred 300 and 100, and the spare 200 goes to the flexible one.
    for (const auto& [room, widths] : {std::pair(50.0F, Vec2{100, 0}), {250, {200, 50}}, {600, {300, 300}}}) {
        root->transform.sizeDelta.x = room;
        Step();
        EXPECT_EQ((Vec2{rigid->GetTransform().Size().x, stretchy->GetTransform().Size().x}), widths) << room;
    }
}

TEST_F(LayoutTest, NestedFittersAndWrappedTextSettleInOneFrame) {
    root->AddComponent<VerticalLayoutGroup>();
    root->AddComponent<ContentSizeFitter>()->Vertical = FitMode::Preferred;
    const auto note = Box(root, {200, 1});
    note->AddComponent<VerticalLayoutGroup>()->ControlWidth = true;
    note->GetComponent<VerticalLayoutGroup>()->ControlHeight = true;
    note->AddComponent<ContentSizeFitter>()->Vertical = FitMode::Preferred;
    const auto text = Box(note, {1000, 1})->AddComponent<Text>();
    text->Style.Size = 50;
    text->SetText("harbour harbour harbour");
    Box(root);

    float heightAfterLayout = 0;
    // Reads the height inside the frame, right after layout, so a result that needed a second
    // frame to settle would fail. At a width of 200 each word takes a line of 60, and the plain
    // box adds 100.
    Engine::Get<LayoutSystem>().PostLayout.AddOnce(text.Get(), [&] { heightAfterLayout = Bounds(root).Height(); });
    Step();
    EXPECT_NEAR(heightAfterLayout, 3 * 60 + 100, 0.01);
}

TEST_F(LayoutTest, ChildrenStayPutUntilTheirPlaceChangesAndWhileTheGroupIsDisabled) {
    const auto column = root->AddComponent<VerticalLayoutGroup>();
    const auto first = Box(root);
    const auto second = Box(root);
    LayoutSystem::Rebuild(*root);
    second->transform.anchoredPosition.x += 7;
    // A new object outside the root must not trigger a new arrangement of the column, so the 7
    // added by hand survives.
    Box({});
    Step();
    EXPECT_EQ(Bounds(second).min, (Vec2{7, 200}));

    column->SetEnabled(false);
    // Reordering while the group is disabled moves nothing. Enabling it applies the new order:
    // second takes the top place at y 300, and its x returns to 0.
    first->SetAsLastSibling();
    Step();
    EXPECT_EQ(Bounds(first).min, (Vec2{0, 300}));

    column->SetEnabled(true);
    Step();
    EXPECT_EQ(Bounds(second).min, (Vec2{0, 300}));
}

TEST_F(LayoutTest, GridFillsRowsOrColumns) {
    const auto grid = root->AddComponent<GridLayoutGroup>();
    grid->CellSize = {180, 100};
    grid->Spacing = {30, 10};
    for (int i = 0; i < 5; ++i) {
        Box(root);
    }
    Step();
    // Three cells and two gaps fill the width exactly, 3 * 180 + 2 * 30 = 600, so the fifth cell
    // is the second of row two: x from 210, top at 400 - 110 = 290.
    EXPECT_EQ(Bounds(root->Child(4)), (Rect{{210, 190}, {390, 290}}));
    EXPECT_EQ(PreferredHeight(*root), 210);

    // With a row count the grid fills downwards, so four cells make the first column and the fifth
    // starts the next at x 210. Two columns need 2 * 180 + 30 = 390.
    grid->Rows = 4;
    Step();
    EXPECT_EQ(Bounds(root->Child(4)).min, (Vec2{210, 300}));
    EXPECT_EQ(PreferredWidth(*root), 390);
}

TEST_F(LayoutTest, AspectFitterKeepsProportions) {
    // With a ratio of 2 a box of 100 by 100 keeps one side and derives the other. In the 600 by
    // 400 root, fitting is limited by the width and gives 600 by 300, while enveloping must cover
    // the height and gives 800 by 400.
    for (const auto& [mode, size] : {std::pair(AspectMode::WidthControlsHeight, Vec2{100, 50}),
                                     {AspectMode::HeightControlsWidth, {200, 100}},
                                     {AspectMode::FitInParent, {600, 300}},
                                     {AspectMode::EnvelopeParent, {800, 400}}}) {
        const auto fitter = Box(root)->AddComponent<AspectRatioFitter>();
        fitter->Mode = mode;
        fitter->AspectRatio = 2;
        Step();
        EXPECT_EQ(fitter->GetTransform().Size(), size) << EnumName(mode);
    }
}

}  // namespace
}  // namespace tarnwick
