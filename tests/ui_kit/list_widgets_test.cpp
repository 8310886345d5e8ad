/*
 * Checks widgets that fill, move or hide the elements of a list: a selection list built from data,
 * a scroll list that snaps to a row, an accordion, gaps that open during a drag, and an image that
 * stops taking touches when nearly clear. Objects come from JSON and get a frame with Step where
 * layout or start-up must settle first. The tests then call the widget or send touches. Listeners
 * in the fixtures record names or row numbers, so the order of events is checked as well as the
 * final state.
 */
#include "app/game_types.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "support/touch_test.h"
#include "ui_kit/widgets/list_effects.h"
#include "ui_kit/widgets/selection_list.h"
#include "ui_kit/widgets/snap_scroll_list.h"

namespace tarnwick {
namespace {

// Data for the selection list. The list tells entries apart by pointer, so two suspects with the
// same name are two different keys.
struct Suspect : Record {
    explicit Suspect(std::string name = {}) : Name(std::move(name)) {}
    void Describe(Fields& fields) override { fields.Add("Name", Name); }
    std::string Name;
};

/// Shows a suspect's name on its card.
class SuspectCard : public Component, public IUISelectionListShowDataCallbackReceiver<Suspect> {
public:
    void ShowData(std::shared_ptr<Suspect> data) override { shown = data->Name; }
    std::string shown;
};

// This base constructor runs before those of the derived fixtures, so the component types are
// registered by the time they parse their JSON. Being Tracked lets the fixture own the listeners
// added with `this`.
class ListWidgetsTest : public TouchTest, public Tracked {
protected:
    ListWidgetsTest() { RegisterGameTypes(); }
};

class SelectionListTest : public ListWidgetsTest {
protected:
    SelectionListTest() {
        list = Add(R"({"name": "Suspects", "ToggleGroup": {}, "children": [{"name": "Cards"}]})")
                   ->AddComponent<UISelectionList>();
        list->ListRoot = list->Object()->Find("Cards");
        // Each entry shown gets its own copy of this template under Cards. The Toggle lets it join
        // the group on the list object.
        list->ListElementTemplate = Template::Parse(R"({"name": "Card", "Toggle": {}, "UISelectionListItem": {}})");
        list->OnItemSelected.Add(
            this, [this](const std::shared_ptr<Record>& data) { journal += "list:" + NameOf(data) + ' '; });
    }

    // Events carry the base Record type, so the name needs a cast. Null, or a record of another
    // type, gives "none".
    static std::string NameOf(const std::shared_ptr<Record>& data) {
        const auto suspect = std::dynamic_pointer_cast<Suspect>(data);
        return suspect ? suspect->Name : "none";
    }

    // Returns the element for the data and adds journal listeners the first time it is asked for.
    // The check against `listened` prevents a second set, which would write each event twice. What
    // an element does before its first Item call is not recorded. The data must be in the list,
    // since the result is dereferenced at once.
    UISelectionListItem& Item(const std::shared_ptr<Record>& data) {
        auto& item = *list->GetItem(data)->GetComponent<UISelectionListItem>();
        if (!listened.contains(&item)) {
            listened.insert(&item);
            item.OnSelected.Add(this, [this](const std::shared_ptr<Record>& d) { journal += "on:" + NameOf(d) + ' '; });
            item.OnUnselected.Add(this,
                                  [this](const std::shared_ptr<Record>& d) { journal += "off:" + NameOf(d) + ' '; });
        }
        return item;
    }

    Ref<UISelectionList> list;
    // Holds addresses only to tell which items already have listeners; nothing is read through
    // them.
    std::set<UISelectionListItem*> listened;
    std::string journal;
    const std::shared_ptr<Suspect> cook = std::make_shared<Suspect>("cook");
    const std::shared_ptr<Suspect> skipper = std::make_shared<Suspect>("skipper");
};

TEST_F(SelectionListTest, TheSameDataTwiceMakesTwoElementsAndKeepsTheSecond) {
    // Three entries make three children but only two keys. The lookup for cook gives child 1, the
    // second of its two elements, while child 0 stays on screen without being found by its data.
    list->Show(std::vector{cook, cook, skipper});
    EXPECT_EQ(list->Object()->Find("Cards")->ChildCount(), 3);
    EXPECT_EQ(list->GetKeys().size(), 2);
    EXPECT_EQ(list->GetItem(cook), list->Object()->Find("Cards")->Child(1));
    // An equal name is not enough, because this is a new object and so a different key.
    EXPECT_FALSE(list->GetItem(std::make_shared<Suspect>("cook")));
    EXPECT_EQ(list->GetItem(skipper)->GetComponent<Toggle>()->Group(), list->GetComponent<ToggleGroup>());
}

TEST_F(SelectionListTest, SelectingMovesTheSelectionAndAReselectableItemIsUnselectedFirst) {
    list->Show(std::vector{cook, skipper});
    struct Row {
        std::shared_ptr<Suspect> data;
        bool reselectable;
        const char* heard;
    };
    // The rows run in order on one list, so each starts from the selection that the one before
    // left. A change is heard as off for the old item, then the list's event, then on for the new
    // one. Picking the selected item again is silent unless it is reselectable, and then it goes
    // through the whole round.
    const std::vector<Row> rows{
        {cook, false, "list:cook on:cook "},
        {skipper, false, "off:cook list:skipper on:skipper "},
        {skipper, false, ""},
        {skipper, true, "off:skipper list:skipper on:skipper "},
    };
    for (const Row& row : rows) {
        // Calling Item here also attaches the listeners, which has to happen before SelectItem or
        // the first events would be lost.
        Fields fields = Fields::Of(Item(row.data));
        *fields.At("reselectable").As<bool>() = row.reselectable;
        journal.clear();
        list->SelectItem(row.data);
        EXPECT_EQ(journal, row.heard) << row.data->Name << (row.reselectable ? " again" : "");
        EXPECT_TRUE(Item(row.data).IsSelected());
        EXPECT_EQ(list->GetSelectedData(), row.data);
    }
    // Data that the list does not hold leaves the selection as it was.
    list->SelectItem(std::make_shared<Suspect>("stranger"));
    EXPECT_EQ(list->GetSelectedData(), skipper);
}

TEST_F(SelectionListTest, AnElementIsStillThereWhenItsListenersHearThatItGoes) {
    list->Show(std::vector{cook, skipper});
    list->SelectItem(cook);
    std::vector<std::string> gone;
    list->OnItemDestroyed.Add(this, [&](const Ref<UISelectionListItem>& item) {
        ASSERT_TRUE(item);
        // A parent proves that the element is still in the tree while its listeners run, so they
        // can still use its data and its place.
        gone.push_back(NameOf(item->Data) + (item->Object()->Parent() ? " in place" : " adrift"));
    });
    list->RemoveItem(cook);
    // The second removal finds no element, so it raises no event.
    list->RemoveItem(cook);
    EXPECT_THAT(gone, testing::ElementsAre("cook in place"));
    EXPECT_EQ(list->Object()->Find("Cards")->ChildCount(), 1);

    // Cook comes back behind skipper, and Clear reports the elements in that order.
    list->AddItem(cook);
    list->Clear();
    EXPECT_THAT(gone, testing::ElementsAre("cook in place", "skipper in place", "cook in place"));
    EXPECT_TRUE(list->GetKeys().empty());
    EXPECT_EQ(list->Object()->Find("Cards")->ChildCount(), 0);
    // The list keeps the selected data even though its element is gone, so a caller cannot take it
    // as proof that an element exists.
    EXPECT_EQ(list->GetSelectedData(), cook);
}

TEST_F(SelectionListTest, AnElementShowsItsDataThroughItsCardOrElseByMessage) {
    // The card type belongs to this test alone, so it has to be registered before the template
    // that names it is used.
    Engine::Get<TypeRegistry>().Add<SuspectCard>();
    list->ListElementTemplate = Template::Parse(R"({"name": "Card", "SuspectCard": {}})");
    list->Show(std::vector{cook});
    EXPECT_EQ(list->GetItem(cook)->GetComponent<SuspectCard>()->shown, "cook");
    // The template has no UISelectionListItem, so the list must have added one itself.
    EXPECT_TRUE(list->GetItem(cook)->GetComponent<UISelectionListItem>());
}

/// Six rows of 200 in a view of 400, so that the view's centre can rest on rows 1 to 4.
class SnapListTest : public ListWidgetsTest {
protected:
    SnapListTest() {
        // Builds the rows as JSON text. The doubled braces are fmt escapes, and the comma is left
        // off after the last row to keep the array valid.
        std::string rows;
        for (int i = 0; i < 6; ++i) {
            rows += fmt::format(R"({{"name": "Row{}", "rect": {{"size": [400, 200]}}, "Image": {{}},
                "UISnapableComponent": {{}}}}{})",
                                i, i < 5 ? "," : "");
        }
        view = Add(R"({"name": "View", "rect": {"size": [400, 400]}, "Image": {},
            "ScrollRect": {"Content": "@View/Rows", "Horizontal": false, "Inertia": true},
            "UISnapScrollList": {"AutoSnap": true},
            "children": [{"name": "Rows", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [400, 1200]},
                          "VerticalLayoutGroup": {}, "children": [)" +
                   rows + "]}]}");
        scroll = view->GetComponent<ScrollRectBase>();
        snap = view->GetComponent<UISnapScrollList>();
        Step();
        for (int i = 0; i < 6; ++i) {
            // The index is captured by value, so each listener records its own row.
            view->Find(fmt::format("Rows/Row{}", i))
                ->GetComponent<UISnapableComponent>()
                ->OnElementCentered.Add(this, [this, i] { centred.push_back(i); });
        }
    }

    Ref<SceneObject> view;
    Ref<ScrollRectBase> scroll;
    Ref<UISnapScrollList> snap;
    std::vector<int> centred;
};

TEST_F(SnapListTest, EachRowHasThePositionThatCentresItAndNoSidewaysShare) {
    // The content is 1200 high and the view 400, which leaves 800 to scroll, with 1 at the top.
    // Centring row n means scrolling 200n - 100, so row 1 gives 1 - 100/800 = 0.875 and row 3
    // gives 1 - 500/800 = 0.375. Rows 0 and 5 would need -100 and 900, and are held at the ends, 1
    // and 0.
    for (const auto& [row, y] : std::vector<std::pair<int, float>>{{0, 1}, {1, 0.875F}, {3, 0.375F}, {5, 0}}) {
        const Vec2 position = snap->GetChildNormalizedPosition(view->Find(fmt::format("Rows/Row{}", row)));
        EXPECT_NEAR(position.y, y, 1e-4) << row;
        // The list scrolls only up and down, so the sideways part must repeat the current value
        // and cause no movement.
        EXPECT_EQ(position.x, scroll->NormalizedPosition().x) << row;
    }
}

TEST_F(SnapListTest, TheNearestRowIsChosenWithALookAheadAlongTheVelocity) {
    // At 0.76 the list has scrolled 0.24 * 800 = 192, which puts the view's centre at 392 in the
    // content. Row 1 has its centre at 300 and row 2 at 500, so row 1 is nearer by 92 to 108. A
    // look-ahead of little more than 8 units tips the choice.
    scroll->SetVerticalNormalizedPosition(0.76F);
    Ref<SceneObject> nearest;
    snap->GetNearestElement(nearest);
    EXPECT_EQ(nearest->name, "Row1");
    // Content moving up scrolls down the list, towards row 2.
    scroll->Velocity = {0, 600};
    snap->GetNearestElement(nearest);
    EXPECT_EQ(nearest->name, "Row2");
}

TEST_F(SnapListTest, AClickThatTheListPassesOnCentresTheElementUnderIt) {
    view->AddComponent<UIListForwardDragEventToElements>();
    view->Find("Rows/Row1")->GetComponent<UISnapableComponent>()->AutoSnapOnClick = true;
    Step();
    centred.clear();
    // At the top of the list rows 0 and 1 fill the view, with centres at 100 and -100, so this tap
    // falls on row 1. The later tap is aimed at row 0, which was not given AutoSnapOnClick, and it
    // centres nothing more.
    Tap({0, -100});
    EXPECT_THAT(centred, testing::ElementsAre(1));
    EXPECT_NEAR(snap->NormalizedTargetPosition().y, 0.875F, 1e-4);
    Tap({0, 100});
    EXPECT_THAT(centred, testing::ElementsAre(1));
}

TEST_F(SnapListTest, TheElementsOfANestedListAreLeftToIt) {
    const auto inner = Add(R"({"name": "Inner", "rect": {"size": [200, 200]}, "ScrollRect": {"Content": "@Inner/Row"},
        "UISnapScrollList": {}, "children": [{"name": "Row", "children": [{"name": "Photo", "UISnapableComponent": {}}]}]})");
    inner->SetParent(view->Find("Rows/Row2"));
    // The inner list came in under row 2 after the outer one had gathered its elements, so they
    // are gathered again. The outer count stays at 6, because Photo belongs to the list nearest
    // above it.
    snap->RebuildChildren();
    EXPECT_EQ(snap->ChildrenTransforms().size(), 6);
    EXPECT_EQ(inner->GetComponent<UISnapScrollList>()->ChildrenTransforms().size(), 1);
}

TEST_F(SnapListTest, AListWithoutASpeedLimitSnapsAsSoonAsADragEnds) {
    *Fields::Of(*snap).At("velocityMin").As<float>() = 0;
    *Fields::Of(*snap).At("centerSpeed").As<float>() = 8;
    Down({0, -100});
    Move({0, -20});
    Move({0, 90});
    Up({0, 90});
    // A row is already announced once the finger has lifted, while the list may still be moving
    // towards it.
    ASSERT_FALSE(centred.empty());
    EXPECT_TRUE(RunUntil([&] { return scroll->Velocity == Vec2{}; }, 5));
    const float rest = scroll->VerticalNormalizedPosition();
    EXPECT_NEAR(rest, snap->GetChildNormalizedPosition(view->Find(fmt::format("Rows/Row{}", centred.back()))).y, 1e-3);
    // Works out the same place without the widget's help: rows 1 to 4 rest at 0.875 and then 0.25
    // lower for each row, so row 2 gives 0.625.
    EXPECT_NEAR(rest, 1 - 0.125F - 0.25F * static_cast<float>(centred.back() - 1), 1e-3);
}

TEST_F(ListWidgetsTest, AnInstantAccordionCollapsesToItsStripAndExpandsToItsContent) {
    const auto accordion = Add(
        R"({"name": "Notes", "rect": {"size": [300, 600]}, "VerticalLayoutGroup": {"ControlHeight": true}, "UIAccordion": {},
        "children": [{"name": "Tide", "Toggle": {"isOn": true}, "UIAccordionElement": {},
                      "VerticalLayoutGroup": {"ControlHeight": true},
                      "children": [{"name": "Body", "LayoutElement": {"PreferredHeight": 240}}]}]})");
    Step();
    const auto element = accordion->Find("Tide");
    element->GetComponent<Toggle>()->SetIsOn(false);
    Step();
    // Collapsing pins the preferred height to the strip of 18. Expanding sets it to -1, which
    // leaves it unset, so the layout takes the 240 that Body asks for. Each toggle needs a step
    // before the new size shows.
    EXPECT_EQ(element->GetComponent<LayoutElement>()->PreferredHeight, 18);
    EXPECT_EQ(element->transform.Size().y, 18);
    element->GetComponent<Toggle>()->SetIsOn(true);
    Step();
    EXPECT_EQ(element->GetComponent<LayoutElement>()->PreferredHeight, -1);
    EXPECT_EQ(element->transform.Size().y, 240);
}

TEST_F(ListWidgetsTest, DraggingTheThirdElementOpensTheGapsAboveItUpToTheLimit) {
    const auto list = Add(
        R"({"name": "Log", "rect": {"size": [300, 300]}, "ScrollRect": {"Content": "@Log/Lines", "Horizontal": false},
        "UIDelayElementOnScroll": {}, "children": [{"name": "Lines", "rect": {"size": [300, 600]}, "children": [
            {"name": "A", "Image": {}}, {"name": "B", "Image": {}}, {"name": "C", "Image": {}}]}]})");
    Step();
    auto& delay = *list->GetComponent<UIDelayElementOnScroll>();
    ASSERT_EQ(delay.Separators().size(), 3);
    // A separator stands in front of each line, so C comes after two lines and three separators,
    // at index 5.
    EXPECT_EQ(list->Find("Lines/C")->SiblingIndex(), 5);
    PointerEventData event;
    // The pressed object tells the widget which line was grabbed, and so which gaps lie above it.
    event.PressRaycast.Object = list->Find("Lines/C");
    delay.OnBeginDrag(event);
    const auto heights = [&] {
        std::vector<float> result;
        for (const auto& separator : delay.Separators()) {
            result.push_back(separator->CurrentHeight());
        }
        return result;
    };
    // The pulls run in order on the same separators. A pull of 0.5 opens nothing, 5 opens the gap
    // nearest C the widest, and a weaker pull of 3 does not close them again. At 9 both stop at
    // the limit of 10. The gap above A, the first line, stays shut throughout.
    for (const auto& [pull, expected] : std::vector<std::pair<float, std::vector<float>>>{
             {0.5F, {0, 0, 0}}, {5, {0, 6, 7}}, {3, {0, 6, 7}}, {9, {0, 10, 10}}}) {
        delay.SetSeparatorHeight(pull);
        EXPECT_EQ(heights(), expected) << pull;
    }
    delay.SetSeparatorHeight(0);
    RunFor(1.5F);
    // Closing need not be immediate or complete: the gaps get 1.5 seconds and 40 more calls
    // without a pull, and a rest below 0.5 is accepted.
    for (int frame = 0; frame < 40; ++frame) {
        delay.SetSeparatorHeight(0);
    }
    EXPECT_THAT(heights(), testing::Each(testing::Lt(0.5F)));
}

TEST_F(ListWidgetsTest, ANearlyClearImageAndGroupTakeNoTouches) {
    const auto object = Add(R"({"Image": {}, "CanvasGroup": {"Alpha": 0.04}, "UIEnableImageWithAlpha": {}})");
    auto& image = *object->GetComponent<Image>();
    // The image's own alpha and that of the group are set apart from each other, at 0.03 and 0.04,
    // and both count as nearly clear. The change takes effect at the next step.
    image.SetColor({1, 1, 1, 0.03F});
    Step();
    EXPECT_FALSE(image.Enabled());
    EXPECT_FALSE(object->GetComponent<CanvasGroup>()->BlocksRaycasts);
    // The image is disabled at this point, so its alpha must still be watched in that state, or it
    // could never come back.
    image.SetColor({1, 1, 1, 0.5F});
    object->GetComponent<CanvasGroup>()->Alpha = 0.5F;
    Step();
    EXPECT_TRUE(image.Enabled());
    EXPECT_TRUE(object->GetComponent<CanvasGroup>()->Interactable);
}

}  // namespace
}  // namespace tarnwick
