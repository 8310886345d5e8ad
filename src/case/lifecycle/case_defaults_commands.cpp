/*
 * Loads the list of cases, fixes the highest playable case number, and supplies the costs and
 * texts that authored definitions lack. `PopulateGameModelCommand` builds the default costs from
 * the common configuration, so that must be loaded first. `SetCaseDefaultsCommand` later hands
 * these defaults to the parts of the open case, and so needs a populated game model.
 */
#include "case/lifecycle/case_defaults_commands.h"

#include "case/model/case_model.h"
#include "case/model/cases_database.h"
#include "case/model/game_model.h"
#include "config/build_info.h"
#include "config/game_config_database_interface.h"
#include "content/asset_provider.h"
#include "frame/file_utils.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

using Cost = std::shared_ptr<CostVO>;

// Only a null cost counts as missing. An authored cost whose amount is zero is kept.
void DefaultCost(ICosting& definition, const Cost& fallback) {
    if (!definition.GetCostVO()) {
        definition.SetCostVO(fallback);
    }
}

template <class TModel>
void DefaultCosts(const ModelList<TModel>& models, const Cost& fallback) {
    for (const auto& model : models) {
        DefaultCost(model->VO(), fallback);
    }
}

/// A play always takes energy. The authored cost may be shared, so it is copied rather than changed.
Cost WithEnergy(const Cost& authored, const Cost& fallback) {
    // The fallback object itself is returned, so a scene without a cost can share it with the game
    // model.
    if (!authored) {
        return fallback;
    }
    if (authored->AmountOf(CurrencyType::Energy) != 0) {
        return authored;
    }
    Cost copy = authored->Clone();
    // Only the energy comes from the fallback. An authored 50 `Soft` without energy, with a
    // fallback of 10 `Energy`, gives a copy with 50 `Soft` and 10 `Energy`.
    copy->Currencies[CurrencyType::Energy] = fallback->AmountOf(CurrencyType::Energy);
    return copy;
}

}  // namespace

void LoadCasesDatabaseCommand::Execute() {
    // The list is handed over in the load's callback, so nothing may count on it as soon as
    // `Execute` returns.
    ReleaseOrFailWith(
        _assetProvider->LoadAsset<CaseListProvider>(FileUtils::CasesDatabaseAssetId, FileUtils::StaticDataBundleId),
        [this](const std::shared_ptr<CaseListProvider>& list) {
            _caseDatabaseDataProvider->SetData(list->GetCaseList());
        });
}

void LoadCasesRestrictionCommand::Execute() {
    // Zero from the build means that it sets no limit. With 12 in the build and 20 in the
    // configuration the result is 12; with 0 in the build it is 20.
    const int ofTheBuild = BuildInfo::MaximumCaseNumber();
    _gameModel->MaximumCaseNumber = ofTheBuild != 0 ? ofTheBuild : _config->CommonConfig->DefaultMaximumCaseNumber;
}

void PopulateGameModelCommand::Execute() {
    // A second run would create new default costs, while definitions filled earlier would keep the
    // old ones.
    if (_gameModel->Initialized) {
        return;
    }
    // Must come before the loop, which gives `DefaultCaseUnlockCost` to cases without a cost. A
    // null default would leave them without one.
    PopulateCosts();
    for (const auto& definition : _casesDatabase->GetCases()) {
        _gameModel->CaseModels.emplace(definition->Id, std::make_shared<CaseModel>(definition));
        DefaultCost(*definition, _gameModel->DefaultCaseUnlockCost);
    }
    _gameModel->Initialized = true;
}

void PopulateGameModelCommand::PopulateCosts() {
    using enum CurrencyType;
    const auto cost = [](CurrencyType currency, int amount) { return std::make_shared<CostVO>(currency, amount); };
    const CommonVO& config = *_config->CommonConfig;
    GameModel& game = *_gameModel;

    // `SetCrimeSceneDefaults` uses the first of these for a scene's ordinary cost and the second
    // for its `CompletedCostVO`.
    game.DefaultCrimeSceneCost = cost(Energy, config.EnergyCostPerGameMode);
    game.DefaultCrimeSceneReducedCost = cost(Energy, config.EnergyCostPerGameModeWhen5Stars);
    game.DefaultInterrogationCost = cost(Stars, config.DefaultInterrogationStarCost);
    game.DefaultForensicsClueExaminationCost = cost(Stars, config.DefaultForensicsClueExaminationCost);
    game.DefaultAccuseCost = cost(Stars, config.DefaultAccuseStarCost);
    game.DefaultChapterCost = cost(Stars, config.DefaultChapterStarsCost);
    game.DefaultCaseUnlockCost = cost(Stars, config.DefaultCaseUnlockStarCost);
    game.DefaultLaboratoryClueFastTrackCost = cost(Hard, config.DefaultAnalysisFastTrackGemCost);
    game.BoosterCosts = {{BoosterType::Slowdown, cost(Soft, config.SlowdownBoosterSoftCost)},
                         {BoosterType::Hints, cost(Soft, config.HintsBoosterSoftCost)},
                         {BoosterType::Multiplier, cost(Soft, config.MultiplierBoosterSoftCost)}};
}

void ResetGameModelCommand::Execute() {
    _gameModel->Reset();
}

void SetCaseDefaultsCommand::Execute() {
    for (const auto& scene : _caseModel->GetCrimeSceneModels()) {
        SetCrimeSceneDefaults(*scene);
    }
    for (const auto& clue : _caseModel->GetLaboratoryClueModels()) {
        // The cost of a laboratory clue is the price of fast-tracking its analysis, in `Hard`
        // currency, whereas forensics clues below default to a price in `Stars`.
        DefaultCost(clue->VO(), _gameModel->DefaultLaboratoryClueFastTrackCost);
        SetLaboratoryDialogs(clue->VO());
    }
    for (const auto& suspect : _caseModel->GetSuspectModels()) {
        // The suspect's own cost is that of the accusation; each interrogation cutscene carries a
        // separate one.
        DefaultCost(suspect->VO(), _gameModel->DefaultAccuseCost);
        DefaultCosts(suspect->InterrogationCutsceneModels(), _gameModel->DefaultInterrogationCost);
    }
    DefaultCosts(_caseModel->GetForensicsClueModels(), _gameModel->DefaultForensicsClueExaminationCost);
    DefaultCosts(_caseModel->GetChapterModels(), _gameModel->DefaultChapterCost);
}

void SetCaseDefaultsCommand::SetCrimeSceneDefaults(ICrimeSceneModel& scene) {
    CrimeSceneVO& definition = scene.VO();
    definition.SetCostVO(WithEnergy(definition.GetCostVO(), _gameModel->DefaultCrimeSceneCost));
    definition.CompletedCostVO = WithEnergy(definition.CompletedCostVO, _gameModel->DefaultCrimeSceneReducedCost);

    // Only a scene with no trace of progress gets its first target. One with no stars but 300
    // points to the next keeps its 300.
    if (scene.PartialStarFill <= 0 && scene.StarsAttained == 0 && scene.PointsToNextStar == 0) {
        // The target depends on the scene's mode, so its configuration must be loaded before the
        // points are read. Each such scene loads its own, and the last one stays in the database
        // after the loop.
        _config->LoadGameConfig(_config->GetConfigData(GameConfigs::HiddenObjectGame), definition.GameplayModeType,
                                _caseModel->VO().Id);
        // `front()` requires at least one entry in the list.
        scene.PointsToNextStar = _config->HiddenObjectGameConfig->BasePointsForStar.front();
    }
}

void SetCaseDefaultsCommand::SetLaboratoryDialogs(LaboratoryClueVO& clue) {
    // Takes the line by reference and changes the clue's definition in place. Each line is judged
    // alone, so a clue with only an authored start line keeps it and gets the other three
    // defaults.
    const auto fill = [](std::string& dialog, const std::string& fallback) {
        if (dialog.empty()) {
            dialog = fallback;
        }
    };
    const TextVO& texts = *_config->TextConfig;
    fill(clue.StartDialog, texts.DefaultAnalyzeStartDialog);
    fill(clue.InstantDialog, texts.DefaultAnalyzeInstantDialog);
    fill(clue.CollectDialog, texts.DefaultAnalyzeCollectDialog);
    fill(clue.CompleteDialog, texts.DefaultAnalyzeCompletedDialog);
}

}  // namespace tarnwick
