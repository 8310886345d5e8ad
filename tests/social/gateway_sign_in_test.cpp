#include "backend/gateway_fixture.h"
#include "driver/object_query.h"
#include "engine/platform/network.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "profile/saving/save_buffer.h"
#include "signals/social_signals.h"
#include "support/social_login_double.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {
namespace {

constexpr const char* kSignIn = "POST /player";
constexpr const char* kExists = "POST /player/exists";
constexpr const char* kMigrate = "PUT /player/migrate";
constexpr const char* kSocialToken = "fb-7c21e9";
constexpr const char* kSaved = "Save Player Profile with backend succeeded";

/// A guest signs in from the settings or the landing menu, against a gateway that knows the social account or not.
class GatewaySignInTest : public GatewayGameTest {
protected:
    static PlayerModel& Model() { return Shared<PlayerModel>(); }

    /// Signs the guest in to the gateway, and gets ready to sign in to the social network.
    void BootAsGuest() {
        OpenGateway();
        BootAndSignIn();
        AwaitLog(kSaved);
        _before = gateway->Requests().size();
        Engine::Provide<SocialLogin>(kit);
        Engine::Get<Network>().SetReachability(NetworkReachability::LocalAreaNetwork);
        kit->answers = {SocialLoginDouble::Success(kSocialToken, "me")};
        Shared<InputBlockingChangeSignal>().Add(
            &_listener, [this](InputBlockerSender sender, bool blocked) { _blocks[sender] = blocked; });
        Shared<EnableAutoSaveWithBackendSignal>().Add(&_listener, [this] { _autoSave = true; });
        Shared<DisableAutoSaveWithBackendSignal>().Add(&_listener, [this] { _autoSave = false; });
    }

    /// Gives the guest the experience that the first case brings, with the tutorial behind it, and has the gateway
    /// take that.
    void PlayPastTheTutorial() {
        Model().Properties().Currencies[CurrencyType::Xp] = 40;
        Shared<RequestSaveSignal>().Dispatch();
        game->Step(2);
        Shared<SavePlayerProfileWithBackendSignal>().Dispatch();
        AwaitLog(kSaved, 2);
        _before = gateway->Requests().size();
    }

    void SignInFromTheSettings(const std::string& title) {
        Shared<FacebookConfigureSettingsLoginSignal>().Dispatch();
        AwaitNetwork([] { return !FindObjects("GenericPopup").empty(); });
        game->ExpectText("GenericPopup", title);
        // A popup holds a block of its own while it springs open.
        game->Wait(1);
        for (const auto& [sender, blocked] : _blocks) {
            EXPECT_FALSE(blocked) << EnumName(sender) << " still blocks input";
        }
        EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
        EXPECT_EQ(_autoSave, std::optional(true));
        EXPECT_EQ(Model().FacebookAccessToken, kSocialToken);
        EXPECT_EQ(CountInLog(kSocialToken), 0);
    }

    /// The routes since the guest signed in start so; the last is the social account's sign-in.
    void ExpectRoutes(const std::vector<std::string>& routes) {
        const auto requests = gateway->Requests();
        ASSERT_GE(requests.size(), routes.size() + _before);
        for (std::size_t index = 0; index < routes.size(); ++index) {
            EXPECT_EQ(requests[_before + index].Route, routes[index]) << index;
        }
        EXPECT_EQ(Json::Parse(requests[_before + routes.size() - 1].Body)["facebook_token"].ToString(), kSocialToken);
    }

    std::shared_ptr<SocialLoginDouble> kit = std::make_shared<SocialLoginDouble>();

private:
    Tracked _listener;
    std::map<InputBlockerSender, bool> _blocks;
    std::optional<bool> _autoSave;
    std::size_t _before = 0;
};

TEST_F(GatewaySignInTest, AGuestWhoseSocialAccountIsNewMovesItsProgressIntoIt) {
    BootAsGuest();
    const auto guestFiles = [this] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path() / "Save")) {
            names.push_back(file.path().filename());
        }
        return names;
    };
    const auto before = guestFiles();
    ASSERT_FALSE(before.empty());
    gateway->Intercept(kExists, Reply(200, R"({"exists": false})"));
    gateway->Intercept(kMigrate, Reply(200, "{}"));
    SignInFromTheSettings("Welcome, Detective!");
    // The guest signs in once more to be moved, and then the account signs in with the social token.
    ExpectRoutes({kSignIn, kExists, kMigrate, kSignIn});
    // The guest's files are gone, and the account's are new.
    for (const std::string& name : guestFiles()) {
        EXPECT_THAT(before, testing::Not(testing::Contains(name)));
    }
    game->Tap("GenericPopup/**/text=Continue");
    game->WaitGone("GenericPopup");
}

TEST_F(GatewaySignInTest, AGuestWhoseSocialAccountExistsSwitchesToItAndReloadsTheMap) {
    BootAsGuest();
    gateway->Intercept(kExists, Reply(200, R"({"exists": true})"));
    SignInFromTheSettings("Welcome back!");
    ExpectRoutes({kSignIn, kExists, kSignIn});
    game->Tap("GenericPopup/**/text=Continue");
    game->WaitGone("GenericPopup");
}

TEST_F(GatewaySignInTest, PlayAfterASignInAtTheLandingMenuMovesTheGuestToo) {
    BootAsGuest();
    PlayPastTheTutorial();
    gateway->Intercept(kExists, Reply(200, R"({"exists": false})"));
    gateway->Intercept(kMigrate, Reply(200, "{}"));
    Shared<FacebookConfigureLandingLoginSignal>().Dispatch();
    AwaitNetwork([] { return !FindObjects("GenericPopup").empty(); });
    game->Tap("GenericPopup/**/text=Continue");
    AwaitNetwork([] { return !FindObjects("Nodes/**/Unlocked").empty(); });
    ExpectRoutes({kSignIn, kExists, kMigrate, kSignIn});
    EXPECT_EQ(Model().Properties().Balance(CurrencyType::Xp), 40);
}

}  // namespace
}  // namespace tarnwick
