/*
 * Tests the runtime inspector: how an inspector is chosen for a target, how typed text becomes a
 * field's value, and how the tree and inspector windows follow a live scene. Inspector classes are
 * declared in a global list that the module reads when it loads, so each test declares first and
 * loads afterwards. The window tests select an object, retype its fields through touches and keys,
 * and then read the component itself.
 */
#include "debugger/windows/inspector_windows.h"

#include "debugger/debugger_logging.h"
#include "debugger/module_manager.h"
#include "debugger/windows/runtime_gui_layout.h"
#include "debugger/windows/runtime_inspector.h"
#include "engine/imgui/gui.h"
#include "engine/reflect/fields.h"
#include "windows_fixture.h"

namespace tarnwick::debugger {
namespace {

enum class Coating { Matte, Gloss };
// Gives the members names that the inspector can show; a value outside the list has none.
TARNWICK_ENUM(Coating, Matte, Gloss);

/// A component with fields of the kinds that the default inspector edits, and an enumeration that it only shows.
class Spring : public Component {
public:
    // The names given here are also the ids that the tests touch; a vector adds its part, as in
    // "Rest.w".
    void Describe(Fields& fields) override {
        fields.Add("Stiffness", stiffness);
        fields.Add("Coils", coils);
        fields.Add("Label", label);
        fields.Add("Rest", rest);
        fields.Add("Coating", coating);
    }

    float stiffness = 1.5F;
    int coils = 3;
    std::string label = "brass";
    Vec4 rest{1, 2, 3, 4};
    Coating coating = Coating::Gloss;
};

// Describes no fields, and serves as a component that is added while its object is already being
// inspected.
class Damper : public Component {};

TEST(InspectorRects, SplitTheScreenInWholePixels) {
    const struct {
        float width;
        gui::GuiRect hierarchy;
        gui::GuiRect inspector;
    } cases[] = {
        {1080, {0, 0, 540, 700}, {540, 0, 540, 700}},
        {1081, {0, 0, 540, 700}, {540, 0, 540, 700}},
    };
    for (const auto& [width, hierarchy, inspector] : cases) {
        EXPECT_EQ(HierarchyRect({width, 700}), hierarchy) << width;
        EXPECT_EQ(InspectorRect({width, 700}), inspector) << width;
    }
}

// The whole text has to read as a number of the old value's type, so "1.2x" is refused, and so is
// "7.5" for an integer. The last case needs 64 bits.
TEST(RuntimeGUILayout, ATextThatIsNoNumberKeepsTheOldValue) {
    EXPECT_EQ(RuntimeGUILayout::Parsed("1.25", 1.5F), 1.25F);
    EXPECT_EQ(RuntimeGUILayout::Parsed("abc", 1.5F), 1.5F);
    EXPECT_EQ(RuntimeGUILayout::Parsed("", 1.5F), 1.5F);
    EXPECT_EQ(RuntimeGUILayout::Parsed("1.2x", 1.5F), 1.5F);
    EXPECT_EQ(RuntimeGUILayout::Parsed("-7", 3), -7);
    EXPECT_EQ(RuntimeGUILayout::Parsed("7.5", 3), 3);
    EXPECT_EQ(RuntimeGUILayout::Parsed<std::int64_t>("9000000000", 0), 9000000000);
}

class InspectorTest : public WindowsTest {
protected:
    InspectorTest() {
        // The sink captures this fixture, so the destructor has to take it away before the error
        // list is destroyed.
        DebuggerLogging::SetSink([this](DebuggerLogKind kind, std::string_view, std::string_view message) {
            if (kind == DebuggerLogKind::Error) {
                errors.emplace_back(message);
            }
        });
    }

    ~InspectorTest() override { DebuggerLogging::SetSink({}); }

    // A transform is not addressed as a component: the component stays empty and the last flag is
    // set.
    InspectedTarget TransformOf(const Ref<SceneObject>& inspected) { return {inspected, {}, true}; }

    std::vector<std::string> errors;
};

TEST_F(InspectorTest, TransformsGetTheirOwnInspectorOnlyWhileTheModuleIsLoaded) {
    const Ref<SceneObject> crate = SceneObject::Create("Crate");
    const Ref<Spring> spring = crate->AddComponent<Spring>();
    RuntimeInspector module;
    // Nothing is declared or loaded yet, so even a transform falls back to the default inspector.
    EXPECT_TRUE(dynamic_cast<DefaultRuntimeInspector*>(module.GetInspectorForType(TransformOf(crate)).get()));

    DeclareRuntimeInspector();
    module.LoadModule();
    EXPECT_TRUE(dynamic_cast<RuntimeTransformInspector*>(module.GetInspectorForType(TransformOf(crate)).get()));
    const InspectedTarget component{crate, spring, false};
    EXPECT_TRUE(dynamic_cast<DefaultRuntimeInspector*>(module.GetInspectorForType(component).get()));
    // With the fallback switched off, a type without an inspector of its own gives null.
    EXPECT_EQ(module.GetInspectorForType(component, false), nullptr);

    // Loading again starts from nothing, and so meets no duplicate.
    module.UnloadModule();
    module.LoadModule();
    EXPECT_EQ(module.CustomInspectors().size(), 1U);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(InspectorTest, OnlyAnInheritedInspectorServesTypesDerivedFromItsOwn) {
    const Ref<SceneObject> crate = SceneObject::Create("Crate");
    RuntimeInspector module;
    // The flag says whether derived types are served too. The crate's transform is not exactly a
    // Placement, so without it the default inspector answers.
    RuntimeInspectorClasses::Declare<RuntimeTransformInspector, Placement>(false);
    module.LoadModule();
    EXPECT_TRUE(dynamic_cast<DefaultRuntimeInspector*>(module.GetInspectorForType(TransformOf(crate)).get()));

    RuntimeInspectorClasses::Clear();
    RuntimeInspectorClasses::Declare<RuntimeTransformInspector, Placement>(true);
    // Both claim the same type: the first one declared keeps it, and the second is reported as an
    // error.
    RuntimeInspectorClasses::Declare<DefaultRuntimeInspector, Placement>(true);
    module.LoadModule();
    EXPECT_TRUE(dynamic_cast<RuntimeTransformInspector*>(module.GetInspectorForType(TransformOf(crate)).get()));
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Two custom inspectors")));
}

class InspectorWindowsTest : public InspectorTest {
protected:
    void SetUp() override {
        // Must come before the module is loaded, which is when declared inspectors are taken up.
        DeclareRuntimeInspector();
        AddDebugger<ModuleManager, GUIHierarchy, GUIInspector>();
        ModuleManager::LoadModule("runtimeinspector");
        crate = SceneObject::Create("Crate");
        spring = crate->AddComponent<Spring>();
    }

    void TapItem(std::string_view id) {
        const auto rect = gui::ItemRect(id);
        // On failure only this helper returns, so Retype would still send its keys to whatever has
        // the focus.
        ASSERT_TRUE(rect) << id;
        Tap({rect->x + rect->width - 4, rect->y + rect->height / 2});
    }

    /// Puts a new text into a field of the inspector, as a person does: selects the whole text and types over it.
    void Retype(std::string_view field, std::string_view text) {
        TapItem(field);
        Press(Key::A, true);
        Engine::Get<Input>().TypeText(text);
        Step(2);
    }

    Ref<SceneObject> crate;
    Ref<Spring> spring;
};

TEST_F(InspectorWindowsTest, F2ShowsTheTreeAndAClickedObjectsFieldsWhichTakeOnlyNumbersThatRead) {
    Press(Key::F2);
    Step();
    TapItem("Crate###object");
    ASSERT_TRUE(GUIInspector::inspectedObject());
    EXPECT_EQ(GUIInspector::Title(), "Inspector - Crate");
    Step(2);

    Retype("Stiffness", "1.25");
    EXPECT_EQ(spring->stiffness, 1.25F);
    Retype("Stiffness", "abc");
    // The text does not read as a number, so the value of the edit before stays, not the initial
    // 1.5.
    EXPECT_EQ(spring->stiffness, 1.25F);
    Retype("Coils", "12");
    EXPECT_EQ(spring->coils, 12);
    Retype("Label", "steel");
    EXPECT_EQ(spring->label, "steel");
    Retype("Rest.w", "9");
    EXPECT_EQ(spring->rest.w, 9);
    // Editing one part of the vector leaves the others alone.
    EXPECT_EQ(spring->rest.x, 1);

    // An enumeration shows its member's name, follows the game's changes, and takes none of its own.
    TapItem("Enum:Gloss");
    Engine::Get<Input>().TypeText("0");
    Step(2);
    EXPECT_EQ(spring->coating, Coating::Gloss);
    spring->coating = Coating::Matte;
    Step();
    EXPECT_TRUE(gui::ItemRect("Enum:Matte"));
    // No member has this value, so the field shows the bare number and does not force it back to a
    // known member.
    spring->coating = static_cast<Coating>(7);
    Step();
    EXPECT_TRUE(gui::ItemRect("Enum:7"));
    EXPECT_EQ(spring->coating, static_cast<Coating>(7));

    Press(Key::F2);
    EXPECT_FALSE(object->GetComponent<GUIInspector>()->visible());
}

TEST_F(InspectorWindowsTest, TheTreeListsTheActiveRootsByNameWhateverTheirLetterCase) {
    SceneObject::Create("apple");
    SceneObject::Create("Zed");
    // Inactive roots are left out, so this name is missing from the list below.
    SceneObject::Create("banana")->SetActive(false);
    GUIHierarchy& hierarchy = *object->GetComponent<GUIHierarchy>();
    hierarchy.Refresh();
    std::vector<std::string> names;
    for (const auto& root : hierarchy.RootObjects()) {
        names.push_back(root->name);
    }
    // Crate and Debugger come from the setup. A plain byte comparison would put "apple" last,
    // after "Zed".
    EXPECT_THAT(names, testing::ElementsAre("apple", "Crate", "Debugger", "Zed"));
}

TEST_F(InspectorWindowsTest, TheInspectedObjectFollowsItsComponentsAndIsForgottenOnceDestroyed) {
    object->GetComponent<GUIInspector>()->Show();
    GUIInspector::inspectedObject() = std::make_shared<InspectableElement>(crate);
    // Refers into the object that the window's shared pointer owns, so it must not be used once
    // that pointer is reset at the end of the test.
    InspectableElement& element = *GUIInspector::inspectedObject();
    EXPECT_EQ(element.InspectorCount(), 2U);  // the transform and the spring
    // The transform's inspector is filed under a null component.
    EXPECT_TRUE(dynamic_cast<RuntimeTransformInspector*>(element.InspectorOf(nullptr)));

    const Ref<Damper> damper = crate->AddComponent<Damper>();
    // The element picks up added and removed components when a frame runs, so each change is
    // followed by a step.
    Step();
    EXPECT_NE(element.InspectorOf(damper.Get()), nullptr);
    spring->DestroyImmediately();
    Step();
    // The damper's inspector has come and the spring's has gone, which leaves two again.
    EXPECT_EQ(element.InspectorCount(), 2U);
    EXPECT_TRUE(gui::ItemRect("Position.x"));

    crate->DestroyImmediately();
    Step();
    // The window lets go of the element by itself once its object is destroyed, and the title
    // loses the name.
    EXPECT_EQ(GUIInspector::inspectedObject(), nullptr);
    EXPECT_EQ(GUIInspector::Title(), "Inspector");
}

}  // namespace
}  // namespace tarnwick::debugger
