#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "di/command_binder.h"
#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "engine/log.h"
#include "support/engine_test.h"

namespace tarnwick {

/// The real game on an empty data folder, with its shared services at hand.
class GameTest : public testing::Test {
protected:
    /// Starts the game anew, on the same data. `start` may provide services before it calls `StartGame`.
    void Start(std::function<void()> start = StartGame) {
        game.reset();
        game.emplace(
            DriverOptions{.DataFolder = dataFolder.Path(), .ScreenSize = screenSize, .Start = std::move(start)});
    }

    void WaitForLandingMenu() { game->Aim("LandingMenu/**/Play"); }

    void StartAtLandingMenu() {
        Start();
        WaitForLandingMenu();
    }

    /// At the landing menu: saves the tutorial as completed, as for a player who has been through it, so that Play
    /// leads to the map.
    void CompleteTutorial() { tarnwick::CompleteTutorial(*game); }

    /// A cross-context binding.
    template <class T>
    static T& Shared() {
        return *Injector::CrossContext().Get<T>();
    }

    /// Starts the commands in sequence. The promise resolves when the last has ended well, and fails as soon as one
    /// fails, whether with an error or without.
    template <class... Commands>
    static Promise<> RunCommands() {
        const auto injector = std::make_shared<Injector>();
        const auto binder = std::make_shared<CommandBinder>(injector);
        Chain& chain = binder->Bind<RunSignal>().InSequence().Once().OnFailure<RejectCommand>();
        chain.To<Commands..., ResolveCommand>();
        Promise<> done;
        injector->Get<RunSignal>()->Dispatch(done, std::make_shared<RunGuard>(done));
        return done;
    }

    /// Steps until the promise settles, and throws if it fails.
    void WaitFor(const PromiseBase& promise) {
        game->WaitUntil([&] { return !promise.IsPending(); }, "a promise");
        if (promise.IsFailed()) {
            throw DriveError("the awaited promise failed: " + MessageOf(promise.Reason()));
        }
    }

    /// Ends with one more frame, so that what the last action logged is checked too, and with the expected lines.
    void TearDown() override {
        if (game && !HasFailure()) {
            try {
                game->Finish();
            } catch (const DriveError& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }

    TemporaryFolder dataFolder;
    /// The size of the screen that the game starts on.
    Vec2 screenSize = DriverOptions{}.ScreenSize;
    std::optional<GameDriver> game;

private:
    /// Shared by the run of the commands; when the run ends without settling the promise, a command stopped it.
    struct RunGuard {
        explicit RunGuard(Promise<> done) : done(std::move(done)) {}
        RunGuard(const RunGuard&) = delete;
        ~RunGuard() {
            if (done.IsPending()) {
                done.Reject("a command stopped the sequence");
            }
        }

        Promise<> done;
    };

    struct RunSignal : Signal<Promise<>, std::shared_ptr<RunGuard>> {};

    class ResolveCommand : public Command {
        void Execute() override { _done->Resolve(); }

        Inject<Promise<>> _done{this};
    };

    class RejectCommand : public Command {
        void Execute() override {
            _done->Reject(fmt::format("{} failed: {}", _failure->command, MessageOf(_failure->error)));
        }

        Inject<Promise<>> _done{this};
        Inject<CommandFailure> _failure{this};
    };
};

}  // namespace tarnwick
