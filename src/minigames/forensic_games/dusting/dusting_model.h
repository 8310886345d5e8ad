#pragma once

#include "config/tables/config_database_interface.h"
#include "config/tables/dusting_data.h"
#include "di/command.h"
#include "di/signal.h"

namespace tarnwick {

class IAssetProvider;
class ICaseModel;
class IGameConfigDatabase;
class Sprite;

enum class DustingState { None, Init, PostInit, Dusting, Completed, PostCompletion };

// Bound by the dusting scene.
struct DustingStateChangedSignal : Signal<DustingState> {};
struct DustingPointerPositionChangedSignal : Signal<Vec2> {};  // in the cover's own space
struct DustingMaskChangedSignal : Signal<> {};
struct CoverTextureClearedSignal : Signal<> {};

/// One game of dusting: its pictures, how they are laid out, and how much rubbing it takes.
struct DustingModel {
    Signal<> ModelReadySignal;
    DustingState State = DustingState::None;

    std::shared_ptr<Sprite> ClueSprite;
    std::shared_ptr<Sprite> CoverSprite;
    std::shared_ptr<Sprite> BackgroundSprite;

    float BrushScale = 0;
    /// The share of the cover to rub off.
    float CompletionRatio = 0;

    float ClueScale = 0;
    float CoverScale = 0;
    Vec2 CluePositionOffset;
    Vec2 CoverPositionOffset;
    DustingItemSizeMatch ItemSizeMatch = DustingItemSizeMatch::Height;
};

/// Loads the background, which the game can do without.
class PreloadDustingAssetsCommand : public Command {
    void Execute() override;

    Inject<IAssetProvider> _assetProvider{this};
    Inject<DustingModel> _dustingModel{this};
};

/// Fills the model from the examined clue, the configuration and the clue's row of "DustingData".
class InitializeDustingModelCommand : public Command {
    void Execute() override;

    Inject<DustingModel> _dustingModel{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IConfigDatabase<DustingData>> _dustingDatabase{this};
};

}  // namespace tarnwick
