#pragma once

#include <memory>
#include <string>

#include "engine/event/delegate.h"
#include "engine/math/vec.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "onboarding/onboarding_step_script.h"

namespace tarnwick {

class IHOGTrayItemsModel;
class IHintsModel;
class IPlayModel;
class IZoomService;
class Pickup;
class IPickupTouchDispatcher;
class UITrayItem;
struct CollectPickupSignal;
struct EndSignal;
struct ShowGameResultsSignal;
struct PauseGameSignal;
struct PickupCollectedSignal;
struct PickupTouchSucceededSignal;
struct PlayUserHintAnimationSignal;
struct ResumeGameSignal;

/// What the two coached crime scenes share: the running game's models and signals, the game's controls that the
/// tutorial holds while it coaches, and the wait for a pinch.
///
/// The game's bindings live only while a crime scene is open, so they are fetched again each time a game starts.
class CrimeSceneCoaching {
public:
    explicit CrimeSceneCoaching(OnboardingMediator& mediator) : _mediator(mediator) {}

    /// Takes the running game's models and signals.
    void InitilizeHOGBindings();
    void Pause() const;
    void Resume() const;
    /// No inactivity hints, no penalty, no zoom, no reported misses, no tray previews.
    void DeactivateHOGEnvironment();
    /// Gives the game back to the player: the reverse of `DeactivateHOGEnvironment`, with every pooled item active
    /// again.
    void ReleaseGame();

    /// The item that a scripted game names at `index` of its overrides, frozen with every other active item.
    Ref<Pickup> TakeScriptedPickup(std::size_t index);
    /// The player's name for an item of the selected crime scene.
    std::string ItemName(const Ref<Pickup>& pickup) const;
    /// The picture of an item, which the overlays point at.
    static Ref<SceneObject> PictureOf(const Ref<Pickup>& pickup);
    /// Where on the screen an object of the game world is, in pixels.
    static Vec2 ScreenPositionOf(const Ref<SceneObject>& object);
    /// Items still to find, as the closing dialog counts them.
    std::string ItemsLeft() const;

    /// While on, an item that joins the active pool is frozen as it comes.
    void FreezeNewPickups(bool freeze) const;
    /// Dims every tray slot but the one that holds `pickup`.
    void DimTrayExcept(const Ref<Pickup>& pickup) const;
    void SetTrayEnabled(bool enabled) const;
    /// Slots that hold an item are enabled and highlighted; empty ones stay off.
    void HighlightFilledTraySlots() const;
    /// Lets the highlighted slots finish their glow and rest, once the player plays on alone.
    void StopTrayHighlight() const;
    void SetTrayToNormal() const;
    void SetFailEnabled(bool enabled) const;
    void SetTouchesEnabled(bool enabled) const;
    /// Makes the item bounce and come to the front, so that it is easy to see once zoomed in on.
    static void Present(const Ref<Pickup>& pickup);
    /// Puts the pinch hint on the item's picture, or at the canvas centre without one, so that a dialog shown before
    /// the hint already leaves room for it.
    void PlacePinchAt(const Ref<SceneObject>& target);
    /// Shows the pinch hint on the item's picture, or at the canvas centre without one.
    void ShowPinchAt(bool pinchIn, const Ref<SceneObject>& target);

    std::shared_ptr<IPlayModel> PlayModel() const { return _playModel; }
    std::shared_ptr<IHintsModel> HintsModel() const { return _hintsModel; }
    std::shared_ptr<IZoomService> ZoomService() const { return _zoomService; }
    std::shared_ptr<PickupCollectedSignal> PickupCollected() const { return _pickupCollectedSignal; }
    std::shared_ptr<CollectPickupSignal> CollectPickup() const { return _collectPickupSignal; }
    std::shared_ptr<PlayUserHintAnimationSignal> PlayUserHintAnimation() const { return _playUserHintAnimationSignal; }
    std::shared_ptr<EndSignal> End() const { return _endSignal; }
    std::shared_ptr<ShowGameResultsSignal> ResultsShown() const { return _showGameResultsSignal; }

private:
    /// The tray's slots, as the running game's tray lists them.
    std::vector<Ref<UITrayItem>> TraySlots() const;

    OnboardingMediator& _mediator;
    std::shared_ptr<IPlayModel> _playModel;
    std::shared_ptr<PickupCollectedSignal> _pickupCollectedSignal;
    std::shared_ptr<CollectPickupSignal> _collectPickupSignal;
    std::shared_ptr<IHintsModel> _hintsModel;
    std::shared_ptr<PickupTouchSucceededSignal> _pickupTouchSucceededSignal;
    std::shared_ptr<PlayUserHintAnimationSignal> _playUserHintAnimationSignal;
    std::shared_ptr<IZoomService> _zoomService;
    std::shared_ptr<IHOGTrayItemsModel> _trayItemsModel;
    std::shared_ptr<EndSignal> _endSignal;
    std::shared_ptr<ShowGameResultsSignal> _showGameResultsSignal;
    std::shared_ptr<PauseGameSignal> _pauseGameSignal;
    std::shared_ptr<ResumeGameSignal> _resumeGameSignal;

    std::shared_ptr<IPickupTouchDispatcher> _touchDispatcher;
    /// The room's own zoom speed, kept while the tutorial slows it.
    float _zoomSpeed = 1;
};

/// A pinch of two fingers, as a routine waits for it: each frame with exactly two touches down measures how far
/// they moved apart, and the wait ends in the first frame in which that reaches `TutorialOverlay::pinchSize`
/// (zooming out: -`pinchSize`). A slow pinch never counts.
Routine WaitForPinch(bool pinchIn);

/// Teaches the zoom on a paused game, with the sub-step's three dialogs: a pinch in on `pickup`, which the room then
/// zooms to, a tap on it, and a pinch out to the least zoom. Every other item stays frozen; the game ends paused, with
/// no touches and the screens' buttons held.
Routine CoachPinch(OnboardingMediator* mediator, CrimeSceneCoaching* game, Ref<Pickup> pickup);

}  // namespace tarnwick
