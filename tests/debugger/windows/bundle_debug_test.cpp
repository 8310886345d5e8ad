/*
 * Checks the overlay that reports asset bundle loading: the texts it builds, how long it stays up,
 * and its pixels on a real frame. BuildLabels stores a header and body lines that are read back
 * through static getters, and returns whether a bundle has failed.
 */
#include "content/library/debug/ui_asset_bundle_debug.h"

#include "content/library/content_manager.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

// Every record has the same sizes, 1024 of 2048 bytes, so the header's memory figures are simply
// the bundle count times these.
std::shared_ptr<const AssetBundleInfo> Record(std::string id, BundleLoadState state, float progress = 0,
                                              std::string error = {}) {
    auto info = std::make_shared<AssetBundleInfo>();
    info->Id = std::move(id);
    info->LoadState = state;
    info->Progress = progress;
    info->Error = std::move(error);
    info->CurrentSizeInBytes = 1024;
    info->MaxSizeInBytes = 2048;
    return info;
}

using UIAssetBundleDebugTest = EngineTest;

TEST_F(UIAssetBundleDebugTest, TheHeaderCountsTheLoadedBundlesAndTheBodyListsThoseUnderWayOrFailed) {
    using enum BundleLoadState;
    EXPECT_FALSE(UIAssetBundleDebug::BuildLabels({}));
    EXPECT_EQ(UIAssetBundleDebug::HeaderLabel(), "");
    EXPECT_THAT(UIAssetBundleDebug::BodyLabels(), testing::IsEmpty());

    EXPECT_FALSE(UIAssetBundleDebug::BuildLabels(
        {Record("a", Success), Record("b", Initializing), Record("ui", InProgress, 0.456F)}));
    // One of three loaded gives 33%, and three records give 3 of 6 kB. The body leaves out the
    // loaded bundle and the one still initializing, and rounds 0.456 to 46%.
    EXPECT_EQ(UIAssetBundleDebug::HeaderLabel(), "[AssetBundleManager] [33%] Items: [1/3] Memory: [3.00kB/6.00kB]");
    EXPECT_THAT(UIAssetBundleDebug::BodyLabels(), testing::ElementsAre("[ui] [InProgress]... [46%]"));

    std::vector<std::shared_ptr<const AssetBundleInfo>> eight{Record("a", Success)};
    // With one loaded, six under way and one failed, the header's share is 1 / 8 = 12.5%, an exact
    // half that tests the rounding.
    for (int other = 0; other < 6; ++other) {
        eight.push_back(Record(fmt::format("loading_bundle_{}", other), InProgress, 0.125F));
    }
    eight.push_back(Record("gone", Failure, 0, "no such file"));
    EXPECT_TRUE(UIAssetBundleDebug::BuildLabels(eight));
    // 12.5 goes to the even neighbour, for the header and for the progress alike.
    EXPECT_THAT(UIAssetBundleDebug::HeaderLabel(), testing::StartsWith("[AssetBundleManager] [12%] Items: [1/8]"));
    EXPECT_EQ(UIAssetBundleDebug::BodyLabels().front(), "[loading_bundle_0] [InProgress] [12%]");
    EXPECT_EQ(UIAssetBundleDebug::BodyLabels().back(), "[gone] [Failure].... -> <color=red>no such file</color>");
}

TEST_F(UIAssetBundleDebugTest, ItShowsForFifteenSecondsAndAfterThatOnlyWhileABundleHasFailed) {
    // The first call starts the clock, so the times count from 100 and the window closes at
    // exactly 115. The calls depend on each other and must stay in this order.
    EXPECT_TRUE(UIAssetBundleDebug::IsShowing(false, 100));
    EXPECT_TRUE(UIAssetBundleDebug::IsShowing(false, 114.9));
    EXPECT_FALSE(UIAssetBundleDebug::IsShowing(false, 115));
    EXPECT_TRUE(UIAssetBundleDebug::IsShowing(true, 200));
    EXPECT_FALSE(UIAssetBundleDebug::IsShowing(false, 201));
}

class BundleOverlayGameTest : public GameTest {};

TEST_F(BundleOverlayGameTest, AFailedBundleLoadKeepsARedLineOverTheGame) {
    StartAtLandingMenu();
    game->Logs().Allow("missing_bundle");
    BundleTask load = ContentManager::Instance()->Bundles().LoadAssetBundle("missing_bundle");
    // Advance returns false once the load has ended, and only then is its error read. The game is
    // stepped in between so that the load can move on.
    while (load.Advance()) {
        game->Step();
    }
    ASSERT_TRUE(load.HasError());
    // Waits past the fifteen seconds, so that only the failure can still keep the overlay up.
    game->Wait(16);

    EXPECT_THAT(UIAssetBundleDebug::HeaderLabel(), testing::StartsWith("[AssetBundleManager]"));
    ASSERT_FALSE(UIAssetBundleDebug::BodyLabels().empty());
    EXPECT_THAT(UIAssetBundleDebug::BodyLabels().back(),
                testing::StartsWith("[missing_bundle] [Failure] -> <color=red>"));

    const Pixels shot = Engine::Get<Renderer>().Screenshot();
    int red = 0;
    // Rows count from the bottom: the overlay is at the top left.
    for (int y = shot.Height() - 1; y > shot.Height() * 3 / 4; --y) {
        for (int x = 0; x < shot.Width() / 2; ++x) {
            const Color32 pixel = shot.At(x, y);
            // High red with low green and blue counts only strongly red pixels, so white or grey
            // text does not add to the sum.
            red += pixel.r > 200 && pixel.g < 60 && pixel.b < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace tarnwick
