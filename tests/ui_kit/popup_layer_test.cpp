/*
 * Opens popups over the landing menu of a running game and works them with taps, Back and signals,
 * as a player and the other screens would. Popups are requested from the shared manager, and the
 * promise of each request resolves when its popup has closed. In the scene the top one is found
 * under "Popups/Shown" and one beneath it under "Popups/Covered". Since popups move in and out,
 * tests first wait until a popup can be reached, and many end by waiting for the landing menu,
 * which shows that nothing is left in the way.
 */
#include "ui_kit/popups/popup_layer.h"
#include "driver/object_query.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "screens/settings/settings_popup.h"
#include "signals/leave_app_signals.h"
#include "support/game_test.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_commands.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

/// Undoes the settings popup's preload, as a screen that no longer needs it would.
class UnloadSettingsPopupCommand : public UnloadPreloadedPopupCommand {
    const AssetReferenceVO& Popup() const override { return PopupAssetReferences::SettingsPopup; }
};

class PopupLayerTest : public GameTest {
protected:
    static constexpr const char* kClose = "Shown/*/Panel/Close";
    // Close to a corner of the screen and clear of the popup panels, so a tap here counts as
    // outside.
    static constexpr Vec2 kOutside{20, 20};

    PopupLayerTest() { StartAtLandingMenu(); }

    static IPopupManager& Popups() { return Shared<IPopupManager>(); }
    // Has no buttons of its own, so the tests close it by its close button, a tap outside or a
    // signal.
    static PopupRequest Message(const std::string& title) { return MakeMessagePopup(title, "Text", {}); }

    void ExpectOnTop(const std::string& title) {
        game->ExpectText("Popups/Shown", title);
        // The title can already be found while the popup is still coming in, so the close button
        // has to be reachable as well.
        game->Aim(kClose);
    }

    Tracked listener;
};

TEST_F(PopupLayerTest, AButtonDispatchesThenActsThenCloses) {
    std::string calls;
    const auto signal = std::make_shared<Signal<>>();
    signal->Add([&] { calls += "signal "; });
    const auto button = std::make_shared<GenericPopupButtonModel>("Go", signal, true, [&] { calls += "action "; });
    // The same string collects the signal, the action and the closing, so the comparison at the
    // end checks their order too.
    const Promise<> closed = Popups().ShowNow(MakeMessagePopup("", "Text", {button}));
    closed.Then([&] { calls += "closed"; });

    game->Aim("text=Go");
    EXPECT_EQ(FindObjects("GenericPopupButtonView").size(), 1);
    // An empty title leaves the Title object out altogether.
    EXPECT_TRUE(FindObjects("GenericPopup/Panel/Title").empty());
    game->Tap("text=Go");
    WaitFor(closed);
    EXPECT_EQ(calls, "signal action closed");
    WaitForLandingMenu();
}

TEST_F(PopupLayerTest, TheButtonThatRefusesLooksLikeARefusal) {
    const auto spriteOf = [](const std::string& label) {
        // The search ends at the label's text object; the image with the sprite sits on its
        // parent.
        const Ref<SceneObject> button = FindObjects(fmt::format("GenericPopupButtonView*/text={}", label)).at(0);
        return button->Parent()->GetComponent<Image>()->GetSprite()->Name();
    };
    Shared<QuitApplicationConfirmationSignal>().Dispatch();
    game->Aim("text=No");
    EXPECT_EQ(spriteOf("Yes"), "ui/button_primary");
    EXPECT_EQ(spriteOf("No"), "ui/button_secondary");
    game->Tap("text=No");
    WaitForLandingMenu();
}

TEST_F(PopupLayerTest, ACoveredPopupComesBackAndIgnoresBackAndForbiddenTapsOutside) {
    const PopupRequest below = Message("Below");
    below->AllowCloseWhenClickingOutside = false;
    const Promise<> belowClosed = Popups().ShowNow(below);
    Popups().ShowNow(Message("Above"));
    ExpectOnTop("Above");

    // "Above" keeps the default, which allows this tap, so it closes and uncovers "Below".
    game->TapAt(kOutside);
    ExpectOnTop("Below");
    game->TapAt(kOutside);
    game->Back();
    // Leaves time for a closing that was started by mistake to finish, so that the pending promise
    // below means something.
    game->Wait(1);
    EXPECT_TRUE(belowClosed.IsPending());
    EXPECT_EQ(FindObjects("GenericPopup").size(), 1);

    game->Tap(kClose);
    WaitForLandingMenu();
    // With no popup open the same key asks whether to quit, which shows that it was the popup that
    // swallowed the earlier Back.
    game->Back();
    ExpectOnTop("Going off duty?");
}

// One rule for every popup that allows a tap outside: it closes as the close button would, or, with no close button,
// answers as the only button does. A popup that asks for a choice, or forbids the tap, stays.
TEST_F(PopupLayerTest, ATapOutsideClosesAPopupThatAllowsItAsItsOwnWayOutWould) {
    struct Case {
        const char* name;
        bool closeButton;
        int buttons;
        bool allowed;
        // What `calls` holds after the tap outside; "" means that the popup is still open.
        const char* afterwards;
    };
    for (const Case& row : std::initializer_list<Case>{
             {"with a close button", true, 1, true, "closed"},
             {"with only Continue", false, 1, true, "Continue closed"},
             {"with a choice", false, 2, true, ""},
             {"that forbids it", false, 1, false, ""},
         }) {
        SCOPED_TRACE(row.name);
        std::string calls;
        PopupButtons buttons;
        for (const char* label : {"Continue", "Later"}) {
            // Takes the first row.buttons labels: with 1 only "Continue" goes in, because the size
            // is 1 when "Later" comes up; with 2 both do.
            if (static_cast<int>(buttons.size()) < row.buttons) {
                // The label is captured by value because the loop variable is gone when the button
                // is pressed.
                buttons.push_back(ClosingButton(label, [&calls, label] { calls += std::string(label) + " "; }));
            }
        }
        const Promise<> closed = Popups().ShowNow(
            MakePopup({.AssetReference = PopupAssetReferences::GenericPopup,
                       .Data = std::make_shared<GenericPopupModel>(row.name, "Text", buttons, nullptr, row.closeButton),
                       .AllowCloseWhenClickingOutside = row.allowed}));
        closed.Then([&] { calls += "closed"; });
        game->Aim("Popups/Shown/**/text=Continue");
        game->TapAt(kOutside);
        game->Wait(1);
        EXPECT_EQ(calls, row.afterwards);
        // Popups that stayed are closed here, so the next row starts on an empty screen and no
        // callback is left to write into this row's `calls`.
        if (closed.IsPending()) {
            game->Tap("Popups/Shown/**/text=Continue");
            WaitFor(closed);
        }
        WaitForLandingMenu();
    }
}

TEST_F(PopupLayerTest, APopupThatAClosingOneShowsCoversWhatLayBelow) {
    Popups().ShowNow(Message("Bottom"));
    Popups().ShowNow(Message("Middle"));
    // The listener runs while "Top" is closing, so "Sequel" is requested before "Middle" has had a
    // chance to return.
    Popups().ShowNow(Message("Top")).Then([] { Popups().ShowNow(Message("Sequel")); });

    for (const char* title : {"Top", "Sequel", "Middle", "Bottom"}) {
        ExpectOnTop(title);
        // Exactly one popup may be shown at a time; "Middle" coming up together with "Sequel"
        // would make it two.
        EXPECT_EQ(FindObjects("Shown/GenericPopup").size(), 1) << title;
        game->Tap(kClose);
    }
    WaitForLandingMenu();
    EXPECT_EQ(Popups().PopupsCount().GetValue(), 0);
}

TEST_F(PopupLayerTest, ClosingACoveredPopupLeavesTheTopOneAsItIs) {
    const Promise<> settingsClosed = Popups().ShowNow(MakeSettingsPopup());
    game->Aim(kClose);
    Popups().ShowNow(Message("Above"));
    ExpectOnTop("Above");

    // Names the popup by its asset, and so reaches it although it lies covered.
    Shared<ClosePopupWithAssetIDSignal>().Dispatch("Settings");
    WaitFor(settingsClosed);
    // The top popup must still have its title and a close button that can be reached.
    ExpectOnTop("Above");
}

TEST_F(PopupLayerTest, APopupAskedToCloseWhileAPopupMovesClosesOnceTheMoveHasEnded) {
    const std::string& generic = PopupAssetReferences::GenericPopup.AssetID();
    // The view holds this promise while a popup moves, so the result tests true only during a
    // move.
    const auto moving = [] { return FindObjects("Popups")[0]->GetComponent<PopupManagerView>()->PlayingPromise(); };
    const auto opened = [](const std::string& title) {
        // The inner lambda copies the title, because it is called after `opened` has returned.
        return [title] { return !FindObjects("Popups/Shown/**/text=" + title).empty(); };
    };

    // Asked twice while it comes in: it closes once, and the second request does not reach the popup after it.
    const Promise<> first = Popups().ShowNow(Message("First"));
    game->WaitUntil(opened("First"), "the first popup");
    // Without a move in progress the requests below would take the ordinary way and the test would
    // prove nothing.
    ASSERT_TRUE(moving());
    Shared<ClosePopupWithAssetIDSignal>().Dispatch(generic);
    Shared<ClosePopupWithAssetIDSignal>().Dispatch(generic);
    WaitFor(first);
    // Uses the same asset as "First", so a leftover second request would hit this popup.
    const Promise<> second = Popups().ShowNow(Message("Second"));
    ExpectOnTop("Second");
    game->Wait(1);
    EXPECT_TRUE(second.IsPending());

    // Asked while another popup comes in over it.
    const Promise<> third = Popups().ShowNow(Message("Third"));
    game->WaitUntil(opened("Third"), "the third popup");
    ASSERT_TRUE(moving());
    const Ref<SceneObject> covered = FindObjects("Popups/Covered/GenericPopup")[0];
    // Both open popups share one asset, so only the object itself can say which of them is meant.
    Shared<ClosePopupWithGameObjectSignal>().Dispatch(covered);
    WaitFor(second);
    ExpectOnTop("Third");
    game->Tap(kClose);
    WaitFor(third);
    WaitForLandingMenu();
}

TEST_F(PopupLayerTest, InputStaysBlockedFromOneQueuedPopupUntilTheNextHasOpened) {
    Popups().QueuePopup(Message("First"));
    Popups().QueuePopup(Message("Second"));
    const Promise<> allClosed = RunCommands<ShowAndWaitForQueuedPopupsCommand>();
    ExpectOnTop("First");

    int releases = 0;
    // Added after "First" has opened, so releases that belong to its opening are not counted.
    Shared<DisableGlobalInputBlockingSignal>().Add(&listener, [&] { ++releases; });
    game->Tap(kClose);
    // The text appears before the popup can be touched, and up to this moment the input must not
    // have been released.
    game->ExpectText("Popups/Shown", "Second");
    EXPECT_EQ(releases, 0);
    ExpectOnTop("Second");
    EXPECT_TRUE(allClosed.IsPending());

    game->Tap(kClose);
    WaitFor(allClosed);
}

TEST_F(PopupLayerTest, AMissingTemplateCountsAsClosedAndBlocksNothing) {
    // The failure to load is logged under this name, which would otherwise not be expected by the
    // test.
    game->Logs().Allow("Nonesuch");
    const auto missing = Popups().AddPopup(MakePopup({.AssetReference = {"Nonesuch", "included/generic_popup"}}));
    WaitFor(*missing);
    // The queue must come to its end and not wait for a popup that can never be closed.
    EXPECT_FALSE(Popups().IsQueueStarted());
    WaitForLandingMenu();
}

TEST_F(PopupLayerTest, TheQueueWorksAfterTheLayerIsReloadedUnderAnOpenPopup) {
    Popups().ShowNow(Message("Lost"));
    ExpectOnTop("Lost");

    // The view goes away with "Lost" still in it; the manager has to forget that popup, or the
    // confirmation asked for next would not come up.
    WaitFor(RunCommands<UnloadCommonViewsSceneCommand, LoadCommonViewsCommand>());
    game->Back();
    ExpectOnTop("Going off duty?");
}

TEST_F(PopupLayerTest, TheQuitConfirmationShowsOnceAndPausesTheGameMeanwhile) {
    std::string calls;
    Shared<PauseGameSignal>().Add(&listener, [&] { calls += "pause "; });
    Shared<ResumeGameSignal>().Add(&listener, [&] { calls += "resume"; });
    Shared<QuitApplicationConfirmationSignal>().Dispatch();
    // The repeated request must open nothing: a single "No" leads back to the menu, with one pause
    // and one resume.
    Shared<QuitApplicationConfirmationSignal>().Dispatch();

    game->Tap("text=No");
    WaitForLandingMenu();
    EXPECT_EQ(calls, "pause resume");
}

TEST_F(PopupLayerTest, ALeaveAppWarningThatWasClosedDoesNotCloseALaterPopup) {
    Shared<LeaveAppWithUrlSignal>().Dispatch("https://tarnwick.example");
    game->Tap("text=OK");
    game->ExpectText("CommonViews", "https://tarnwick.example");
    // Closes the popup with the address by hand, before the game has been left at all.
    game->Tap(kClose);
    WaitForLandingMenu();

    const Promise<> later = Popups().ShowNow(Message("Later"));
    ExpectOnTop("Later");
    // Leaving and coming back is what would close the address popup; a reaction left over from it
    // would hit "Later" instead.
    game->SetPaused(true);
    game->SetPaused(false);
    game->Wait(1);
    EXPECT_TRUE(later.IsPending());
}

TEST_F(PopupLayerTest, BringingTheGameBackWhileTheShownAddressClosesLetsItCloseOnce) {
    Shared<LeaveAppWithUrlSignal>().Dispatch("https://tarnwick.example");
    game->Tap("text=OK");
    game->ExpectText("CommonViews", "https://tarnwick.example");
    // Back from the address, the game closes the popup that showed it, which is already closing.
    game->Tap(kClose);
    // Follows the tap without a wait, so the game returns while the popup is still on its way out.
    game->SetPaused(true);
    game->SetPaused(false);
    WaitForLandingMenu();
}

TEST_F(PopupLayerTest, TheSettingsSwitchMultitouchOffWhileTheyAreOpen) {
    // Set explicitly, so that the false seen below is due to the popup and the true at the end is
    // a value restored.
    Engine::Get<Input>().MultiTouchEnabled = true;
    Popups().ShowNow(MakeSettingsPopup());
    game->Aim(kClose);
    EXPECT_FALSE(Engine::Get<Input>().MultiTouchEnabled);

    game->TapAt(kOutside);
    WaitForLandingMenu();
    EXPECT_TRUE(Engine::Get<Input>().MultiTouchEnabled);
}

TEST_F(PopupLayerTest, APreloadedPopupIsLoadedOnceAndCanBeUnloaded) {
    const AssetReferenceVO& settings = PopupAssetReferences::SettingsPopup;
    // There is nothing to unload yet, so the promise is resolved at once, without an error.
    EXPECT_TRUE(Popups().UnloadPopup(settings).IsResolved());
    WaitFor(RunCommands<PreloadSettingsPopupCommand>());
    // Already loaded, so a second preload has nothing to wait for.
    EXPECT_TRUE(Popups().PreloadPopup(settings).IsResolved());

    WaitFor(Popups().UnloadPopup(settings));
    EXPECT_FALSE(Popups().IsPopupPreloaded(settings));
}

TEST_F(PopupLayerTest, AnUnloadCommandUndoesAPreloadWithoutWaitingForIt) {
    const AssetReferenceVO& settings = PopupAssetReferences::SettingsPopup;
    WaitFor(RunCommands<PreloadSettingsPopupCommand>());
    ASSERT_TRUE(Popups().IsPopupPreloaded(settings));

    EXPECT_TRUE(RunCommands<UnloadSettingsPopupCommand>().IsResolved());
    // The command has finished before the unload itself, so the state is polled until it changes.
    game->WaitUntil([&] { return !Popups().IsPopupPreloaded(settings); }, "the unload");
}

}  // namespace

}  // namespace tarnwick
