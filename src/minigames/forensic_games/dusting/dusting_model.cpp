/*
 * Fills the dusting model before play. One command loads the background, while the other takes the
 * sprites from the clue being analyzed and the settings from that clue's row, with the game's
 * configuration as a fallback.
 */
#include "minigames/forensic_games/dusting/dusting_model.h"

#include "case/model/case_model_interface.h"
#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "content/asset_provider.h"

namespace tarnwick {

void PreloadDustingAssetsCommand::Execute() {
    const auto load = _assetProvider->LoadAsset<Sprite>("Tex_UI_Lab_Bg", "included/mainmenu_assets");
    // The callback uses this command's members, so the command must outlive the load. Until it
    // runs, this load has not set the background.
    load.Then(this, [this](const std::shared_ptr<Sprite>& sprite) { _dustingModel->BackgroundSprite = sprite; });
    ReleaseAfter(load);
}

void InitializeDustingModelCommand::Execute() {
    const ForensicsClueVO& clue = _caseModel->ForensicsClueBeingAnalyzed->VO();
    DustingModel& model = *_dustingModel;
    model.CoverSprite = clue.Sprite.CachedAsset();
    model.ClueSprite = clue.CompletedSprite.CachedAsset();
    // Nulls are tested first, as the last test reaches through the cover sprite. A failure throws
    // before the model is announced as ready.
    if (!model.CoverSprite || !model.ClueSprite || !model.CoverSprite->GetTexture()->IsReadable()) {
        throw std::runtime_error(fmt::format("Dusting {} needs a readable Sprite and a CompletedSprite", clue.Id));
    }

    const std::vector<DustingData>& rows = _dustingDatabase->Data();
    const auto found = std::ranges::find(rows, clue.Id, &DustingData::Key);
    // A clue without a row gets a default one, so the lines below serve both cases.
    const DustingData row = found == rows.end() ? DustingData() : *found;
    const MinigamesVO& config = *_gameConfigDatabase->MinigamesConfig;
    // Zero or less means unset: a row with 0 takes the configured scale, one with 1.5 keeps it.
    model.BrushScale = row.BrushScale > 0 ? row.BrushScale : config.DustingBrushSizeScale;
    // Despite its name, the row's percentage is used unconverted, so it must be in the same unit
    // as the configured ratio.
    model.CompletionRatio = row.CompletionPercentage > 0 ? row.CompletionPercentage : config.DustingCompletionRatio;
    model.ClueScale = row.Scales.ClueScale;
    model.CoverScale = row.Scales.CoverScale;
    model.CluePositionOffset = row.PositionOffsets.CluePositionOffset.ToVector2();
    model.CoverPositionOffset = row.PositionOffsets.CoverPositionOffset.ToVector2();
    model.ItemSizeMatch = row.SizeMatch;
    // Must stay last: DustingMediator answers by reading the sprites from the model.
    model.ModelReadySignal.Dispatch();
}

}  // namespace tarnwick
