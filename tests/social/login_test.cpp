#include <gmock/gmock.h>

#include <fstream>
#include "economy/economy_test.h"

#include "engine/platform/credential_store.h"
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

/// Signing in and out with a kit that answers as each test says, and what is left switched off afterwards.
class LoginTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Engine::Provide<SocialLogin>(kit);
        Shared<InputBlockingChangeSignal>().Add(
            this, [this](InputBlockerSender sender, bool blocked) { blocks[sender] = blocked; });
        Shared<EnableAutoSaveWithBackendSignal>().Add(this, [this] { autoSave = true; });
        Shared<DisableAutoSaveWithBackendSignal>().Add(this, [this] { autoSave = false; });
        Shared<LandingPlaySignal>().Add(this, [this] { ++plays; });
    }

    static void SetOnline(bool online) {
        Engine::Get<Network>().SetReachability(online ? LocalAreaNetwork : NotReachable);
    }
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
        EXPECT_NE(autoSave, std::optional(false));
    }

    std::shared_ptr<SocialLoginDouble> kit = std::make_shared<SocialLoginDouble>();
    std::map<InputBlockerSender, bool> blocks;
    std::optional<bool> autoSave;
    int plays = 0;
};

TEST_F(LoginTest, ALandingSignInThatIsCancelledOrRefusedGivesEverythingBackAndShowsNothing) {
    SetOnline(true);
    kit->answers = {SocialLoginDouble::Cancel(), SocialLoginDouble::Failure()};
    game->Logs().Expect("The social network refused the sign-in");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
        ExpectSettled();
    }
    EXPECT_EQ(kit->requests, 2);
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    EXPECT_EQ(CachedToken(), std::nullopt);
    EXPECT_EQ(plays, 0);
}

TEST_F(LoginTest, TheFirstLandingSignInWelcomesThePlayerAndTheNextOnePlaysOn) {
    SetOnline(true);
    kit->answers = {SocialLoginDouble::Success("secret-token", "me")};
    Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Welcome, Detective!");
    EXPECT_EQ(CachedToken(), "secret-token");
    EXPECT_EQ(Model().FacebookAccessToken, "secret-token");
    EXPECT_EQ(Model().FacebookUserId, "me");
    EXPECT_EQ(plays, 0);
    // Play then moves the guest's progress into the account, which needs the backend that this test has not.
    game->Logs().Allow("OnInitializeWithGuestAccountForMigrateFailed");
    game->Tap("GenericPopup/**/text=Continue");
    game->WaitGone("GenericPopup");
    EXPECT_EQ(plays, 1);
}

TEST_F(LoginTest, OfflineTheCachedTokenPlaysOnFromTheLandingButNotFromATryAgain) {
    SetOnline(false);
    Model().SetCachedFacebookAccessToken("kept");
    Shared<FacebookLoginSignal>().Dispatch(
        {.successOnlineSignal = Injector::CrossContext().Get<LandingPlaySignal>(),
         .failureSignal = Injector::CrossContext().Get<GoToSagaMapWithFacebookFailedSignal>()});
    game->ExpectText("GenericPopup", "We could not sign you in");
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    EXPECT_EQ(plays, 0);
    ExpectSettled();
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");

    game->Logs().Allow("OnInitializeWithGuestAccountForMigrateFailed");
    std::string tokenAtPlay;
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
    game->Logs().Allow("OnInitializeWithGuestAccountForMigrateFailed");
    Shared<FacebookConfigureSettingsLoginSignal>().Dispatch();
    game->WaitFor("GenericPopup");
    EXPECT_EQ(kit->requests, 1);
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    EXPECT_EQ(CachedToken(), "");
    ExpectSettled();
}

TEST_F(LoginTest, ALogoutAsksFirstAndStopsWithEverythingOnWhenItCannotSave) {
    Model().SetCachedFacebookAccessToken("kept");
    Model().FacebookAccessToken = "kept";

    SetOnline(false);
    Shared<FacebookPreLogoutSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Signing out needs a connection");
    ExpectSettled();
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");

    // The connection goes between the question and the answer.
    SetOnline(true);
    Shared<FacebookPreLogoutSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Sign out?");
    ExpectSettled();
    SetOnline(false);
    game->Tap("GenericPopup/**/text=OK");
    game->ExpectText("GenericPopup", "connection");
    ExpectSettled();
    EXPECT_EQ(Model().FacebookAccessToken, "kept");
}

TEST_F(LoginTest, TheConnectionPopupsTryAgainOrPlayOn) {
    const AssetReferenceVO failed("FBConnectionFailed", "included/fbconnection_popups", "FBConnectionFailed");
    const AssetReferenceVO succeeded("FBConnectionSucceeded", "included/fbconnection_popups", "FBConnectionSucceeded");
    game->Logs().Allow("OnInitializeWithGuestAccountForMigrateFailed");

    Shared<IPopupManager>().ShowNow(MakePopup({.AssetReference = failed}));
    game->Tap("FBConnectionFailed/**/text=OK");
    game->WaitGone("FBConnectionFailed");
    EXPECT_EQ(kit->requests, 0);

    // Offline without a cached token, the try-again fails; online, it signs in and plays.
    kit->answers = {SocialLoginDouble::Success("secret-token", "me")};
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
    game->RunUntil([this] { return !blocks[InputBlockerSender::Global]; }, 10);
    game->WaitFor("LandingMenu");
    game->Wait(1);
    for (const auto& [sender, blocked] : blocks) {
        EXPECT_FALSE(blocked) << EnumName(sender) << " still blocks input";
    }
    EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
    // Back on the landing menu nobody plays yet: the periodic save comes back with Play, as at start-up.
    EXPECT_EQ(autoSave, std::optional(false));
    EXPECT_TRUE(Model().FacebookAccessToken.empty());
    EXPECT_EQ(CachedToken().value_or(""), "");
}

}  // namespace
}  // namespace tarnwick
