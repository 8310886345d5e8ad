/*
 * Checks what the landing menu offers by age, account and language, and the prompts, age gate and
 * splash around it. The state that decides an offer is put into the preferences, the build data or
 * the player model before the menu is awaited or loaded again. Where a tap or command would lead
 * away, the test clears the signal's bound commands and listens in their place, so that the choice
 * is seen without being carried out.
 */
#include "config/build_info.h"
#include "content/asset_cache.h"
#include "driver/object_query.h"
#include "engine/platform/preferences.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "screens/landing/landing_commands.h"
#include "screens/landing/splash_screen.h"
#include "signals/onboarding_funnel.h"
#include "signals/onboarding_signals.h"
#include "signals/social_signals.h"
#include "support/game_test.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/flow/transition_commands.h"

namespace tarnwick {

namespace {

class LandingTest : public GameTest {
protected:
    /// As a player who has been asked about notifications before.
    void StartAged(int age) {
        // The preferences and build data are set right after the start and before anything waits
        // for the menu, so that they are in place when it appears.
        Start();
        Engine::Get<Preferences>().SetInt("age", age);
        Engine::Get<Preferences>().SetString("hasSeenNotifPromptOnLanding", "ok");
        BuildInfo::UpdateData(std::string_view(R"({"client.vendric.app.FacebookEnabled": true})"));
    }

    /// What a tap on the button starts, without starting it.
    std::string FlowOf(const std::string& button) {
        WaitForLandingMenu();
        std::string flow;
        // The lambdas below write to the local flow, so they are registered under a listener that
        // lives no longer than this call. Declared after flow, it is also destroyed before it.
        const Tracked listener;
        Shared<LandingPlaySignal>().BoundChains().Clear();
        Shared<LandingPlaySignal>().Add(&listener, [&] { flow += "play"; });
        Shared<FacebookConfigureLandingLoginSignal>().BoundChains().Clear();
        Shared<FacebookConfigureLandingLoginSignal>().Add(&listener, [&] { flow += "login"; });
        game->Tap(button);
        // Holds "play" or "login" for one dispatch, both words run together if both signals fire,
        // and nothing if neither does.
        return flow;
    }

    void Press(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            game->Tap(button);
        }
    }
};

TEST_F(LandingTest, TheSocialLoginIsOfferedFromThirteenAndReplacesPlayForWhoeverUsedItBefore) {
    // Twelve and thirteen are the two sides of the limit: Play works the same at both, and only
    // the older player gets the sign-in button.
    StartAged(12);
    EXPECT_EQ(FlowOf("Buttons/Play"), "play");
    EXPECT_THAT(FindObjects("Menu/SignIn"), testing::IsEmpty());

    StartAged(13);
    EXPECT_EQ(FlowOf("Buttons/Play"), "play");
    EXPECT_EQ(FlowOf("Menu/SignIn"), "login");

    Shared<PlayerModel>().SetPlayerAccount(std::make_shared<PlayerAccount>());
    Shared<PlayerModel>().SetCachedFacebookAccessToken("token");
    // The account and token were set while the menu was already up, so it is loaded again to
    // choose its buttons by them.
    WaitFor(RunCommands<LoadLandingMenuSceneCommand>());
    EXPECT_EQ(FlowOf("Buttons/Play"), "login");
    EXPECT_THAT(FindObjects("Menu/SignIn"), testing::IsEmpty());
}

TEST_F(LandingTest, TheMenuShowsTheLogoOfThePlayersLanguage) {
    StartAged(12);
    WaitForLandingMenu();
    const auto logo = FindObject("Menu/Title/Logo")->GetComponent<Image>();
    EXPECT_TRUE(logo->Enabled());
    EXPECT_EQ(logo->GetSprite(), Shared<AssetCache>().LandingLogoSprite.CachedAsset());
}

// The quit prompt's dimming took the logo's light letters down to the sky's shade, so that their dark outlines stood
// above the prompt as empty blocks: the logo steps back while the prompt is up, and comes back after No.
TEST_F(LandingTest, TheLogoStepsBackWhileThePromptToQuitIsUp) {
    StartAged(12);
    WaitForLandingMenu();
    const auto logo = FindObject("Menu/Title/Logo")->GetComponent<Image>();
    // The colour is compared exactly, so each check waits a second to let a fade come to its end.
    game->Wait(1);
    EXPECT_EQ(logo->GetColor().a, 1);
    game->Back();
    game->WaitFor("Popups/Shown/**/text=No");
    game->Wait(1);
    EXPECT_EQ(logo->GetColor().a, 0);
    game->Tap("Popups/Shown/**/text=No");
    game->WaitGone("Popups/Shown/*");
    game->Wait(1);
    EXPECT_EQ(logo->GetColor().a, 1);
}

TEST_F(LandingTest, AnAdultIsAskedAboutNotificationsOnceForEachInstallation) {
    Start();
    // Sets only the age. StartAged would also mark the notification prompt as seen, and it would
    // then not be asked.
    Engine::Get<Preferences>().SetInt("age", 30);
    // Waits for the menu's object alone, because the prompt still has to be answered before the
    // menu is ready for use.
    game->WaitFor("LandingMenu");
    std::vector<int> steps;
    Shared<AnalyticsOnboardingSignal>().Add([&](int step, AnalyticsTutorialSteps) { steps.push_back(step); });
    game->Tap("text=Not now");
    WaitForLandingMenu();
    EXPECT_THAT(steps, testing::ElementsAre(3, 302));

    StartAtLandingMenu();
    // Gives a prompt time to appear, as its absence in the first frame would prove little. The
    // answer is remembered from the first start, with nothing set again here.
    game->Wait(1);
    EXPECT_THAT(FindObjects("text=Not now"), testing::IsEmpty());
}

TEST_F(LandingTest, PlayStartsTheTutorialOnlyWhileItIsEnabledAndUnfinished) {
    StartAtLandingMenu();
    Shared<PlayerModel>().SetPlayerProfile(std::make_shared<PlayerProfile>());
    int launches = 0;
    // Launches are only counted. The real commands would carry the test off into the tutorial
    // after the first pass.
    Shared<LaunchOnboardingSignal>().BoundChains().Clear();
    Shared<LaunchOnboardingSignal>().Add([&] { ++launches; });

    // The map's signal is known only to the common context, so this one takes its place.
    Injector::CrossContext().ShareSingletons<GoToSagaMapFromLandingMenuSignal>();
    int mapVisits = 0;
    Shared<GoToSagaMapFromLandingMenuSignal>().Add([&] { ++mapVisits; });

    // The order matters: the first pass launches the tutorial, the second goes to the map because
    // it is disabled, and the third, enabled again, must go to the map as well. That makes one
    // launch and two visits.
    for (const bool isEnabled : {true, false, true}) {
        Shared<ApplicationModel>().EnabledOnboarding = isEnabled;
        RunCommands<LandingPlayCommand>();
    }
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(mapVisits, 2);
}

TEST_F(LandingTest, TheAgeGateTakesThreeDigitsAndOnlyABelievableAge) {
    StartAtLandingMenu();
    RunCommands<TransitionOutCommand, LoadAgeGateSceneCommand>();

    // Confirming is refused for the empty field and then for 1. The 1 stays in the field, so 5, 1
    // and 9 would make 1519, but the fourth digit is not taken and 151 remains.
    Press({"Form/**/Confirm", "Error/Panel/Close", "Key1", "Form/**/Confirm", "Error/Panel/Close", "Key5", "Key1",
           "Key9"});
    game->ExpectText("Field/Age", "151");
    // 151 is refused too. Four erasures for three digits show that erasing an empty field does no
    // harm, and the next keys enter 007.
    Press({"Form/**/Confirm", "Error/Panel/Close", "Erase", "Erase", "Erase", "Erase", "Key0", "Key0", "Key7"});
    // Still zero after three refused confirmations and with 007 typed in: an age is stored only
    // when a confirmation is accepted.
    EXPECT_EQ(Shared<AgeGateModel>().PlayerAge(), 0);

    game->Tap("Form/**/Confirm");
    WaitForLandingMenu();
    // The leading zeros count as digits in the field but not in the age, so 007 is stored as 7.
    EXPECT_EQ(Engine::Get<Preferences>().GetInt("age"), 7);
}

TEST_F(LandingTest, ASplashShowsEachOfItsPicturesBeforeItCompletes) {
    StartAtLandingMenu();
    const auto splash = Instantiate(Template::Parse(R"({"use": "screens/splash", "set": {"Stage/Picture": {
        "SplashScreenView": {"splashScreens": ["icons/coin", "icons/star"]}}}})"))
                            ->GetComponentInChildren<SplashScreenView>();
    bool isComplete = false;
    // Added before Play, so that the end cannot be missed however soon it comes.
    splash->OnSplashComplete.Add([&] { isComplete = true; });
    splash->Play();

    std::set<std::shared_ptr<Sprite>> shown;
    game->WaitUntil(
        [&] {
            // Runs at each check of the wait. The set keeps one entry for a sprite however many
            // frames it stays up.
            shown.insert(splash->GetComponent<Image>()->GetSprite());
            return isComplete;
        },
        "the splash's end");
    // The two pictures named in the template above, and one more that the image shows besides
    // them.
    EXPECT_EQ(shown.size(), 3);
}

}  // namespace

}  // namespace tarnwick
