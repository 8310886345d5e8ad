#pragma once

#include <memory>
#include <optional>

#include "di/command_binder.h"
#include "driver/game_driver.h"
#include "support/engine_test.h"

namespace tarnwick {

/// The real game on an empty data folder, with its shared services at hand.
class GameTest : public testing::Test {
protected:
    /// Starts the game anew, on the same data. `start` may provide services before it calls `StartGame`.
    void Start(std::function<void()> start = StartGame) {
        game.reset();
        game.emplace(DriverOptions{.DataFolder = dataFolder.Path(), .Start = std::move(start)});
    }

    void WaitForLandingMenu() { game->Aim("LandingMenu/**/Play"); }

    void StartAtLandingMenu() {
        Start();
        WaitForLandingMenu();
    }

    /// A cross-context binding.
    template <class T>
    static T& Shared() {
        return *Injector::CrossContext().Get<T>();
    }

    /// Starts the commands in sequence. The promise resolves when the last has ended well.
    template <class... Commands>
    static Promise<> RunCommands() {
        const auto injector = std::make_shared<Injector>();
        const auto binder = std::make_shared<CommandBinder>(injector);
        binder->Bind<RunSignal>().InSequence().Once().To<Commands..., ResolveCommand>();
        Promise<> done;
        injector->Get<RunSignal>()->Dispatch(done);
        return done;
    }

    void WaitFor(const PromiseBase& promise) {
        game->WaitUntil([&] { return promise.IsResolved(); }, "a promise");
    }

    TemporaryFolder dataFolder;
    std::optional<GameDriver> game;

private:
    struct RunSignal : Signal<Promise<>> {};

    class ResolveCommand : public Command {
        void Execute() override { _done->Resolve(); }

        Inject<Promise<>> _done{this};
    };
};

}  // namespace tarnwick
