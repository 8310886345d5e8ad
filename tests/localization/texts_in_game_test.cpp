/*
 * Runs the whole game under a chosen system locale and looks at the texts on its screens. StartIn
 * returns once the last table of the start-up is there, so a test may then unload a table, replace
 * its bundle or load it again by command. Keys begin with "ID_", so a label that still shows one
 * has not been given its text.
 */
#include "content/asset_cache.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "localization/localization_commands.h"
#include "localization/localization_manager_interfaces.h"
#include "support/bundle_file.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

class TextsInGameTest : public GameTest {
protected:
    // The locale has to be replaced inside Start and before StartGame, as the tables are chosen
    // from it during the start-up.
    void StartIn(const char* systemLocale) {
        Start([=] {
            Engine::Get<SystemLocale>() = SystemLocale(systemLocale);
            StartGame();
        });
        game->WaitUntil([] { return IsLoaded("credits"); }, "the last texts of the start-up");
    }

    // Polled from the first frames on, when no manager may be bound yet, so a missing manager
    // counts as not loaded. It asks for the current locale only.
    static bool IsLoaded(const char* fileKey) {
        const auto manager = Injector::CrossContext().TryGet<ILocalizationManager>();
        return manager && manager->GetKeys(fileKey, manager->GetLocale());
    }

    // The view is JSON text that is pasted into the template unchecked, so it must be a complete
    // object. Two frames are stepped before the text is handed back.
    Ref<Text> ShowLabel(const std::string& view) {
        const auto label =
            Template::Parse(R"({"Text": {"text": "ID_TIMER_HOURS"}, "LocalizationComponentView": )" + view + "}");
        const auto text = Instantiate(label, SceneObject::Create("Holder"))->GetComponent<Text>();
        game->Step(2);
        return text;
    }
};

struct EveryLanguageTest : TextsInGameTest, testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, EveryLanguageTest, testing::Values("en_GB.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8"));

TEST_P(EveryLanguageTest, ShowsTextsAndNotKeys) {
    StartIn(GetParam());
    EXPECT_TRUE(IsLoaded("updater"));
    WaitForLandingMenu();
    EXPECT_TRUE(Shared<AssetCache>().LandingLogoSprite.IsAssetCached());
    CompleteTutorial();
    // Each control leads to the next screen. Aiming comes first so that the screen is there when
    // its texts are read, and the tap comes last because it leaves that screen.
    for (const char* control : {"LandingMenu/**/Play", "Nodes/regatta_cup/**/Unlocked", "CaseInfo/**/Play"}) {
        const Vec2 point = game->Aim(control);
        for (const Ref<Text>& text : FindComponents<Text>()) {
            EXPECT_THAT(text->GetText(), testing::Not(testing::HasSubstr("ID_"))) << control;
        }
        game->TapAt(point);
    }
    game->WaitUntil([] { return IsLoaded("regatta_cup"); }, "the texts of the case");
}

TEST_F(TextsInGameTest, ALabelShowsItsKeyUntilItsTableArrives) {
    StartIn("en_US");
    // The start-up has already loaded this table, so it must go before the label is made.
    Shared<ILocalizationManager>().UnLoad("common");
    const auto text = ShowLabel(R"({"allCaps": true})");
    EXPECT_EQ(text->GetText(), "ID_TIMER_HOURS");
    WaitFor(RunCommands<LoadCommonLocalizationCommand>());
    // The same label changes without being made again, and the late text still passes through
    // allCaps.
    EXPECT_EQ(text->GetText(), "H");
}

TEST_F(TextsInGameTest, ADamagedTableIsReportedAndItsChainGoesOn) {
    StartIn("en_US");
    Shared<ILocalizationManager>().UnLoad("credits");
    // Five bytes take the place of the table, so the bundle itself opens and only its content is
    // bad.
    WriteBundleFile(dataFolder.Path() / "bundle/included/localization_credits_assets",
                    {{"en-us_credits.quillloc", "short"}});
    // Announced before the command runs, because the message is logged while it does.
    game->Logs().Expect("truncated or damaged");
    // Returning from this wait is part of the test: the failed load must still let the chain
    // finish.
    WaitFor(RunCommands<LoadCreditsLocalizationCommand>());
    EXPECT_FALSE(IsLoaded("credits"));
    game->Quit();
}

}  // namespace
}  // namespace tarnwick
