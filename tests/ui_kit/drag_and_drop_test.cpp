/*
 * Plays through holding, lifting, reordering and dropping list rows, with simulated touches.
 * Events are recorded twice: listeners added in code write to the journal, and events authored in
 * the template call the Witness component by method name. The expected strings therefore fix the
 * order of events as well as their number. The last test links a drop zone to a scroll view.
 */
#include "app/game_types.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/scroll_rect.h"
#include "support/touch_test.h"
#include "ui_kit/widgets/hold_and_drag.h"

namespace tarnwick {
namespace {

/// Writes down what authored events hand it.
class Witness : public Component {
public:
    // Makes both methods reachable by name, which is how the template's Target and Method entries
    // find them.
    void Describe(Fields& fields) override {
        fields.Method("Dropped", this, &Witness::Dropped);
        fields.Method("Landed", this, &Witness::Landed);
    }
    void Dropped(Ref<SceneObject> item) { heard += "authored-drop:" + (item ? item->name : "none") + ' '; }
    void Landed(int index) { heard += fmt::format("authored-cancel:{} ", index); }

    std::string heard;
};

/// A list of three rows that can be lifted and reordered, and a drop zone beside it.
class DragAndDropTest : public TouchTest, public Tracked {
protected:
    // The list spans 200 down to -200 with rows 100 high, so the first point is the middle of
    // Row0, and the second lies in the lower half of Row2, which covers 0 to -100.
    static constexpr Vec2 kRow0{-300, 150};
    static constexpr Vec2 kRow2Lower{-300, -80};
    static constexpr Vec2 kZone{300, 0};
    static constexpr Vec2 kNowhere{-100, -300};

    DragAndDropTest() {
        RegisterGameTypes();
        // Has to happen before the template is instantiated, since the template contains a
        // Witness.
        Engine::Get<TypeRegistry>().Add<Witness>();
        const std::string row = R"({"name": "Row%", "rect": {"size": [300, 100], "pivot": [0.5, 1]}, "Image": {},
            "UIHoldAndDrag": {"onCancelEvent": {"Target": "@Zone/Witness", "Method": "Landed"}},
            "UISwapPositionOnDragHover": {}})";
        std::string rows;
        // Stamps out Row0 to Row2 from one text. The comma after each is valid JSON because the
        // Gap follows as the last child.
        for (const char index : {'0', '1', '2'}) {
            std::string one = row;
            one.replace(one.find('%'), 1, 1, index);
            rows += one + ",";
        }
        const auto board = Add(R"({"name": "Board", "rect": {"anchor": "stretch"}, "children": [
            {"name": "Zone", "rect": {"pos": [300, 0], "size": [200, 200]}, "Image": {},
             "UIDropZone": {"OnItemDropEvent": {"Target": "@Zone/Witness", "Method": "Dropped"}},
             "children": [{"name": "Witness", "Witness": {}}]},
            {"name": "Scroller", "rect": {"pos": [0, -280], "size": [200, 100]}, "ScrollRect": {"Content": "@Scroller/Long"},
             "children": [{"name": "Long", "rect": {"size": [200, 2000]}}]},
            {"name": "List", "rect": {"pos": [-300, 0], "size": [300, 400]},
             "VerticalLayoutGroup": {"Align": "Top"}, "UIReorderableListWithSeparator": {"separator": "@List/Gap"},
             "children": [)" + rows +
                               R"({"name": "Gap", "rect": {"size": [300, 100]}, "LayoutElement": {}}]}]})");
        zone = board->Find("Zone");
        list = board->Find("List");
        scroller = board->Find("Scroller");
        // Gives the layout a frame to place the rows before they are touched.
        Step();
        for (const auto& row : list->Children()) {
            // The Gap is a child of the list too, but has no drag component and is passed over.
            if (const auto drag = row->GetComponent<UIHoldAndDrag>()) {
                Listen(*drag, row->name);
            }
        }
        auto& dropZone = *zone->GetComponent<UIDropZone>();
        dropZone.OnItemHoverEnterEvent.Add(this, [this] { journal += "enter "; });
        dropZone.OnItemHoverEvent.Add(this, [this] { journal += "hover "; });
        dropZone.OnItemHoverExitEvent.Add(this, [this] { journal += "exit "; });
        dropZone.OnItemDropEvent.Add(this, [this](Ref<SceneObject> item) { journal += "drop:" + item->name + ' '; });
    }

    // Reaches the events through their described field names. The fields are kept per row in
    // fieldsOf, and the name is captured by value because the handlers outlive this call.
    void Listen(UIHoldAndDrag& drag, const std::string& name) {
        drag.Describe(fieldsOf[name]);
        Fields& fields = fieldsOf[name];
        fields.At("onStartHoldEvent").As<AuthoredEvent>()->Add(this, [this, name] { journal += "lift:" + name + ' '; });
        fields.At("onReorderDropEvent").As<DropEvent>()->Add(this, [this](int i) {
            journal += fmt::format("reorder:{} ", i);
        });
        fields.At("onCancelEvent").As<DropEvent>()->Add(this, [this](int i) {
            journal += fmt::format("cancel:{} ", i);
        });
    }

    // Down takes a frame of its own, so the press lasts slightly longer than the given time.
    void Hold(Vec2 point, float seconds) {
        Down(point);
        RunFor(seconds);
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& child : list->Children()) {
            names.push_back(child->name);
        }
        return names;
    }

    std::string Witnessed() const { return zone->Find("Witness")->GetComponent<Witness>()->heard; }

    Ref<SceneObject> zone;
    Ref<SceneObject> list;
    Ref<SceneObject> scroller;
    std::map<std::string, Fields> fieldsOf;
    std::string journal;
};

TEST_F(DragAndDropTest, AShortPressLiftsNothingAndRaisesNothing) {
    Hold(kRow0, 0.2F);
    Up(kRow0);
    // Waits on after the release, so that a lift that came late would still show up in the
    // journal.
    RunFor(0.5F);
    EXPECT_EQ(journal, "");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Row0", "Row1", "Row2", "Gap"}));
}

TEST_F(DragAndDropTest, ALiftedRowLandsWhereTheGapWasAndReportsItsIndexTwice) {
    Hold(kRow0, 0.3F);
    EXPECT_EQ(journal, "lift:Row0 ");
    // The lifted row has left the list, and the Gap holds its place.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Gap", "Row1", "Row2"}));

    Move(kRow2Lower);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Row1", "Row2", "Gap"}));
    Up(kRow2Lower);
    // The Gap now lies behind Row1 and Row2, at index 2. That index is reported first as a reorder
    // and then through the cancel event, although the drop succeeded.
    EXPECT_EQ(journal, "lift:Row0 reorder:2 cancel:2 ");
    EXPECT_EQ(Witnessed(), "authored-cancel:2 ");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Row1", "Row2", "Row0", "Gap"}));
    // The component that made the row follow the finger is gone after the drop.
    EXPECT_FALSE(list->Find("Row0")->GetComponent<UIDragFollowInput>());
}

// Being 10 units away blocks the lift even after 0.4 seconds, which is longer than the 0.3 that
// suffices elsewhere. Coming back lifts the row in that same frame, without a new wait.
TEST_F(DragAndDropTest, ARowLiftsOnlyWhileThePointerIsBackNearWhereItWentDown) {
    Down(kRow0);
    Move(kRow0 + Vec2{0, -10});
    RunFor(0.4F);
    EXPECT_EQ(journal, "");
    Move(kRow0);
    EXPECT_EQ(journal, "lift:Row0 ");
}

TEST_F(DragAndDropTest, ADropZoneIsEnteredOnceAndLeftOnceEachTimeAndHearsTheDrop) {
    Hold(kRow0, 0.3F);
    journal.clear();
    // The five moves give enter, hover, exit, nothing and enter: a frame that enters raises no
    // hover, and staying outside raises nothing.
    for (const Vec2 point : {kZone, kZone + Vec2{10, 0}, kNowhere, kNowhere, kZone}) {
        Move(point);
    }
    Up(kZone);
    // One more frame after the release, before the journal is compared with its closing exit.
    Step();
    // The Gap never left the top, so the row returns to index 0. The drop is announced between the
    // reorder and the cancel event.
    EXPECT_EQ(journal, "enter hover exit enter reorder:0 drop:Row0 cancel:0 exit ");
    EXPECT_EQ(Witnessed(), "authored-drop:Row0 authored-cancel:0 ");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Row0", "Row1", "Row2", "Gap"}));
}

TEST_F(DragAndDropTest, AZoneThatIsHoveredScrollsItsListToTheTopInTwentyFrames) {
    auto& hover = *zone->AddComponent<UIScrollOnHover>();
    Fields fields = Fields::Of(hover);
    *fields.At("dropZone").As<Ref<UIDropZone>>() = zone->GetComponent<UIDropZone>();
    *fields.At("scrollRect").As<Ref<ScrollRectBase>>() = scroller->GetComponent<ScrollRectBase>();
    *fields.At("scrollUp").As<bool>() = true;
    auto& scroll = *scroller->GetComponent<ScrollRectBase>();
    // 0 is the bottom and 1 the top, so the list has its full length to travel.
    scroll.SetVerticalNormalizedPosition(0);
    Step();

    Hold(kRow0, 0.3F);
    Move(kZone);
    // The move onto the zone takes a frame that does not count towards the twenty. After 19 more
    // the list is still short of the top, and the next one completes it.
    Step(19);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.99F);
    Step();
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-5);
}

}  // namespace
}  // namespace tarnwick
