#pragma once

#include "content/commands/load_asset_commands.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class CanvasGroup;
class IGameObjectDatabase;
class IHintsModel;
class IPlayModel;
class IRoutineRunner;
class Pickup;
class TilesSwapPickup;
class TweenGroup;
struct CollectPickupSignal;
struct PickupTouchSucceededSignal;
struct PlayUserHintAnimationSignal;
struct SelectTileSignal;

/// The tile of the pool, other than the hint tile, that rests on the hint tile's home; none while the hint tile is
/// there itself.
Ref<TilesSwapPickup> PartnerOf(const std::vector<Ref<Pickup>>& pool, const Ref<TilesSwapPickup>& hintTile);

/// A hand that drags the hint tile from its slot to its home, again and again, while that tile and the one on its
/// home pulse.
class TSHintsView : public MediatedView {
public:
    Ref<SceneObject> hand;
    Ref<TweenGroup> First;
    Ref<TweenGroup> Second;
    Ref<TweenGroup> Hand;
    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& fields) override;
    /// Shows the drag between two points of its own space, pulsing the two pictures.
    void Play(Vec2 from, Vec2 to, const Ref<SceneObject>& first, const Ref<SceneObject>& second);
    /// Points the second pulse elsewhere.
    void Retarget(const Ref<SceneObject>& second);
    void StopPulses();
    void Stop();

private:
    void OnHandDone();
    void OnFirstDone();

    bool _isStopped = true;
    Vec2 _from;
};

/// Follows the board with the user's hint, and ends it when the hint tile is locked.
class TSHintsMediator : public Mediator {
public:
    void OnRegister() override;

private:
    Ref<TilesSwapPickup> HintTile() const;
    void Start();
    void OnTileMoved(const Ref<Pickup>& pickup);
    void OnCollect(const Ref<Pickup>& pickup);
    void Retarget();
    Routine RestartWhenAtRest();
    Vec2 HandPositionOf(Vec2 world) const;

    InjectView<TSHintsView> _view{this};
    Inject<PlayUserHintAnimationSignal> _playUserHintAnimationSignal{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IHintsModel> _hintsModel{this};
    Inject<CollectPickupSignal> _collectPickupSignal{this};
    Inject<PickupTouchSucceededSignal> _pickupTouchSucceededSignal{this};
    Inject<SelectTileSignal> _selectTileSignal{this};
    Ref<TilesSwapPickup> _partner;
    RoutineHandle _waiting;
};

/// Places the hint's hand over the game, in the tray's "VisualFeedbackContainer".
class LoadTSUserHintAnimationCommand : public InstantiatePrefabFromBundleCommand {
    std::string BundleId() const override { return "tray_asset"; }
    std::string AssetId() const override { return "Prefab_TSHintsView"; }
    void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) override;

    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
};

/// For an idle player: lights a random tile for four seconds with the scene's "HighLight".
class PlayInactivityTSHintAnimationCommand : public Command {
public:
    void Execute() override;

private:
    Routine Light(Ref<SceneObject> light, Ref<Pickup> tile);

    Inject<IPlayModel> _playModel{this};
    Inject<IHintsModel> _hintsModel{this};
    Inject<IRoutineRunner> _routineRunner{this};
};

/// A random tile of the pool for an idle player's hint: not busy and not the hint's own.
Ref<Pickup> ChooseIdleHintTile(const IPlayModel& play, const IHintsModel& hints);

}  // namespace tarnwick
