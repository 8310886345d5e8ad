#pragma once

#include <vector>

#include "di/command.h"
#include "engine/math/vec.h"

namespace tarnwick {

class AbstractLogger;
class IAssetProvider;
class ICaseModel;
class IGameConfigDatabase;
class IGameTimerService;
class IPickupTouchDispatcher;
class IPlayModel;
class Pickup;
class SceneObject;
class Sprite;
class TweenData;
struct CollectPickupSignal;
struct IncreaseScoreMultiplierSignal;
struct IncreaseScoreSignal;
struct StopInactivityHintAnimationSignal;

/// The board is this many units wide and high, about the canvas's centre; the tiles' homes lie on its grid.
inline constexpr Vec2 kTilesSwapBoardArea{2000, 700};

/// The cells of tiles of this size, row by row: column j and row i, from the board's lower left.
std::vector<std::pair<int, int>> TilesSwapBoardCells(Vec2 tileSize);
/// A cell's home in the supports' space.
Vec2 TilesSwapHome(std::pair<int, int> cell, Vec2 tileSize);

/// Cuts the selected crime scene's picture into tiles, each at a home drawn at random from the board's cells. It fails,
/// and the game does not start, when the star level's tiles are fewer than two, since such a board cannot be shuffled.
class LoadTSViewCommand : public Command {
public:
    void Execute() override;

private:
    void Build();
    void CreateTile(const Ref<SceneObject>& support, const Ref<SceneObject>& spots, int number, Vec2 home,
                    Vec2 size) const;

    Inject<IAssetProvider> _assetProvider{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<AbstractLogger> _logger{this};
    std::shared_ptr<Sprite> _background;
    std::shared_ptr<Sprite> _tileFrame;
    std::shared_ptr<TweenData> _swapTween;
};

/// Puts every tile into play, in their order of creation.
class TSPreparePlayModelCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayModel> _playModel{this};
    Inject<ICaseModel> _caseModel{this};
};

/// Judges a tile that has reached its new slot: at home it is locked, scores and is collected.
class TSProcessValidSwapCommand : public Command {
public:
    void Execute() override;

private:
    Inject<Pickup> _tile{this};
    Inject<IPlayModel> _playModel{this};
    Inject<CollectPickupSignal> _collectPickupSignal{this};
    Inject<IncreaseScoreMultiplierSignal> _increaseScoreMultiplierSignal{this};
    Inject<IncreaseScoreSignal> _increaseScoreSignal{this};
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
    Inject<StopInactivityHintAnimationSignal> _stopInactivityHintAnimationSignal{this};
};

/// Starts play once the tiles are shuffled: the clock counts up.
class StartTilesSwapCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
};

}  // namespace tarnwick
