/*
 * Drives the notification service and its permission prompts in a running game, with a recording
 * platform that keeps what is sent to the device. The tests set the profile and the saved age, run
 * a command or tap a popup, and then look at whether the service has started. Others pause the
 * game and look at which ids reached the platform, since pausing is what posts them. The last test
 * uses no game and runs the Android and iOS services on the ids they store.
 */
#include "case/case_signals.h"
#include "economy/gate/content_gate_model.h"
#include "engine/platform/preferences.h"
#include "frame/native/local_notification_service_interface.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "profile/time_service_interface.h"
#include "screens/notifications/notification_commands.h"
#include "screens/notifications/notification_prompts.h"
#include "screens/notifications/notification_service.h"
#include "screens/notifications/notification_signals.h"
#include "support/game_test.h"

namespace tarnwick {

namespace {

using enum LocalNotifcationType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Also remembers what was posted.
class RecordingService : public MockNotificationService {
public:
    // Passes the notification on first, because GetAllNotifications is answered by the base class.
    // The copy is filed under its id, so a second post with the same id replaces the first, and
    // nothing here removes an entry on cancellation.
    void Post(const Notification& notification) override {
        MockNotificationService::Post(notification);
        posted[notification.Id] = notification;
    }

    std::map<int, Notification> posted;
};

class NotificationsTest : public GameTest {
protected:
    static constexpr int kDay = 3;
    static constexpr int kWeek = 4;
    static constexpr int kMonth = 5;
    static constexpr int kNewCase = 6;
    static constexpr int kOnboarding = 7;

    NotificationsTest() {
        StartAtLandingMenu();
        // On disk too, so that Play leads to the map.
        CompleteTutorial();
        Engine::Provide<INotificationService>(platform);
        // The new profile has to be in place before the two lines below, because Properties()
        // returns a reference into the current profile.
        Shared<PlayerModel>().SetPlayerProfile(std::make_shared<PlayerProfile>());
        Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
        Properties().LastUnlockedCaseNumber = 2;
    }

    static ILocalNotificationService& Service() { return Shared<ILocalNotificationService>(); }
    static PlayerProfileProperties& Properties() { return Shared<PlayerModel>().Properties(); }
    // The promise tells whether the player was asked: it is already resolved when no prompt is
    // shown, and stays pending while the popup waits for an answer.
    static Promise<> OpenMapAged(int age) {
        Shared<AgeGateModel>().SaveAgeGateData(age);
        return RunCommands<TryNotificationPermissionsSagaMapCommand>();
    }

    // Made before the constructor body runs, although declared below it, so the constructor can
    // already provide it.
    std::shared_ptr<RecordingService> platform = std::make_shared<RecordingService>();
};

TEST_F(NotificationsTest, APausePostsWhatIsPendingWithTheRemindersAndAResumeTakesTheRemindersBack) {
    // Ids of a reminder and of two analyses, as an earlier run could have left them; initializing
    // must clear all three.
    for (const int leftOver : {kDay, 1000, 1001}) {
        platform->Post({.Id = leftOver});
    }
    Service().Initialize();
    EXPECT_THAT(platform->GetAllNotifications(), IsEmpty());
    EXPECT_FALSE(Properties().HasAcceptedNotifications);

    // An unfinished tutorial is what adds id 7 on the pause; the analysis test below leaves the
    // tutorial completed and expects no 7.
    Properties().LastCompletedTutorialStep = TutorialSteps::None;
    Service().RegisterNotification(NEW_CASE_AVAILABLE);
    Service().RegisterNotification(ENERGY_FULL_RECHARGED);
    // Taken back before the pause, so the energy notification must be missing from the posted
    // list.
    Service().UnregisterNotification(ENERGY_FULL_RECHARGED);
    game->SetPaused(true);
    EXPECT_THAT(platform->GetAllNotifications(), ElementsAre(kNewCase, kDay, kWeek, kMonth, kOnboarding));
    EXPECT_EQ(platform->posted[kDay].Title, "Good morning, Detective");
    // One day in seconds: 24 * 60 * 60 = 86400.
    EXPECT_EQ(platform->posted[kDay].Delay, 86400);
    EXPECT_TRUE(Properties().HasAcceptedNotifications);

    game->SetPaused(false);
    EXPECT_THAT(platform->GetAllNotifications(), ElementsAre(kNewCase, kOnboarding));
}

TEST_F(NotificationsTest, EachRunningAnalysisIsPostedWithItsOwnTimeEvenAfterOneThatCameTooEarly) {
    // Registered before Initialize, so it is dropped and uses up no id: "short" still gets 1000,
    // "done" 1001 and "long" 1002.
    Service().RegisterTimerNotification(EVIDENCE_ANALYZED, "early");
    Service().Initialize();
    for (const auto& [timer, seconds] : {std::pair{"short", 60}, {"done", 90}, {"long", 600}}) {
        Shared<ITimeService>().SetDeltaTimer(timer, seconds);
        Service().RegisterTimerNotification(EVIDENCE_ANALYZED, timer);
    }
    // A timer that is finished by the time of the pause has nothing left to announce, so 1001 is
    // missing below while 1002 keeps its number.
    Shared<ITimeService>().ForceTimerCompletion("done");

    game->SetPaused(true);
    EXPECT_THAT(platform->GetAllNotifications(), ElementsAre(1000, 1002, kDay, kWeek, kMonth));
    EXPECT_EQ(platform->posted[1000].Delay, 60);
    EXPECT_EQ(platform->posted[1002].Delay, 600);
}

TEST_F(NotificationsTest, AChildIsNeverAsked) {
    EXPECT_TRUE(OpenMapAged(12).IsResolved());
    // The flag is true here although the service was not started, so the flag alone does not show
    // that notifications are running.
    EXPECT_TRUE(Properties().HasAcceptedNotifications);
    EXPECT_FALSE(Service().Initialized());
}

TEST_F(NotificationsTest, AcceptingStartsTheService) {
    const Promise<> answered = OpenMapAged(13);
    game->Aim("NotificationsPopup/**/text=OK");
    // Aiming at the button does not press it, so the promise must still be pending here.
    EXPECT_TRUE(answered.IsPending());
    game->Tap("NotificationsPopup/**/text=OK");
    WaitFor(answered);
    EXPECT_TRUE(Service().Initialized());
}

TEST_F(NotificationsTest, ClosingThePromptRefusesAndTheMapNeverAsksAgain) {
    const Promise<> answered = OpenMapAged(13);
    game->Tap("NotificationsPopup/Panel/Close");
    WaitFor(answered);
    EXPECT_FALSE(Service().Initialized());

    // Clears the mark that the prompt was already shown, so that the refusal alone has to keep the
    // second opening from asking.
    Shared<PlayerModel>().hasShowNotificationsPrompt = false;
    EXPECT_TRUE(OpenMapAged(13).IsResolved());
}

TEST_F(NotificationsTest, AnEarlierOptInStartsTheServiceButNotForAChild) {
    // The one pair that starts the service comes last, since a started service would make the
    // checks of the other pairs fail.
    for (const auto& [age, accepted] : {std::pair{13, false}, {12, true}, {13, true}}) {
        Shared<AgeGateModel>().SaveAgeGateData(age);
        Properties().HasAcceptedNotifications = accepted;
        RunCommands<InitNotificationServiceCommand>();
        EXPECT_EQ(Service().Initialized(), age == 13 && accepted);
    }
}

TEST_F(NotificationsTest, TheRequestPopupReportsEachAnswerOnce) {
    Injector::CrossContext()
        .ShareSingletons<NotificationsRequestPopupAcceptedSignal, NotificationsRequestPopupRefusedSignal>();
    std::string answers;
    Shared<NotificationsRequestPopupAcceptedSignal>().Add([&] { answers += "yes "; });
    Shared<NotificationsRequestPopupRefusedSignal>().Add([&] { answers += "no "; });
    Shared<AgeGateModel>().SaveAgeGateData(13);

    // Closing the popup counts as a refusal, hence two "no" before the "yes". OK comes last
    // because it is the answer that starts the service.
    for (const char* button : {"text=Not now", "GenericPopup/Panel/Close", "text=OK"}) {
        const Promise<> answered = RunCommands<ShowNotificationsRequestPopupCommand>();
        game->Tap(button);
        WaitFor(answered);
        WaitForLandingMenu();
    }
    EXPECT_EQ(answers, "no no yes ");
    EXPECT_TRUE(Service().Initialized());
}

/// On the map, where the cases and the content gate are known.
class CaseUnlockNotificationsTest : public NotificationsTest {
protected:
    CaseUnlockNotificationsTest() {
        game->Tap("LandingMenu/**/Play");
        game->Aim("Nodes/**/Unlocked");
        Shared<AgeGateModel>().SaveAgeGateData(13);
        Properties().HasAcceptedNotifications = false;
        // The commands get this same object, so a test chooses the next case by changing unlock
        // before it runs a command.
        Injector::CrossContext().Bind<CaseUnlockPayload>().ToValue(unlock);
    }

    std::shared_ptr<CaseUnlockPayload> unlock = std::make_shared<CaseUnlockPayload>();
};

TEST_F(CaseUnlockNotificationsTest, TheThirdCaseAsksOnceInARunAndIsAnnouncedIfItMustBeWaitedFor) {
    unlock->NextCaseId = "music_hall";
    EXPECT_TRUE(RunCommands<TryNotificationPermissionsUnlockCaseCommand>().IsResolved());

    unlock->NextCaseId = "lighthouse";
    const Promise<> answered = RunCommands<TryNotificationPermissionsUnlockCaseCommand>();
    game->Tap("NotificationsPopup/**/text=OK");
    WaitFor(answered);
    // The same case again, but the prompt was already answered in this run, so the command
    // resolves at once.
    EXPECT_TRUE(RunCommands<TryNotificationPermissionsUnlockCaseCommand>().IsResolved());

    // Zero days must come first: posted keeps its entries, so a notification sent for one day of
    // waiting would still be found in a later round with none.
    for (const int waitDays : {0, 1}) {
        Shared<IContentGateModel>().WaitDays = waitDays;
        RunCommands<SendCaseUnlockedNotificationCommand>();
        game->SetPaused(true);
        game->SetPaused(false);
        EXPECT_EQ(platform->posted.contains(kNewCase), waitDays > 0);
    }
}

using StoredNotificationsTest = EngineTest;

TEST_F(StoredNotificationsTest, IdsOutliveTheRunAndOneCancellationRemovesRepeats) {
    AndroidNotificationService first;
    for (const int id : {1, 2, 1}) {
        first.Post({.Id = id});
    }
    RestartEngine();

    AndroidNotificationService second;
    second.Initialize();
    EXPECT_THAT(second.GetAllNotifications(), ElementsAre(1, 2, 1));
    // One call removes both entries with id 1 and leaves the 2.
    second.Cancel(1);

    iOSNotificationService third;
    third.Initialize();
    // The list ends as a single 2, where the Android service above kept the repeated 1 twice.
    third.Post({.Id = 2});
    EXPECT_THAT(third.GetAllNotifications(), ElementsAre(2));
}

}  // namespace

}  // namespace tarnwick
