/*
 * Runs the commands that load the configuration and texts of a case against a case model built by
 * hand, without opening a case. The fixture binds that model across contexts; a test then sets the
 * scene or clue in play where the command needs one, runs the command and reads the result from
 * the shared database or localization manager.
 */
#include "case/lifecycle/case_config_commands.h"
#include "case/lifecycle/case_localization_commands.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/case_model.h"
#include "case/model/evidence_models.h"
#include "localization/localization_manager_interfaces.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

class CaseCommandsTest : public GameTest {
protected:
    CaseCommandsTest() {
        StartAtLandingMenu();
        // This id is also the SecondaryTag of the overrides and the argument of GetKeys below, so
        // they have to change together.
        definition->Id = "regatta_cup";
        definition->AssetPrefix = "regatta_cup";
        definition->BundleName = "Regatta_Cup/Case";
        caseModel = std::make_shared<CaseModel>(definition);
        Injector::CrossContext().Bind<ICaseModel>().ToValue(caseModel);
    }

    std::shared_ptr<CaseVO> definition = std::make_shared<CaseVO>();
    std::shared_ptr<ICaseModel> caseModel;
};

TEST_F(CaseCommandsTest, EachSceneGetsTheValuesOfItsModeAndCase) {
    auto& database = Shared<IGameConfigDatabase>();
    // One override names just the case, the other just the mode. HiddenObjectClassic matches only
    // the first and gets 2; TilesSwap matches both, and the mode's 3 wins. A result of 1 would
    // mean that no override applied.
    database.SaveConfigData(GameConfigs::HiddenObjectGame, R"({"ConfigProperties": [
        {"Id": "HintsBoosterNumHints", "Value": "1", "Overrides": [
            {"PrimaryTag": "", "SecondaryTag": "regatta_cup", "Value": "2"},
            {"PrimaryTag": "TilesSwap", "SecondaryTag": "", "Value": "3"}]}]})");
    for (const auto& [mode, hints] :
         {std::pair{GameplayModeType::HiddenObjectClassic, 2}, {GameplayModeType::TilesSwap, 3}}) {
        const auto scene = std::make_shared<CrimeSceneVO>();
        scene->GameplayModeType = mode;
        caseModel->CurrentlySelectedCrimeScene = std::make_shared<CrimeSceneModel>(scene, CaseComponentModelFactory());
        WaitFor(RunCommands<LoadHiddenObjectGameConfigCommand>());
        EXPECT_EQ(database.HiddenObjectGameConfig->HintsBoosterNumHints, hints);
    }
}

TEST_F(CaseCommandsTest, AMinigameGetsTheValuesOfItsCluesMode) {
    auto& database = Shared<IGameConfigDatabase>();
    // The 2 needs both tags to match: the mode of the analyzed clue and the id of the bound case.
    database.SaveConfigData(GameConfigs::Minigames, R"({"ConfigProperties": [
        {"Id": "MaxEnergyAmount", "Value": "1", "Overrides": [
            {"PrimaryTag": "Pile", "SecondaryTag": "regatta_cup", "Value": "2"}]}]})");
    const auto clue = std::make_shared<ForensicsClueVO>();
    clue->MinigameMode = MinigameModeType::Pile;
    caseModel->ForensicsClueBeingAnalyzed = std::make_shared<ForensicsClueModel>(clue, CaseComponentModelFactory());

    WaitFor(RunCommands<LoadMinigamesConfigCommand>());
    EXPECT_EQ(database.MinigamesConfig->MaxEnergyAmount, 2);
}

TEST_F(CaseCommandsTest, TheTextsOfACaseComeAndGoWithIt) {
    const auto& manager = Shared<ILocalizationManager>();
    WaitFor(RunCommands<LoadCaseLocalizationCommand>());
    // GetString returns the key itself when it has no text for it, which is how both checks tell
    // loaded from unloaded.
    const std::string key = manager.GetKeys("regatta_cup", "en-us").value().at(0);
    EXPECT_NE(manager.GetString(key), key);

    WaitFor(RunCommands<UnloadCaseLocalizationCommand>());
    EXPECT_EQ(manager.GetString(key), key);
}

}  // namespace
}  // namespace tarnwick
