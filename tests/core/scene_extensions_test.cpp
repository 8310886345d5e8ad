#include "core/scene/authored_search.h"
#include "core/scene/component_extensions.h"
#include "core/scene/resource_extensions.h"
#include "core/scene/scene_object_extensions.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "support/bundle_file.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct Marker : Component {
    void Describe(Fields& fields) override {
        fields.Add("Number", Number);
        fields.Add("Target", Target);
        fields.Method("Add", this, &Marker::Add);
    }
    void Add(int amount) { Number += amount; }

    int Number = 0;
    Ref<SceneObject> Target;
};

struct Unplaced : Component {};

/// The tree a(b(c), d).
class SceneExtensionsTest : public EngineTest {
protected:
    const Ref<SceneObject> a = SceneObject::Create("a");
    const Ref<SceneObject> b = SceneObject::Create("b", a);
    const Ref<SceneObject> c = SceneObject::Create("xAbCx", b);
    const Ref<SceneObject> d = SceneObject::Create("d", a);
};

TEST_F(SceneExtensionsTest, SearchesGoDepthFirstAndDifferInWhetherTheStartCounts) {
    a->tags = b->tags = c->tags = d->tags = {"Clue"};
    EXPECT_THAT(FindChildrenWithTag(*a, "Clue"), ElementsAre(b, c, d));
    EXPECT_EQ(Search(*a, "a"), a);
    EXPECT_FALSE(Search(*a, "D"));
    EXPECT_EQ(SearchContains(*a, "ABC"), c);
    EXPECT_THAT(GetFullPath(*c), ElementsAre(a, b, c));
    EXPECT_TRUE(IsParentOf(*a, *c));
    EXPECT_FALSE(IsChildOf(*a, *a));

    const Ref<Marker> top = GetOrAddComponent<Marker>(*a);
    c->AddComponent<Marker>();
    EXPECT_EQ(GetOrAddComponent<Marker>(*a), top);
    EXPECT_EQ(GetComponentInParents<Marker>(*c), top);
    EXPECT_FALSE(GetComponentInParents<Marker>(*a));
    EXPECT_FALSE(GetComponentInDirectParent<Marker>(*c));
}

TEST_F(SceneExtensionsTest, ChildrenAreSwitchedMovedAndDestroyedTogether) {
    SetChildrenActive(*a, false);
    EXPECT_TRUE(a->IsActiveSelf() && c->IsActiveSelf());
    SetAllActive({{}, d}, true);
    EXPECT_EQ(GetActiveChildCount(*a), 1);

    const Ref<SceneObject> other = SceneObject::Create("other");
    other->transform.SetPosition({10, 20});
    ReparentAllChildren(*a, other);
    EXPECT_THAT(other->Children(), ElementsAre(b, d));
    EXPECT_EQ(d->transform.Position(), Vec2());

    DestroyAllChildrenImmediate(*b);
    DestroyAllChildren(*other);
    EXPECT_TRUE(!c && b && d);
    Step();
    EXPECT_FALSE(b || d);
}

TEST_F(SceneExtensionsTest, ACopiedComponentKeepsItsValuesAndTargets) {
    const Ref<Marker> original = a->AddComponent<Marker>();
    original->Number = 4;
    original->Target = c;
    EXPECT_THROW(CopyComponentTo(*original, d), std::invalid_argument);

    Engine::Get<TypeRegistry>().Add<Marker>();
    const auto copies = CopyComponentToMultiple(*original, {{}, d});
    ASSERT_THAT(copies, ElementsAre(Ref<Marker>(), d->GetComponent<Marker>()));
    EXPECT_EQ(copies[1]->Number, 4);
    EXPECT_EQ(copies[1]->Target, c);
}

TEST_F(SceneExtensionsTest, DelayedMessagesArriveWhenTheFrameEnds) {
    const Ref<Marker> marker = a->AddComponent<Marker>();
    SendMessageDelayed(a, "Add", 3);
    SendMessageDelayed(a, "Optional", {}, SendMessageOptions::DontRequireReceiver);
    SendMessageDelayed(a, "Required");
    SendMessageDelayed(d, "TooLate");
    d->DestroyImmediately();
    EXPECT_EQ(marker->Number, 0);
    Step();
    EXPECT_EQ(marker->Number, 3);
    ExpectProblem("Required has no receiver");
}

TEST(ResourceExtensionsTest, LoadsAFoldersAssetsOfOneType) {
    const TemporaryFolder assets;
    WriteBundleFile(assets.Path() / "resources",
                    {{"tips/one.txt", "1"}, {"tips/card.template.json", "{}"}, {"tipsy/two.txt", "2"}});
    const Engine engine({.assetsFolder = assets.Path()});
    EXPECT_THAT(ResourceExtensions::LoadAll<TextAsset>("tips"),
                ElementsAre(testing::Pointee(testing::Property(&TextAsset::Bytes, "1"))));
}

TEST_F(SceneExtensionsTest, WhatACommandMustFindInTheScenesIsAnErrorToMiss) {
    const Ref<Marker> marker = d->AddComponent<Marker>();
    EXPECT_EQ(FindAuthoredComponent<Marker>("Finder"), marker);
    EXPECT_EQ(FindAuthoredObject("a/d", "Finder"), d);
    EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());

    EXPECT_FALSE(FindAuthoredObject("a/nowhere", "Finder"));
    ExpectProblem("Finder found no object a/nowhere");
    EXPECT_FALSE(FindAuthoredComponent<Unplaced>("Finder"));
    ExpectProblem("Finder found no Unplaced in the loaded scenes");
}

}  // namespace
}  // namespace tarnwick
