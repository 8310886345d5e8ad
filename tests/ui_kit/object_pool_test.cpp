/*
 * Checks an object pool through one type with two prepared arrows: it lends them inactive, grows
 * when they run out, and destroys lent ones too when it is released.
 */
#include "ui_kit/pools/object_pool.h"

#include <set>

#include "support/touch_test.h"
#include "ui_kit/popups/popup_types.h"

namespace tarnwick {

namespace {

class ObjectPoolTest : public TouchTest {
protected:
    static constexpr PoolType kType = PoolType::HintsArrow;

    ObjectPoolTest() {
        RegisterPopupTypes(Engine::Get<TypeRegistry>());
        pool.CreatePool(kType, Template::Parse(R"({"name": "Arrow", "PoolableTweenGroup": {}})"), 2);
    }

    Ref<SceneObject> Borrow() {
        Ref<SceneObject> instance = pool.GetPooledObject(kType);
        EXPECT_FALSE(instance->IsActiveSelf());
        instance->SetParent(canvas);
        instance->SetActive(true);
        return instance;
    }

    ObjectPool pool;
};

TEST_F(ObjectPoolTest, GrowsWhenAllAreLentAndReusesWhatComesBack) {
    // A second pool for the same type is ignored; the name checked below still comes from the
    // first template.
    pool.CreatePool(kType, Template::Parse(R"({"name": "Other"})"), 5);
    const std::set<SceneObject*> lent{Borrow().Get(), Borrow().Get(), Borrow().Get()};
    ASSERT_EQ(lent.size(), 3);

    const Ref<SceneObject> returned = *lent.begin();
    EXPECT_EQ(returned->name, "Arrow(Clone)");
    // No pool exists for this type, so the return has no effect and the object stays active.
    pool.ReturnToPool(PoolType::SoftCurrency, returned);
    EXPECT_TRUE(returned->IsActiveSelf());
    pool.ReturnToPool(kType, returned);
    EXPECT_FALSE(returned->Parent());
    EXPECT_EQ(Borrow(), returned);
}

TEST_F(ObjectPoolTest, ReplacesInstancesThatWereDestroyedAndDestroysLentOnesOnRelease) {
    Borrow()->DestroyImmediately();
    Borrow()->DestroyImmediately();
    // Both prepared instances are destroyed by now, so the pool must notice that and supply a live
    // one.
    const Ref<SceneObject> lent = Borrow();

    pool.ReleaseAll();
    EXPECT_FALSE(lent);
    EXPECT_FALSE(pool.HasPool(kType));
    EXPECT_FALSE(pool.GetPooledObject(kType));
}

}  // namespace

}  // namespace tarnwick
