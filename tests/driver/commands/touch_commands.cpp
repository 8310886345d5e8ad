/*
 * Turns script steps into taps, drags, pinches and wheel turns on the game. Commands that take a
 * position convert it from the script's top-left measure to the screen's bottom-left one, and wait
 * for the game to take input before they act. Commands that take a name let the driver aim at the
 * object instead, which does its own waiting. Repeated tapping shares one loop that ends at a
 * goal, at a target that can't be pressed, or at a fixed number of taps.
 */
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "engine/ui/event_system.h"

namespace tarnwick {
namespace {

constexpr double kGestureSeconds = 0.3;
/// Long enough for a scroll view to measure that the finger has stopped.
constexpr double kRestSeconds = 0.7;
constexpr int kMostRepeatedTaps = 300;

/// Pixels, or with "%" a share of the screen along an axis.
float Length(const ScriptStep& step, std::size_t index, int axis) {
    const std::string& word = step.Word(index);
    if (!word.ends_with('%')) {
        return static_cast<float>(step.Number(index));
    }
    // On a screen 1280 wide, "25%" along axis 0 gives 320.
    return static_cast<float>(ParseNumber(word.substr(0, word.size() - 1)) / 100) * Engine::Display().size[axis];
}

// Scripts measure as screenshots do, from the top left.
Vec2 Offset(const ScriptStep& step, std::size_t index) {
    // Down is positive in a script but negative on the screen, hence the minus sign. Point adds
    // the screen's height: on a screen 720 high, a script's y of 20 becomes 700.
    return {Length(step, index, 0), -Length(step, index + 1, 1)};
}
Vec2 Point(const ScriptStep& step, std::size_t index) {
    return Vec2{0, Engine::Display().size.y} + Offset(step, index);
}

/// Gestures at a position name nothing to wait for, and the game drops the touches of a finger that lands while
/// its input is blocked, so they wait until it takes input again.
void WaitForInput(GameDriver& game) {
    game.WaitUntil(
        [] {
            // Looked up anew on each check, since there may be no current event system for a
            // while; that counts as blocked.
            const Ref<EventSystem> events = EventSystem::Current();
            return events && events->IsActiveAndEnabled();
        },
        "the game to take input");
}

void TapAtPoint(GameDriver& game, const ScriptStep& step) {
    WaitForInput(game);
    game.TapAt(Point(step, 0), step.NumberOr(2, 0));
}

void DragAcross(GameDriver& game, const ScriptStep& step) {
    WaitForInput(game);
    game.Drag(Point(step, 0), Point(step, 2), step.NumberOr(4, kGestureSeconds));
}

void PinchAt(GameDriver& game, const ScriptStep& step) {
    WaitForInput(game);
    // Both finger distances are measured along the x axis, so a percentage there is a share of the
    // width.
    game.Pinch(Point(step, 0), Length(step, 2, 0), Length(step, 3, 0), step.NumberOr(4, kGestureSeconds));
}

void WheelAt(GameDriver& game, const ScriptStep& step) {
    WaitForInput(game);
    game.Wheel(Point(step, 0), static_cast<int>(step.Number(2)));
}

void TapIf(GameDriver& game, const ScriptStep& step) {
    // Finding no point within the time, 3 seconds by default, is not a failure: the step then does
    // nothing.
    if (const std::optional<Vec2> point = game.TryAim(step.Word(0), step.NumberOr(1, 3))) {
        game.TapAt(*point);
    }
}

void TapRepeatedly(GameDriver& game, const std::string& name, const std::function<bool()>& isDone) {
    for (int taps = 0; taps < kMostRepeatedTaps; ++taps) {
        const std::optional<Vec2> point = game.TryAim(name, game.Timeout, isDone);
        // The goal is checked before the missing point. A tap that reaches the goal often removes
        // its target too, and that has to count as success.
        if (isDone()) {
            return;
        }
        if (!point) {
            throw DriveError(fmt::format("after {} taps, {} can no longer be pressed", taps, name));
        }
        game.TapAt(*point);
    }
    throw DriveError(fmt::format("{} taps were not enough", kMostRepeatedTaps));
}

void TapUntil(GameDriver& game, const ScriptStep& step) {
    TapRepeatedly(game, step.Word(0), [&] { return !FindObjects(step.Word(1)).empty(); });
}

void TapAway(GameDriver& game, const ScriptStep& step) {
    // Without this wait, an object that has not appeared yet would count as gone and the step
    // would pass without a tap.
    game.WaitFor(step.Word(0));
    TapRepeatedly(game, step.Word(0), [&] { return FindObjects(step.Word(0)).empty(); });
}

void DragBy(GameDriver& game, const ScriptStep& step) {
    const Vec2 from = game.Aim(step.Word(0));
    game.Drag(from, from + Offset(step, 1), step.NumberOr(3, kGestureSeconds), kRestSeconds);
}

void DragTo(GameDriver& game, const ScriptStep& step) {
    const Vec2 from = game.Aim(step.Word(0));
    // The drag ends at the centre of the other object as it stands now; unlike the start, that
    // point is not tested for being pressable.
    const Vec2 to = ScreenRectOf(*game.WaitFor(step.Word(1))).Center();
    game.Drag(from, to, step.NumberOr(2, kGestureSeconds), kRestSeconds);
}

}  // namespace

void AddTouchCommands(CommandTable& commands) {
    commands.Add("tap NAME [SECONDS]", [](GameDriver& game, const ScriptStep& step) {
        game.TapAt(game.Aim(step.Word(0)), step.NumberOr(1, 0));
    });
    commands.Add("tap-at X Y [SECONDS]", TapAtPoint);
    commands.Add("tap-if NAME [SECONDS]", TapIf);
    commands.Add("tap-until NAME OTHER", TapUntil);
    commands.Add("tap-away NAME", TapAway);

    commands.Add("drag X1 Y1 X2 Y2 [SECONDS]", DragAcross);
    commands.Add("drag-by NAME DX DY [SECONDS]", DragBy);
    commands.Add("drag-to NAME OTHER [SECONDS]", DragTo);
    commands.Add("pinch X Y FROM TO [SECONDS]", PinchAt);
    commands.Add("wheel X Y NOTCHES", WheelAt);

    commands.Add("back", [](GameDriver& game, const ScriptStep&) { game.Back(); });
    commands.Add("type TEXT...", [](GameDriver& game, const ScriptStep& step) { game.Type(step.Rest(0) + "\n"); });
}

}  // namespace tarnwick
