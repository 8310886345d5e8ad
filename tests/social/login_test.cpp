/*
 * Drives sign-in and sign-out by dispatching signals, with a login double that hands out prepared
 * answers, and checks popups, tokens, saving and input blocks afterwards. The fixture puts the
 * double in the engine and listens to the blocking, auto-save, play and achievement signals, so a
 * test dispatches one signal and then reads what the listeners kept. Reachability is set before a
 * dispatch, because the flows take different ways online and offline. The token lives in two
 * places that are checked apart: the player model for the running game and the credential store
 * for the next one.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <mutex>
#include "analytics/providers/analytics_sender.h"
#include "analytics/providers/kvx_provider.h"
#include "economy/economy_test.h"

#include "driver/object_query.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/files.h"
#include "engine/platform/network.h"
#include "profile/profile_signals.h"
#include "profile/saving/save_buffer.h"
#include "signals/social_signals.h"
#include "support/social_login_double.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {
namespace {

using enum NetworkReachability;

// Searched for as a substring in every kept log line and file, so it has to be a text that nothing
// else in the game writes.
constexpr const char* kToken = "tok-5e1f0c9a";

/// Keeps the calls of one analytics provider.
class RecordingSender : public IAnalyticsSender {
public:
    void Send(const AnalyticsCall& call) override { calls.push_back(call); }

    std::vector<AnalyticsCall> calls;
};

/// Signing in and out with a kit that answers as each test says, and what is left switched off afterwards.
class LoginTest : public EconomyTest {
protected:
    // The listeners are added after the base set-up, so they know nothing of signals that were
    // dispatched during it.
    void SetUp() override {
        EconomyTest::SetUp();
        Engine::Provide<SocialLogin>(kit);
        // Each signal overwrites its sender's entry, so the map holds the latest state: a block
        // and then a release reads false, and a sender that never spoke has no entry.
        Shared<InputBlockingChangeSignal>().Add(
            this, [this](InputBlockerSender sender, bool blocked) { blocks[sender] = blocked; });
        Shared<EnableAutoSaveWithBackendSignal>().Add(this, [this] { autoSave = true; });
        Shared<DisableAutoSaveWithBackendSignal>().Add(this, [this] { autoSave = false; });
        Shared<LandingPlaySignal>().Add(this, [this] { ++plays; });
        Shared<ReportAchievementSignal>().Add(
            this, [this](const ReportAchievementPayload& payload) { achievements.push_back(payload.id); });
    }

    static void SetOnline(bool online) {
        Engine::Get<Network>().SetReachability(online ? LocalAreaNetwork : NotReachable);
    }
    // Reads the credential store and not the model, so a test can tell the stored token from the
    // live one. Nullopt means that there is no entry, which is not the same as an entry with an
    // empty text.
    static std::optional<std::string> CachedToken() {
        return Engine::Get<CredentialStore>().Get(PlayerModel::kCachedFacebookAccessTokenKey);
    }
    static PlayerModel& Model() { return Shared<PlayerModel>(); }

    /// Nobody holds a block on input, and both kinds of saving are on.
    void ExpectSettled() {
        // A popup holds a block of its own while it springs open.
        game->Wait(1);
        for (const auto& [sender, blocked] : blocks) {
            EXPECT_FALSE(blocked) << EnumName(sender) << " still blocks input";
        }
        EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
        // A flow that never touched auto-save leaves nullopt, which passes. Only a disable signal
        // with no enable after it fails.
        EXPECT_NE(autoSave, std::optional(false));
    }

    // The engine and the test share this object, so a test can fill in answers and read the
    // request count while the game uses it.
    std::shared_ptr<SocialLoginDouble> kit = std::make_shared<SocialLoginDouble>();
    std::map<InputBlockerSender, bool> blocks;
    // Empty until the first enable or disable signal, then the latest of the two.
    std::optional<bool> autoSave;
    // Counts LandingPlaySignal, which is how a test sees that a sign-in went on into play.
    int plays = 0;
    std::vector<std::string> achievements;
};

TEST_F(LoginTest, ALandingSignInThatIsCancelledOrRefusedGivesEverythingBackAndShowsNothing) {
    SetOnline(true);
    // One answer for each round of the loop: the first attempt is cancelled, the second refused.
    kit->answers = {SocialLoginDouble::Cancel(), SocialLoginDouble::Failure()};
    game->Logs().Expect("The social network refused the sign-in");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
        ExpectSettled();
    }
    EXPECT_EQ(kit->requests, 2);
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    // Nullopt, so neither attempt left an entry behind. The failed settings sign-in further down
    // leaves an empty one instead.
    EXPECT_EQ(CachedToken(), std::nullopt);
    EXPECT_EQ(plays, 0);
    EXPECT_THAT(achievements, testing::IsEmpty());
}

TEST_F(LoginTest, TheFirstLandingSignInWelcomesThePlayerAndTheNextOnePlaysOn) {
    SetOnline(true);
    const auto kvx = std::make_shared<RecordingSender>();
    Shared<KVXAnalyticsServiceProvider>().SetSender(kvx);
    // Changed and saved before the sign-in, so that the 77 at the end shows that the guest's own
    // progress was carried on.
    Model().Properties().Currencies[CurrencyType::Xp] = 77;
    Shared<RequestSaveSignal>().Dispatch();
    game->Step(2);
    kit->answers = {SocialLoginDouble::Success(kToken, "me")};
    Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Welcome, Detective!");
    // The search gives the end iterator if no such call was sent, and the assertion stops the test
    // before that is dereferenced.
    const auto userInfo = std::ranges::find(kvx->calls, "user_info", &AnalyticsCall::name);
    ASSERT_NE(userInfo, kvx->calls.end());
    EXPECT_THAT(userInfo->payload.Dump(), testing::AllOf(testing::HasSubstr(R"("facebook_id":"me")"),
                                                         testing::HasSubstr(R"("user_id_domain":"fb")")));
    EXPECT_EQ(CachedToken(), kToken);
    EXPECT_EQ(Model().FacebookAccessToken, kToken);
    EXPECT_EQ(Model().FacebookUserId, "me");
    // The token and the user are already in place here, but play waits for the tap on Continue.
    EXPECT_EQ(plays, 0);

    // Without a backend the guest's progress cannot move into the account, which is no error: the guest plays on with
    // it, signed in, and nothing on the device is deleted.
    game->Logs().Expect("so the guest plays on with it");
    game->Tap("GenericPopup/**/text=Continue");
    game->WaitGone("GenericPopup");
    EXPECT_EQ(plays, 1);
    game->WaitFor("Nodes/**/Unlocked");
    EXPECT_EQ(Model().Properties().Balance(CurrencyType::Xp), 77);
    EXPECT_TRUE(Model().LoggedInToFacebook());
    ExpectSettled();
    // Stricter than ExpectSettled, which also accepts that no signal came: here auto-save must
    // have been switched on.
    EXPECT_EQ(autoSave, std::optional(true));
    // Reported with the first save of the signed-in player.
    EXPECT_THAT(achievements, testing::ElementsAre("SocialNetworker"));
}

TEST_F(LoginTest, TheTokenIsKeptInTheCredentialStoreAloneAndNeverLogged) {
    // Every line reaches the sink, whether or not the run is verbose; the driver takes the sink away when it goes.
    // Saves log from their own thread.
    std::mutex mutex;
    // Declared outside the lambda because the lines of both runs gather here, and the sink refers
    // to it for as long as it is set.
    std::vector<std::string> lines;
    // Called twice, the second time as the restart. The double and the connection are set again
    // after each start, while the double itself, with its answers left and its request count,
    // carries over.
    const auto playRecording = [&] {
        Play({}, [&] {
            // Redirect hands back the sink that was set, so passing null first is the way to get
            // hold of the driver's. The new sink calls it before it keeps the line, so the driver
            // still sees everything.
            const Log::Sink driver = Log::Redirect(nullptr);
            Log::Redirect([&mutex, &lines, driver](LogLevel level, std::string_view line) {
                driver(level, line);
                // Taken after the driver's sink has returned, so the lock covers the list alone.
                const std::lock_guard lock(mutex);
                lines.emplace_back(line);
            });
            StartGame();
        });
        Engine::Provide<SocialLogin>(kit);
        SetOnline(true);
    };
    playRecording();
    // One answer for each run, both with the same token; the request count of 2 after the restart
    // shows that both were used.
    kit->answers = {SocialLoginDouble::Success(kToken, "me"), SocialLoginDouble::Success(kToken, "me")};
    Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
    game->Tap("GenericPopup/**/text=Continue");
    game->WaitFor("Nodes/**/Unlocked");
    Shared<RequestSaveSignal>().Dispatch();
    game->Step(2);

    // After a restart the token is there, and the next sign-in plays on.
    playRecording();
    EXPECT_EQ(CachedToken(), kToken);
    Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
    // There is no popup to tap this time: the map has to open straight from the sign-in.
    game->WaitFor("Nodes/**/Unlocked");
    EXPECT_EQ(kit->requests, 2);

    // The game has to end before the checks, since the lines are read below without the mutex and
    // the files are searched as the run left them.
    game->Finish();
    game.reset();
    // An empty list would pass the next check without proving anything.
    EXPECT_THAT(lines, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr(kToken))));
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
        if (file.is_regular_file()) {
            EXPECT_THAT(Files::Read(file.path()).value_or(""), testing::Not(testing::HasSubstr(kToken))) << file.path();
        }
    }
}

TEST_F(LoginTest, OfflineTheCachedTokenPlaysOnFromTheLandingButNotFromATryAgain) {
    SetOnline(false);
    Model().SetCachedFacebookAccessToken("kept");
    // The token is cached, yet this sign-in must fail offline: the payload carries a signal for an
    // online success and one for a failure, and the failure popup comes with no play counted. The
    // landing sign-in below plays on with the same token.
    Shared<FacebookLoginSignal>().Dispatch(
        {.successOnlineSignal = Injector::CrossContext().Get<LandingPlaySignal>(),
         .failureSignal = Injector::CrossContext().Get<GoToSagaMapWithFacebookFailedSignal>()});
    game->ExpectText("GenericPopup", "We could not sign you in");
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    EXPECT_EQ(plays, 0);
    ExpectSettled();
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");

    std::string tokenAtPlay;
    // Takes the token at the moment of the play signal, because it must be in the model before
    // play starts; a look afterwards could not show that order. The fixture's own listener still
    // counts the play.
    Shared<LandingPlaySignal>().Add(this, [&] { tokenAtPlay = Model().FacebookAccessToken; });
    Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(tokenAtPlay, "kept");
    EXPECT_EQ(kit->requests, 0);
}

TEST_F(LoginTest, ASettingsSignInEndsWithSavingOnWhateverStepFails) {
    SetOnline(false);
    Shared<FacebookConfigureSettingsLoginSignal>().Dispatch();
    game->ExpectText("GenericPopup", "connection");
    EXPECT_EQ(kit->requests, 0);
    ExpectSettled();
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");

    // Without a backend, the guest's progress cannot move into the new account.
    SetOnline(true);
    kit->answers = {SocialLoginDouble::Success()};
    game->Logs().Expect("it cannot move to the social account");
    Shared<FacebookConfigureSettingsLoginSignal>().Dispatch();
    game->ExpectText("GenericPopup", "We could not sign you in");
    EXPECT_EQ(kit->requests, 1);
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    // An empty text and not nullopt: after this failure there is an entry with nothing in it, so
    // code that asks for a stored token has to treat both as none.
    EXPECT_EQ(CachedToken(), "");
    ExpectSettled();
}

TEST_F(LoginTest, ALogoutAsksFirstAndStopsWithEverythingOnWhenItCannotSave) {
    // Puts the player in the signed-in state by hand, in the store and in the model, without a
    // request to the double.
    Model().SetCachedFacebookAccessToken("kept");
    Model().FacebookAccessToken = "kept";

    SetOnline(false);
    Shared<FacebookPreLogoutSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Signing out needs a connection");
    ExpectSettled();
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");

    // The player thinks better of it.
    SetOnline(true);
    Shared<FacebookPreLogoutSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Sign out?");
    game->Tap("GenericPopup/**/text=Cancel");
    game->WaitGone("GenericPopup");
    ExpectSettled();
    EXPECT_EQ(Model().FacebookAccessToken, "kept");

    // The connection goes between the question and the answer.
    Shared<FacebookPreLogoutSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Sign out?");
    ExpectSettled();
    // The question was asked online, so the tap on OK has to look at the connection again. It ends
    // in a connection popup, with the token kept.
    SetOnline(false);
    game->Tap("GenericPopup/**/text=OK");
    game->ExpectText("GenericPopup", "connection");
    ExpectSettled();
    EXPECT_EQ(Model().FacebookAccessToken, "kept");
}

TEST_F(LoginTest, ALogoutWhoseSaveFailsStopsThereWhileOtherFailedSavesShowNothing) {
    Model().SetCachedFacebookAccessToken("kept");
    Model().FacebookAccessToken = "kept";

    // As after a periodic save that the backend refused: no popup, and a block that someone else holds stays.
    Shared<EnableGlobalInputBlockingSignal>().Dispatch();
    Shared<SavePlayerProfileOnPendrelFailedSignal>().Dispatch();
    // Leaves time for a popup to appear, so that its absence below means something.
    game->Wait(1);
    EXPECT_THAT(FindObjects("GenericPopup"), testing::IsEmpty());
    // A sender without an entry would read as false here, so this passes only if the block was
    // reported and still stands.
    EXPECT_TRUE(blocks[InputBlockerSender::Global]);
    // Released by the test itself, or ExpectSettled would report it later.
    Shared<DisableGlobalInputBlockingSignal>().Dispatch();

    SetOnline(true);
    game->Logs().Expect("OnSavePlayerProfileFailed with message: Cannot write a save file");
    {
        // Fails writes below the data folder as a full disk does and returns 0 for the rest: a
        // write to a file in that folder gives ENOSPC, a read of the same file gives 0. It lasts
        // until the closing brace, so the popup is awaited inside.
        const FileInterceptor fullDisk(
            [folder = dataFolder.Path().string()](FileOperation operation, const std::filesystem::path& path) {
                return operation == FileOperation::Write && path.string().starts_with(folder) ? ENOSPC : 0;
            });
        // Goes past the question that FacebookPreLogoutSignal asks, straight to the logout.
        Shared<FacebookLogoutSignal>().Dispatch();
        game->ExpectText("GenericPopup", "Signing out needs a connection");
    }
    ExpectSettled();
    EXPECT_EQ(autoSave, std::optional(true));
    EXPECT_EQ(Model().FacebookAccessToken, "kept");
    EXPECT_EQ(CachedToken(), "kept");
    EXPECT_NE(Model().GetPlayerProfile(), nullptr);
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
}

TEST_F(LoginTest, TheConnectionPopupsTryAgainOrPlayOn) {
    const AssetReferenceVO failed("FBConnectionFailed", "included/fbconnection_popups", "FBConnectionFailed");
    const AssetReferenceVO succeeded("FBConnectionSucceeded", "included/fbconnection_popups", "FBConnectionSucceeded");

    Shared<IPopupManager>().ShowNow(MakePopup({.AssetReference = failed}));
    game->Tap("FBConnectionFailed/**/text=OK");
    game->WaitGone("FBConnectionFailed");
    EXPECT_EQ(kit->requests, 0);

    // Offline without a cached token, the try-again fails; online, it signs in and plays.
    kit->answers = {SocialLoginDouble::Success("secret-token", "me")};
    // Round 0 is offline and round 1 online. One answer is enough, because the offline round never
    // reaches the double: the request count is 1 after both.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SetOnline(attempt == 1);
        Shared<IPopupManager>().ShowNow(MakePopup({.AssetReference = failed}));
        game->Tap("FBConnectionFailed/**/text=Try again");
        game->WaitGone("FBConnectionFailed");
        if (attempt == 0) {
            game->ExpectText("GenericPopup", "We could not sign you in");
            ExpectSettled();
            game->Tap("GenericPopup/**/text=OK");
            game->WaitGone("GenericPopup");
            EXPECT_EQ(plays, 0);
        }
    }
    EXPECT_EQ(kit->requests, 1);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Model().FacebookAccessToken, "secret-token");

    Shared<IPopupManager>().ShowNow(MakePopup({.AssetReference = succeeded}));
    game->ExpectText("FBConnectionSucceeded/Panel/Title", "Welcome, Detective!");
    game->Tap("FBConnectionSucceeded/**/text=Continue");
    game->WaitGone("FBConnectionSucceeded");
    // The first play came from the try-again that signed in, the second from Continue.
    EXPECT_EQ(plays, 2);
}

TEST_F(LoginTest, AnOnlineLogoutSignsOutToTheLandingMenuAndLeavesNothingSwitchedOff) {
    Model().SetCachedFacebookAccessToken("kept");
    Model().FacebookAccessToken = "kept";
    SetOnline(true);
    // Without a backend the profile is saved on the device alone.
    game->Logs().Expect("backend communication is disabled");
    Shared<FacebookLogoutSignal>().Dispatch();
    EXPECT_TRUE(game->RunUntil([] { return Model().FacebookAccessToken.empty(); }, 10));
    // The result is not checked here, since the loop below reports a block that still stands
    // together with its sender.
    game->RunUntil([this] { return !blocks[InputBlockerSender::Global]; }, 10);
    game->WaitFor("LandingMenu");
    game->Wait(1);
    for (const auto& [sender, blocked] : blocks) {
        EXPECT_FALSE(blocked) << EnumName(sender) << " still blocks input";
    }
    EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
    EXPECT_EQ(autoSave, std::optional(true));
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    // A missing entry and an empty one both count as signed out.
    EXPECT_EQ(CachedToken().value_or(""), "");
}

}  // namespace
}  // namespace tarnwick
