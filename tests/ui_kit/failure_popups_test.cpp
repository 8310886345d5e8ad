/*
 * Puts the running game through failures and checks the popup that follows and the way back to the
 * landing menu. Each test starts at that menu, causes trouble by spoiling the save folder or by
 * dispatching a signal, then reads and taps what appears under CommonViews. BreakTheDisk has to
 * run before the action that needs the folder, and DismissTheInitializationFailure after it.
 */
#include "backend/backend_signals.h"
#include "driver/object_query.h"
#include "engine/platform/files.h"
#include "profile/player_model.h"
#include "profile/storage/save_folder.h"
#include "sagamap/sagamap_signals.h"
#include "support/game_test.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {
namespace {

constexpr const char* kOk = "text=OK";

class FailurePopupsTest : public GameTest {
protected:
    void SetUp() override { StartAtLandingMenu(); }

    /// A file in the save folder's place makes every write fail.
    void BreakTheDisk() {
        // The folder has to go first, because a plain file cannot be written at a path that a
        // directory still holds.
        std::filesystem::remove_all(SaveFolder::ProfileSaveFolderPath());
        Files::Write(SaveFolder::ProfileSaveFolderPath(), "");
        game->Logs().Allow("Not a directory");
    }

    void DismissTheInitializationFailure() {
        game->ExpectText("CommonViews", "could not be opened");
        game->Tap(kOk);
        WaitForLandingMenu();
    }
};

TEST_F(FailurePopupsTest, AFailedPlayLeavesTheLandingMenuUsable) {
    BreakTheDisk();
    game->Tap("LandingMenu/**/Play");
    DismissTheInitializationFailure();

    // Taking the file away frees the path, so the second Play can store a profile without a
    // restart of the game.
    std::filesystem::remove(SaveFolder::ProfileSaveFolderPath());
    game->Tap("LandingMenu/**/Play");
    game->WaitUntil([] { return Shared<PlayerModel>().GetPlayerProfile() != nullptr; }, "a profile");
}

TEST_F(FailurePopupsTest, AFailedReloadOfTheMapReturnsToTheLandingMenu) {
    BreakTheDisk();
    Shared<ReloadSagaMapSignal>().Dispatch();
    // Waiting for the old menu to go keeps the later wait from being met by the menu that stood
    // there before the reload.
    game->WaitGone("LandingMenu");
    DismissTheInitializationFailure();
}

TEST_F(FailurePopupsTest, ABadConnectionFallsBackToTheUsualTexts) {
    Shared<EnableGlobalInputBlockingSignal>().Dispatch();
    // The block above is already in force, so the tap on OK also proves that the popup can be
    // answered in spite of it. Only a message key is passed, so the "No Connection" text cannot
    // come from the signal.
    Shared<BadInternetConnectionSignal>().Dispatch({.PopupMessageKey = "ID_BACKEND_DISABLE"});
    game->ExpectText("CommonViews", "No Connection");
    game->ExpectText("CommonViews", "switched off");
    game->Tap(kOk);
    WaitForLandingMenu();
}

TEST_F(FailurePopupsTest, TheDisabledNoticeComesOnceAndClosesOnlyByItsButton) {
    Shared<DisableBackendSignal>().Dispatch();
    Shared<DisableBackendSignal>().Dispatch();
    game->Aim(kOk);
    EXPECT_THAT(FindObjects("CommonViews/**/Ribbon"), testing::IsEmpty()) << "it has no title";
    EXPECT_THAT(FindObjects("CommonViews/**/Close"), testing::IsEmpty());
    // A tap near the corner, far from the button, must leave the notice open, or the tap on OK a
    // second later would find nothing.
    game->TapAt({5, 5});
    game->Wait(1);
    game->Tap(kOk);
    WaitForLandingMenu();
}

}  // namespace
}  // namespace tarnwick
