/*
 * Checks how loaded bundles are registered and shared, how dependencies between them are kept, and
 * how data assets are unloaded by category. The controller under test gets a reader supplied by
 * the fixture, which counts reads and fails on demand, so tests can advance the tasks by hand and
 * stop between its two steps. The dependency and data asset tests use the shared manager instances
 * instead.
 */
#include "content/data_assets.h"
#include "content/library/content_manager.h"
#include "support/bundle_file.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

class BundleRegisterTest : public EngineTest {
protected:
    using Status = ContentStatus<std::shared_ptr<Bundle>>;

    BundleRegisterTest() { WriteBundleFile(file, {{"a.txt", "A"}}); }

    /// Takes two steps, and fails for an id that starts with "bad".
    BundleTask Read(std::string bundleId) {
        ++reads;
        co_yield Status::CreateActive().SetProgress(0.5F);
        co_yield bundleId.starts_with("bad") ? Status::CreateError({bundleId})
                                             : Status::CreateSuccess(Bundle::Open(file));
    }

    std::filesystem::path file = dataFolder.Path() / "bundle/notes";
    int reads = 0;
    // Declared after the file and the counter that its reader uses, so it is destroyed before
    // them.
    AssetBundleController bundles{[this](const std::string& bundleId) { return Read(bundleId); }};
};

TEST_F(BundleRegisterTest, AListReadsEachBundleOnceAndEndsWithItsFirstError) {
    // Four entries but three different ids, hence three reads. The error is that of the first
    // failure in the list, though both failures are logged.
    auto list = bundles.LoadAssetBundleList({"good", "bad1", "good", "bad2"});
    list.Advance();
    EXPECT_FLOAT_EQ(list.Progress(), 0.5F);
    while (list.Advance()) {
    }
    EXPECT_EQ(list.Error().Message, "bad1");
    EXPECT_EQ(log.TakeProblems().size(), 2);
    EXPECT_TRUE(bundles.IsAssetBundleLoaded("good"));
    EXPECT_EQ(reads, 3);

    // A loaded bundle is finished on the first advance without a read. A failed one is not
    // remembered, so asking for "bad1" again makes the fourth read.
    EXPECT_FALSE(bundles.LoadAssetBundle("good").Advance());
    EXPECT_TRUE(bundles.LoadAssetBundle("bad1").Advance());
    EXPECT_EQ(reads, 4);

    const auto good = bundles.FindAssetBundleInfo("good")->AssetBundle;
    bundles.UnloadAllAssetBundles(false);
    EXPECT_FALSE(good->IsAlive());
    EXPECT_TRUE(bundles.FindAssetBundleInfoList().empty());
}

TEST_F(BundleRegisterTest, WaitersFailWhenTheReadTheyJoinedIsUnloadedOrDropped) {
    for (const bool isDropped : {false, true}) {
        // The first task does the reading and the second joins it. One advance each leaves the
        // read at its halfway step when it is broken off.
        BundleTask reader = bundles.LoadAssetBundle("good");
        BundleTask waiter = bundles.LoadAssetBundle("good");
        reader.Advance();
        waiter.Advance();
        isDropped ? reader.Dispose() : bundles.UnloadAssetBundle("good", false);
        reader.Advance();
        waiter.Advance();

        // A disposed reader ends without an error of its own, while one whose bundle was unloaded
        // reports it. The waiter fails in both cases rather than waiting forever.
        EXPECT_EQ(reader.HasError(), !isDropped);
        EXPECT_TRUE(waiter.HasError());
        EXPECT_FALSE(bundles.IsAssetBundleLoaded("good"));
        ExpectProblem("bundleId=[good] resulted with error");
    }
}

TEST_F(BundleRegisterTest, DependenciesAreTransitiveAndNeverCircular) {
    const Ref<ContentManager> manager = ContentManager::Instance();
    manager->Init().Advance();
    manager->AddDependentAssetBundleIdList("a", {"b", "b"});
    manager->AddDependentAssetBundleIdList("b", {"c"});
    // Both entries are refused with a problem each: "a" would close the circle a, b, c, a, and "c"
    // would depend on itself. The repeated "b" above is merely stored once.
    manager->AddDependentAssetBundleIdList("c", {"a", "c"});

    EXPECT_EQ(log.TakeProblems().size(), 2);
    EXPECT_THAT(manager->Dependencies().FindDependentAssetBundleIdList("a"), testing::ElementsAre("b"));
    EXPECT_TRUE(manager->Dependencies().HasDependency("a", "c"));
    EXPECT_FALSE(manager->Dependencies().HasDependency("c", "a"));
}

TEST_F(BundleRegisterTest, DataAssetsGoWithTheirCategory) {
    using enum DataAssetInfo::BundleCategory;
    std::shared_ptr<TextAsset> note;
    DataAssetManager::Instance()->Load<TextAsset>({sfx, "notes", "a"},
                                                  [&](const std::shared_ptr<TextAsset>& asset) { note = asset; });
    ASSERT_TRUE(RunUntil([&] { return note != nullptr; }));

    // Unloading another category must leave the note alone, as it was loaded under sfx.
    DataAssetManager::Instance()->UnloadBundleCategory(perk, true);
    EXPECT_TRUE(note->IsAlive());
    DataAssetManager::Instance()->UnloadBundleCategory(sfx, true);
    EXPECT_FALSE(note->IsAlive());
}

}  // namespace
}  // namespace tarnwick
