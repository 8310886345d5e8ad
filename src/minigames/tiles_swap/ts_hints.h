#pragma once

#include "content/commands/load_asset_commands.h"
#include "di/mediator.h"
#include "engine/event/event.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class CanvasGroup;
class IAnimationAdapter;
class IGameObjectDatabase;
class IHintsModel;
class IPlayModel;
class IRoutineRunner;
class Pickup;
class TilesSwapPickup;
class TweenGroup;
struct CollectPickupSignal;
struct PickupTouchSucceededSignal;
struct PlayInactivityHintAnimationSignal;
struct PlayUserHintAnimationSignal;
struct SelectTileSignal;
struct StopInactivityHintAnimationSignal;

/// The tile of the pool, other than the hint tile, that rests on the hint tile's home; none while the hint tile is
/// there itself.
Ref<TilesSwapPickup> PartnerOf(const std::vector<Ref<Pickup>>& pool, const Ref<TilesSwapPickup>& hintTile);

/// The moves of the hint's hand, each the key of an animation played by the adapter on the same object.
class TSHintAnimation : public Component {
public:
    std::string onSelectKey = "OnSelect";
    std::string onDragKey = "OnDrag";
    std::string onReleaseKey = "OnRelease";
    std::string onResetKey = "OnReset";
    /// Called with the key of each move that has come to its end.
    Event<std::string> transitionCompleted;

    void Describe(Fields& fields) override;
    /// Each plays its move. With `instant`, a running move is ended where it stands, or else this move is shown at its
    /// end at once.
    void OnSelect(bool instant);
    void OnDrag(bool instant);
    void OnRelease(bool instant);
    /// Puts the hand back as authored, and reports nothing.
    void OnReset();
    bool IsAnimated() const;

private:
    void Run(const std::string& key, bool instant);
    Ref<IAnimationAdapter> Adapter() const;
};

/// A hand that drags the hint tile from its slot to its home along a line of dots, again and again, while that tile
/// and the one on its home pulse.
class TSHintsView : public MediatedView {
public:
    Ref<SceneObject> hand;
    /// One of each for every dot: the fade that shows it behind the hand, and the move that places it on the path.
    std::vector<Ref<TweenGroup>> DotsFadeTweenGroup;
    std::vector<Ref<TweenGroup>> DotsCurveTweenGroup;
    Ref<TweenGroup> First;
    Ref<TweenGroup> Second;
    Ref<TweenGroup> Hand;
    Ref<TSHintAnimation> tsHintAnimation;
    /// In the view's own space.
    Vec3 Destionation;
    Vec3 SelectHandPosition;
    Vec3 DragHandPosition;
    Vec3 ReleaseHandPosition;
    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& fields) override;
    void Init() override;
    /// Shows the drag between the hand positions, pulsing the two pictures; without a second, the first pulses alone.
    void Play(const Ref<SceneObject>& first, const Ref<SceneObject>& second);
    /// Points the second pulse elsewhere.
    void Retarget(const Ref<SceneObject>& second);
    void StopPulses();
    void Stop();
    bool IsStopped() const { return _isStopped; }

private:
    void OnTransitionCompleted(const std::string& key);
    void OnFirstDone();
    /// The time at which the dot of this number lies on the path, as the hand passes it.
    float DotTime(std::size_t dot) const;

    bool _isStopped = true;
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
    Vec3 HandPositionOf(Vec2 world) const;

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

/// For an idle player: a sweep of light across a random tile.
class TSInactivityView : public MediatedView {
public:
    /// Moved onto the chosen tile.
    Ref<SceneObject> Root;
    Ref<TweenGroup> TweenGroup;
    Ref<CanvasGroup> CanvasGroup;

    void Describe(Fields& fields) override;
};

class TSInactivityMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Play();
    void Stop();
    void End();

    InjectView<TSInactivityView> _view{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IHintsModel> _hintsModel{this};
    Inject<PlayInactivityHintAnimationSignal> _playInactivityHintAnimationSignal{this};
    Inject<StopInactivityHintAnimationSignal> _stopInactivityHintAnimationSignal{this};
    Ref<Pickup> _tile;
};

/// Puts the sweep's template under the board's tiles, sized to the first of them, and makes its tweens cross a tile
/// from one tile's width left of it to one tile's width right. Nothing without a tile.
Ref<TSInactivityView> PlaceTSInactivityHint(const std::shared_ptr<Template>& prefab, const Ref<SceneObject>& support);

/// Lays the sweep over the board, sized to its tiles, so that it crosses a tile from one tile's width left of it to
/// one tile's width right.
class LoadTSHintInactivityCommand : public InstantiatePrefabFromBundleCommand {
    std::string BundleId() const override { return "tsinactivityhint_asset"; }
    std::string AssetId() const override { return "Prefab_TSInactivityHint"; }
    void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) override;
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
