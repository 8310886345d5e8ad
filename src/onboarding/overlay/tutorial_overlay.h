#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/delegate.h"
#include "engine/event/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/scene/routine.h"
#include "onboarding/overlay/tutorial_spotlight.h"

namespace tarnwick {

class IExtendedLocalizationManager;
class OnboardingModel;
struct DialogProperties;
class OnboardingView;
class SceneObject;
struct Touch;

/// The tutorial's overlay: the dialog bubble, the two spotlights in the grey overlay, the arrow, the focus pulse
/// and the pinch hint. Each call takes the next entry of the running sub-step's list of its kind: the n-th
/// `ShowDialog` of a sub-step shows its n-th dialog.
///
/// Parts stand on the middle of what their target shows of itself, wherever its pivot lies, and the bubble keeps
/// its configured place unless that would cover what is lit, pointed at or named: it then takes the nearest height
/// that covers least, or where no height will do the nearest place beside, and never the control an arrow points at
/// while another place would do.
class TutorialOverlay : public Tracked {
public:
    /// How far two fingers must move apart or together in a frame for a pinch to count, in screen pixels.
    static constexpr float pinchSize = 3;

    TutorialOverlay(Ref<OnboardingView> view, std::shared_ptr<OnboardingModel> model,
                    std::shared_ptr<IExtendedLocalizationManager> localization);

    /// Every sub-step starts at the first entry of each list, and with nothing shown to keep clear of.
    void ResetIndex();

    void ShowDialog(Delegate<> action = {}, std::vector<std::string> args = {});
    void HideDialog(Delegate<> action = {});
    /// Keeps the sub-step's dialogs off a part of the screen that their text names or speaks of, as it keeps them
    /// off the control that an arrow points at.
    void KeepDialogOff(std::string_view name);
    /// The same for a part of a screen that no target names, such as an item of the room or a row of a file.
    void KeepDialogOff(const Ref<SceneObject>& shown);
    void PlayArrowAnimation(const Ref<SceneObject>& target);
    void StopArrowAnimation();
    void PlaySpotLight(const Ref<SceneObject>& target, Delegate<> action = {});
    /// One hole over several targets, such as a portrait and the button beneath it.
    void PlaySpotLight(std::vector<Ref<SceneObject>> targets, Delegate<> action = {});
    void HideSpotLight(Delegate<> action = {});
    void SecondSpotlight(const Ref<SceneObject>& target);
    /// A second hole, beside the first, over several targets.
    void SecondSpotlight(std::vector<Ref<SceneObject>> targets);
    void HideSecondSpotLight(Delegate<> action = {});
    void PlayScaleAnimation(const Ref<SceneObject>& target);
    void StopScaleAnimation();
    /// Moves the pinch hint to a position on the tutorial canvas, from its centre, before it shows; the dialog keeps
    /// clear of where its fingertips move.
    void PlacePinch(Vec2 position);
    /// Shows the pinch hint in one direction, looping until `StopPinch`.
    void ShowPinch(bool pinchIn);
    void StopPinch();
    void OnCompletePinchAnimation(const std::string& key);
    /// The change of distance between two touches this frame; positive when they move apart.
    static float OnPinch(const Touch& touchZero, const Touch& touchOne);
    /// The position on the tutorial canvas, from its centre, of a point of the game world.
    Vec2 GetUIPosition(Vec2 world) const;

    /// What the overlay shows, in screen pixels, for a check of its layout.
    struct Layout {
        /// The open holes, and what they are to show.
        std::vector<Rect> lit;
        std::vector<Rect> litTargets;
        /// The point of the arrow, if one shows.
        std::optional<Vec2> arrowTip;
        /// The bubble's paper and portrait where they come to rest; none while it is out.
        std::vector<Rect> bubble;
        /// What its text names.
        std::vector<Rect> named;
    };
    Layout CurrentLayout() const;
    /// No light is opening or closing, and no light or arrow is still to show.
    bool IsSettled() const;

private:
    /// What shows a part of the canvas that the dialog keeps clear of.
    enum class Shown { Spotlight, SecondSpotlight, Arrow, Pinch, Named };
    struct KeptArea {
        Rect area;
        Shown by = Shown::Spotlight;
    };

    void KeepDialogClearOf(const Rect& area, Shown by);
    /// Places the text and the portrait on the paper as its shape asks.
    void LayOutTall(const DialogProperties& dialog);
    void ForgetShown(Shown by);
    /// Slides the dialog in once the lights and the arrow asked for with it stand where they stay, so that it makes
    /// its way to its place beside them rather than across what they show.
    Routine BringDialogIn();
    void DialogCompleteIn();
    void DialogCompleteOut();
    /// Moves the dialog to the place that hides least of the kept areas: its configured place where that hides
    /// nothing, or else, of the places that hide least, the nearest at its own side, and only where every height
    /// there hides something, the nearest to the side.
    void PlaceDialog();
    /// How much of the kept areas the bubble's parts would hide at a position, what must show weighing far more.
    float HiddenBy(const std::vector<Rect>& parts, Vec2 at) const;
    Vec2 LeastHidingPlace(const std::vector<Rect>& parts) const;
    /// Sends the bubble to its place: at once at rest, on from where it is on its way in, and points its way out.
    void MoveDialogTo(Vec2 placed, SceneObject& bubble);
    /// What the bubble covers, around its position.
    std::vector<Rect> BubbleParts() const;
    /// Where an object shows on the tutorial's canvas, in the canvas's space.
    Rect CanvasBounds(const SceneObject& target) const;
    /// Where the targets that are still there show together; empty when none is.
    std::optional<Rect> CanvasBounds(const std::vector<Ref<SceneObject>>& targets) const;
    /// Where the arrow's point stands once it has come to rest, in the canvas's space.
    std::optional<Vec2> ArrowTip() const;
    /// A rectangle of the screen in the canvas's space.
    Rect ScreenToCanvas(const Rect& screen) const;
    Rect CanvasToScreen(const Rect& canvas) const;
    /// A rectangle of the world of the tutorial's canvas in the canvas's space.
    Rect WorldToCanvas(const Rect& world) const;
    Rect CanvasToWorld(const Rect& area) const;
    Routine ArrowAimation(Ref<SceneObject> target);
    /// Stands the arrow on the edge of what it points at, and keeps the dialog clear of both.
    void PlaceArrow(const Rect& shown);
    /// Keeps the lights and the arrow on their targets while those move, as a card does while it opens: in each
    /// frame's layout, once the frame's animations have moved them, so that the frame draws them where they are.
    void Follow();
    void FollowTargets();
    /// A light on the partner who speaks, or on the whole screen, shows no part of the screens beneath, and moves
    /// with the overlay.
    bool LightsOwnPart(const std::vector<Ref<SceneObject>>& targets) const;
    Routine Spotlight(std::vector<Ref<SceneObject>> targets, Delegate<> action);
    Routine SecondSpotlightRoutine(std::vector<Ref<SceneObject>> targets);
    Routine StopPinchanimation();
    void OnScaleCompleteUpTween();
    void OnScaleCompleteDownTween();
    void ShowOverlay(float opacity) const;

    Ref<OnboardingView> _view;
    std::shared_ptr<OnboardingModel> _model;
    std::shared_ptr<IExtendedLocalizationManager> _localization;
    TutorialSpotlight _spotlight;
    TutorialSpotlight _secondSpotlight;

    int _arrowIndex = 0;
    int _spotlightIndex = 0;
    int _dialogIndex = 0;
    int _focusIndex = 0;
    /// What the running sub-step's spotlights and arrows show, on the tutorial's canvas.
    std::vector<KeptArea> _keptClear;
    /// Where the scene puts the text and the portrait on a paper wider than it is tall.
    std::optional<Vec2> _textPlace;
    Vec2 _characterPlace;
    /// The configured place of the dialog shown last.
    Vec2 _dialogPosition;
    bool _dialogShown = false;
    RoutineHandle _arrowCoroutine;
    RoutineHandle _dialogIn;
    RoutineHandle _pinchRoutine;
    bool _pinchIn = false;
    Ref<SceneObject> _arrowTarget;
    float _arrowTurn = 0;
    bool _following = false;
    /// The lights started and not yet placed, which wait for the end of the frame.
    std::vector<RoutineHandle> _lightsToPlace;
    Ref<SceneObject> _pulsed;
    Vec2 _pulse{1, 1};
    /// Where the lights and the arrow were last placed, on the canvas.
    Rect _litShown;
    Rect _secondShown;
    Rect _arrowShown;
    std::vector<Ref<SceneObject>> _lit;
    std::vector<Ref<SceneObject>> _secondLit;
    std::vector<Ref<SceneObject>> _named;
};

}  // namespace tarnwick
