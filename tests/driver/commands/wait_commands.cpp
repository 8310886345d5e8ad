/*
 * Adds the commands with which a script waits for the game or checks its state. Most hand the work
 * to the driver, whose timeout a script can change for the steps that follow. The checks on reach
 * and place first wait for the object to exist and then judge all objects of that name once, while
 * those on count and toggle keep looking until the state is right or time runs out.
 */
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "engine/ui/toggle.h"

namespace tarnwick {
namespace {

void ExpectBlocked(GameDriver& game, const ScriptStep& step) {
    const std::string& name = step.Word(0);
    // An absent object can't be pressed either, so without this wait a misspelt name would pass as
    // blocked.
    game.WaitFor(name);
    const auto isReachable = [](const Ref<SceneObject>& object) { return ReachOf(object).Point.has_value(); };
    if (std::ranges::any_of(FindObjects(name), isReachable)) {
        throw DriveError(name + " can be pressed");
    }
}

void ExpectOffScreen(GameDriver& game, const ScriptStep& step) {
    const std::string& name = step.Word(0);
    game.WaitFor(name);
    const Rect screen{{}, Engine::Display().size};
    // One object that overlaps the screen in part is enough to fail. Objects that are partly
    // visible thus fail both this check and ExpectOnScreen.
    if (std::ranges::any_of(FindObjects(name), [&](const Ref<SceneObject>& object) {
            return !ScreenRectOf(*object).Intersection(screen).IsEmpty();
        })) {
        throw DriveError(name + " is on the screen");
    }
}

void ExpectOnScreen(GameDriver& game, const ScriptStep& step) {
    const std::string& name = step.Word(0);
    game.WaitFor(name);
    const Rect screen{{}, Engine::Display().size};
    if (std::ranges::any_of(FindObjects(name), [&](const Ref<SceneObject>& object) {
            const Rect rect = ScreenRectOf(*object);
            // The intersection equals the rectangle just when nothing sticks out. One that runs
            // from -50 to 50 across the left edge is cut to 0 to 50, and so differs.
            return rect.Intersection(screen) != rect;
        })) {
        throw DriveError(name + " is not wholly on the screen");
    }
}

void ExpectCount(GameDriver& game, const ScriptStep& step) {
    const auto count = [&] { return FindObjects(step.Word(0)).size(); };
    // Passes as soon as the number is right, even if it would change again later. A count of 0 is
    // allowed and waits for the objects to go.
    if (!game.RunUntil([&] { return static_cast<double>(count()) == step.Number(1); }, game.Timeout)) {
        throw DriveError(fmt::format("there are {}", count()));
    }
}

void ExpectToggle(GameDriver& game, const ScriptStep& step) {
    const auto toggle = game.WaitFor(step.Word(0))->GetComponent<Toggle>();
    // The component is looked up once and its state on each check. A STATE other than "on" or
    // "off" matches neither, so the step can't succeed.
    game.WaitUntil([&] { return step.Word(1) == (toggle->IsOn() ? "on" : "off"); }, "it to be " + step.Word(1));
}

}  // namespace

void AddWaitCommands(CommandTable& commands) {
    commands.Add("wait SECONDS", [](GameDriver& game, const ScriptStep& step) { game.Wait(step.Number(0)); });
    commands.Add("wait-for NAME", [](GameDriver& game, const ScriptStep& step) { game.WaitFor(step.Word(0)); });
    commands.Add("wait-gone NAME", [](GameDriver& game, const ScriptStep& step) { game.WaitGone(step.Word(0)); });
    commands.Add("wait-tappable NAME", [](GameDriver& game, const ScriptStep& step) { game.Aim(step.Word(0)); });
    commands.Add("timeout SECONDS", [](GameDriver& game, const ScriptStep& step) { game.Timeout = step.Number(0); });

    commands.Add("expect-text NAME TEXT...",
                 [](GameDriver& game, const ScriptStep& step) { game.ExpectText(step.Word(0), step.Rest(1)); });
    commands.Add("expect-count NAME COUNT", ExpectCount);
    commands.Add("expect-toggle NAME STATE", ExpectToggle);
    commands.Add("expect-blocked NAME", ExpectBlocked);
    commands.Add("expect-off-screen NAME", ExpectOffScreen);
    commands.Add("expect-on-screen NAME", ExpectOnScreen);
    commands.Add("expect-quit", [](GameDriver& game, const ScriptStep&) {
        game.WaitUntil(Engine::IsQuitRequested, "the game to quit");
    });
    commands.Add("expect-log TEXT...",
                 [](GameDriver& game, const ScriptStep& step) { game.Logs().Expect(step.Rest(0)); });
    commands.Add("allow-log TEXT...",
                 [](GameDriver& game, const ScriptStep& step) { game.Logs().Allow(step.Rest(0)); });
}

}  // namespace tarnwick
