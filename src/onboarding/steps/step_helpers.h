#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/event/delegate.h"
#include "engine/event/event.h"
#include "engine/event/ref.h"
#include "engine/scene/routine.h"
#include "frame/views/screen_targets.h"

namespace tarnwick {

class Button;
class GameModel;
class OnboardingMediator;
struct FunnelPoint;
class SceneObject;
enum class MainMenuSectionEnum;

/// How long the tutorial waits for a screen to register a target that it needs, in seconds.
constexpr float kTargetWaitSeconds = 10;

/// Waits until a screen shows the target of that name, and puts it in `found`; leaves it empty, and logs an error that
/// names it, once `kTargetWaitSeconds` have passed without one.
Wait ForTarget(std::string name, ScreenTarget& found);

/// Waits until the main menu shows `section`, and leaves the player free to go there meanwhile.
Routine ForSection(OnboardingMediator* mediator, const GameModel* game, MainMenuSectionEnum section);

/// The economy bar's buttons, switched off while the player is to stay in a game, and put back as they were.
class HeldEconomyBar {
public:
    void Hold();
    void Release();

private:
    std::vector<std::pair<Ref<Button>, bool>> _buttons;
};

/// The tracker's top task, as its list registers it: its row, and the button that acts on it.
struct TrackerTask {
    ScreenTarget row;
    ScreenTarget action;

    /// The action's button; empty while there is no task.
    Ref<Button> Button() const;
    explicit operator bool() const { return row && Button(); }
};

/// A tap anywhere, or on the overlay's continue button, runs `action`.
void EnableContinueButton(OnboardingMediator& mediator, const Action& action);
/// Shows the running sub-step's next dialog, and offers to go on only once it is in: a tap while it still slides
/// in would ask it out before it has arrived.
void ShowDialogThenContinue(OnboardingMediator& mediator, const Action& onContinue, std::vector<std::string> args = {});
/// Waits for the next dispatch of `event`, as `owner` hears it.
template <class... Args>
Wait NextDispatch(Event<Args...>& event, Tracked& owner) {
    const auto heard = std::make_shared<bool>(false);
    event.AddOnce(&owner, [heard] { *heard = true; });
    return Until([heard] { return *heard; });
}
/// The same, and puts what the dispatch carried in `heard` once the wait ends.
template <class Arg>
Wait NextDispatch(Event<Arg>& event, Tracked& owner, std::decay_t<Arg>& heard) {
    // The listener keeps its own copy: the routine that waits may stop before the dispatch comes.
    const auto carried = std::make_shared<std::optional<std::decay_t<Arg>>>();
    event.AddOnce(&owner, [carried](const std::decay_t<Arg>& value) { *carried = value; });
    return Until([carried, &heard] {
        if (!carried->has_value()) {
            return false;
        }
        heard = **carried;
        return true;
    });
}
/// The same for a game's signal, which is there only while its game runs: without it, the wait is one frame.
template <class TSignal>
Wait NextDispatch(const std::shared_ptr<TSignal>& signal, Tracked& owner) {
    return signal ? NextDispatch(*signal, owner) : NextFrame();
}

/// Shows the running sub-step's next dialog; the wait ends once it is in.
Wait DialogShown(OnboardingMediator& mediator, std::vector<std::string> args = {});
/// Takes the light away; the wait ends once it is out.
Wait SpotLightHidden(OnboardingMediator& mediator);
/// Asks the dialog out; the wait ends once it is gone.
Wait DialogHidden(OnboardingMediator& mediator);
/// Shows the running sub-step's next dialog, and offers the continue buttons once it is in; the wait ends at the tap,
/// which takes them away again.
Wait ContinueTapped(OnboardingMediator& mediator, std::vector<std::string> args = {});
/// Takes `action` off both buttons and hides them.
void DisableContinueButton(OnboardingMediator& mediator, const Action& action);
void HideContinueContainer(OnboardingMediator& mediator);

/// The tracker's top task; empty while the tracker shows none.
TrackerTask FirstTask();
void StopPointing(OnboardingMediator& mediator);

/// One thing the tutorial teaches: a light on a part of the screen, the arrow and the pulse on the one control there
/// that the player is to tap, and the sub-step's next dialog.
struct Lesson {
    /// What the light shows; the control itself when empty.
    std::vector<Ref<SceneObject>> lit;
    /// What a second light beside it shows, if anything: a control apart from what the first shows, which one round
    /// light around both would make far larger than either.
    std::vector<Ref<SceneObject>> alsoLit;
    /// The control to tap, the only one that takes a tap meanwhile.
    Ref<Button> tap;
    /// What the arrow points at; the control when empty.
    Ref<SceneObject> pointAt;
    /// Whether the control pulses.
    bool pulse = true;
    /// What the control is, for the error when the screen has none.
    std::string what;
    /// Shows the sub-step's next dialog, and lets the control take the tap only once the dialog is in.
    bool dialog = false;
    std::vector<std::string> dialogArgs;
    /// Set once the player has tapped the control; shared by the lesson's copies.
    std::shared_ptr<bool> tapped = std::make_shared<bool>(false);
};

/// Shows the lesson, waits for its tap, then blocks input and takes the light, the arrow, the pulse and the dialog
/// away, giving the screens their controls back. When there is no control to tap, or it goes before its tap, it
/// says so, takes all away and gives the player input back; the caller tells that from a tap by its copy's `tapped`.
Routine Teach(OnboardingMediator* mediator, Lesson lesson);
/// Shows the sub-step's next dialog with a light on `lit`, if any, and waits until the player taps to go on; then
/// blocks input and takes the dialog and the light away.
Routine Tell(OnboardingMediator* mediator, std::vector<Ref<SceneObject>> lit, std::vector<std::string> dialogArgs = {});
/// Waits for the tracker's top task, then teaches the lesson of tapping it: its row lit, its button to tap.
Routine TeachFirstTask(OnboardingMediator* mediator, Lesson lesson);
/// Teaches the tap on the tracker's top task, then reports the funnel point and goes on to the next sub-step.
Routine TeachFirstTaskThenGoOn(OnboardingMediator* mediator, FunnelPoint tapped);

/// A target that the script needs is not there: the step cannot go on, so the player is at least given input back.
void ReportMissing(OnboardingMediator& mediator, std::string_view what);

}  // namespace tarnwick
