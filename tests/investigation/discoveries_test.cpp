/*
 * Checks how a component that becomes known turns into a popup, and how its id is remembered until
 * the player closes that popup. The tests move component states from Unknown to Available, then
 * compare the signals heard with PendingUnlockPopupVOIds, the list of ids still to be shown. That
 * list outlives a closed case, and RequeuePendingPopupsCommand brings its popups back. The last
 * test follows medals, which keep a pending list of their own.
 */
#include "investigation/desk_fixture.h"
#include "investigation/discoveries/progress_notification_commands.h"
#include "profile/profile_signals.h"
#include "signals/economy_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;
using Ids = std::vector<std::string>;

class DiscoveriesTest : public DeskTest {
protected:
    DiscoveriesTest() {
        OpenWith();
        WaitFor(RunCommands<TransitionInCommand, DisableGlobalInputBlockingCommand>());
    }

    template <class TSignal>
    void Note(const std::string& kind) {
        // The signal's own commands are cleared, so an announcement is noted in announced and
        // opens no popup. Call it before the state change that is to be heard.
        Shared<TSignal>().BoundChains().Clear();
        Shared<TSignal>().Add(this, [this, kind] { announced.push_back(kind); });
    }

    Ids announced;
};

TEST_F(DiscoveriesTest, OnlyWhatIsNewToThePlayerIsAnnounced) {
    Note<NewCluePopupSignal>("clue");
    Note<NewSuspectPopupSignal>("suspect");
    Note<NewCaseTraitPopupSignal>("trait");
    Note<NewSuspectTraitPopupSignal>("match");
    Note<NewGameTypePopupSignal>("bonus");
    const auto traitOf = [this](const char* suspect) {
        return Get<ISuspectModel>(suspect)->GetCaseComponentModelById("hat");
    };
    Get<ICrimeSceneModel>("hall")->VO().GameplayModeType = GameplayModeType::TilesSwap;
    // The scene must be unknown for its discovery to count as new. Both lists are emptied
    // afterwards, so that nothing from the setup is compared.
    Get("hall")->State.SetValue(Unknown);
    Case().PendingUnlockPopupVOIds.clear();
    announced.clear();

    // Six components become available but only four announcements follow. The note stays silent,
    // and the hat, which is present in the case and with both suspects, is heard once as a trait
    // and once as a match.
    for (const auto& component : {Get("note"), Get("ann"), traitOf("ann"), Get("hat"), traitOf("bob"), Get("hall")}) {
        component->State.SetValue(Available);
        // The second change is a step between two known states and must announce nothing more.
        component->State.SetValue(Active);
    }
    EXPECT_EQ(announced, (Ids{"suspect", "trait", "match", "bonus"}));
    // Three ids answer for four announcements, because the trait and the match share the id hat,
    // which is listed once.
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, (Ids{"ann", "hat", "hall"}));
}

TEST_F(DiscoveriesTest, APopupComesBackOnceAnOpeningUntilItIsClosed) {
    Get("hall")->State.SetValue(Unknown);
    Get("hall")->State.SetValue(Available);
    // This id belongs to no component. It has to vanish when the popups are queued again, and must
    // not hold up the hall.
    Case().PendingUnlockPopupVOIds.emplace_back("gone");
    Shared<SavePlayerProfileFireAndForgetSignal>().Dispatch();
    game->Wait(1);
    // Cancelling the queue is not closing a popup, so the hall remains pending when the case is
    // left and opened again.
    Shared<IPopupManager>().CancelQueue();
    Leave();
    Open();
    int dismissals = 0;
    Shared<NewCrimeScenePopupDismissedSignal>().Add(this, [&] { ++dismissals; });
    // The command runs twice, yet a single Continue empties the popups and a single dismissal is
    // counted.
    WaitFor(RunCommands<RequeuePendingPopupsCommand, RequeuePendingPopupsCommand>());
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, Ids{"hall"});

    game->ExpectText("Popups/Shown", "A new crime scene!");
    game->Tap("Popups/Shown/**/text=Continue");
    game->WaitUntil([] { return Shared<IPopupManager>().PopupsCount().GetValue() == 0; }, "the popups' end");
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, Ids{});
    EXPECT_EQ(dismissals, 1);
}

TEST_F(DiscoveriesTest, AClueASceneAndABonusSceneEachShowTheirOwnPopup) {
    const auto hall = Get<ICrimeSceneModel>("hall");
    // The story, not a search, reveals the note.
    hall->VO().Clues.clear();
    // The first tuple fixes the type of the braced rows after it. The hall comes twice, and only
    // its mode changes the title.
    for (const auto& [id, mode, title] : {std::tuple{"note", GameplayModeType::HiddenObjectClassic, "A new clue!"},
                                          {"hall", GameplayModeType::HiddenObjectClassic, "A new crime scene!"},
                                          {"hall", GameplayModeType::HiddenObjectBeatTheClock, "A bonus scene!"}}) {
        hall->VO().GameplayModeType = mode;
        // Back to Unknown, so that the hall can be discovered a second time.
        Get(id)->State.SetValue(Unknown);
        Case().PendingUnlockPopupVOIds.clear();
        Get(id)->State.SetValue(Available);
        Shared<IPopupManager>().Show();
        game->ExpectText("Popups/Shown", title);
        game->Tap("Popups/Shown/**/text=Continue");
        game->WaitUntil([] { return Shared<IPopupManager>().PopupsCount().GetValue() == 0; }, "the popup's end");
        EXPECT_EQ(Case().PendingUnlockPopupVOIds, Ids{}) << title;
    }
}

TEST_F(DiscoveriesTest, ADiscoveryMadeWhileTheCaseOpensIsNotShownTwice) {
    Get("hall")->State.SetValue(Unknown);
    Get("hall")->State.SetValue(Available);
    // Listening starts after the discovery, so what would be heard is only a second announcement
    // by the command. The first popup is still queued, and its id stays pending.
    Note<NewCrimeScenePopupSignal>("scene");
    WaitFor(RunCommands<RequeuePendingPopupsCommand>());
    EXPECT_EQ(announced, Ids{});
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, Ids{"hall"});
}

TEST_F(DiscoveriesTest, ClosingAPopupSettlesEveryIdThatItAnnounced) {
    Case().PendingUnlockPopupVOIds = {"hat", "ann", "limp"};
    const PopupRequest popup = MakeMessagePopup("", "", {ClosingButton("Seen")});
    // One popup is registered for two ids. Closing it removes hat and limp, while ann, for whom
    // nothing was registered, stays.
    Shared<RegisterPopupPayloadForCaseComponentIdSignal>().Dispatch(popup, "hat");
    Shared<RegisterPopupPayloadForCaseComponentIdSignal>().Dispatch(popup, "limp");
    const auto closed = Shared<IPopupManager>().ShowNow(popup);
    game->Tap("text=Seen");
    // The promise is waited for only after the tap, since it is the tap that closes the popup.
    WaitFor(closed);
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, Ids{"ann"});
}

TEST_F(DiscoveriesTest, WhileTheAnnouncementsAreOffADiscoveryPassesUnannouncedAndUnremembered) {
    Note<NewSuspectPopupSignal>("suspect");
    Get("ann")->State.SetValue(Unknown);
    Get("bob")->State.SetValue(Unknown);
    Case().PendingUnlockPopupVOIds.clear();

    WaitFor(RunCommands<DisableProgressNotificationCommand>());
    Get("ann")->State.SetValue(Available);
    EXPECT_EQ(announced, Ids{});
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, Ids{});

    // Switching them on twice still announces each discovery once.
    WaitFor(RunCommands<EnableProgressNotificationCommand, EnableProgressNotificationCommand>());
    Get("bob")->State.SetValue(Available);
    EXPECT_EQ(announced, Ids{"suspect"});
    // ann was met while the announcements were off, and switching them on does not make up for
    // her.
    EXPECT_EQ(Case().PendingUnlockPopupVOIds, Ids{"bob"});
}

TEST_F(DiscoveriesTest, MedalsRiseOneStepAtATime) {
    using enum MedalType;
    Case().StarsAttained.SetValue(Case().VO().MaxStars);
    // Full stars, a finished additional investigation and a wrong accusation together earn no
    // medal: the right accusation must come first.
    Shared<AdditionalInvestigationCompletedSignal>().Dispatch();
    Shared<SuspectAccusationCompleteSignal>().Dispatch(false, Get<ISuspectModel>("ann"));
    EXPECT_EQ(Case().HighestMedalObtained, None);

    Shared<SuspectAccusationCompleteSignal>().Dispatch(true, Get<ISuspectModel>("bob"));
    EXPECT_EQ(Case().HighestMedalObtained, Bronze);
    // Each signal now lifts the medal by one step, from Bronze to Silver and then to Gold, and
    // each step leaves its own popup pending.
    Shared<AdditionalInvestigationCompletedSignal>().Dispatch();
    Shared<AdditionalInvestigationCompletedSignal>().Dispatch();
    EXPECT_EQ(Case().HighestMedalObtained, Gold);
    EXPECT_EQ(Case().PendingMedalPopups, (std::vector{Bronze, Silver, Gold}));

    // The limit of six taps makes a popup that never closes fail the test instead of looping
    // forever.
    for (int popup = 0; popup < 6 && !Case().PendingMedalPopups.empty(); ++popup) {
        game->Tap("Popups/Shown/**/Buttons/*");
        game->Wait(1);
    }
    EXPECT_TRUE(Case().PendingMedalPopups.empty());
}

}  // namespace
}  // namespace tarnwick
