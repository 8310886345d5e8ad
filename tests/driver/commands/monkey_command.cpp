#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "engine/platform/random.h"

namespace tarnwick {
namespace {

/// Plays at random, the same way for the same seed. Its generator is not the game's.
class Monkey {
public:
    explicit Monkey(GameDriver& game)
        : _game(game), _random(Engine::Options().seed + static_cast<std::uint32_t>(Engine::Time().frameCount)) {}

    void Act() {
        const int percent = _random.Range(0, 100);
        if (percent < 65) {
            TapControl();
        } else if (percent < 82) {
            TapAnywhere();
        } else if (percent < 92) {
            Drag();
        } else if (percent < 96) {
            Pinch();
        } else {
            Log::Info("monkey: back");
            _game.Back();
        }
        _game.Step(_random.Range(0, kLongestPauseFrames));
    }

private:
    static constexpr int kLongestPauseFrames = 12;

    Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Engine::Display().size; }

    void TapControl() {
        const std::vector<Ref<SceneObject>> controls = LiveControls();
        if (controls.empty()) {
            TapAnywhere();
            return;
        }
        const Ref<SceneObject>& control = controls.at(_random.Range(0, static_cast<int>(controls.size())));
        Log::Info("monkey: tap {}", control->Path());
        _game.TapAt(ReachOf(control).Point.value());
    }

    void TapAnywhere() {
        Log::Info("monkey: tap anywhere");
        _game.TapAt(AnyPoint());
    }

    void Drag() {
        Log::Info("monkey: drag");
        const Vec2 from = AnyPoint();
        _game.Drag(from, AnyPoint());
    }

    void Pinch() {
        Log::Info("monkey: pinch");
        const Vec2 center = AnyPoint();
        const Vec2 distances = AnyPoint() / 2;
        _game.Pinch(center, distances.x, distances.y);
    }

    GameDriver& _game;
    Random _random;
};

}  // namespace

void AddMonkeyCommand(CommandTable& commands) {
    commands.Add("monkey SECONDS", [](GameDriver& game, const ScriptStep& step) {
        // Sooner or later it confirms the quit prompt.
        game.IgnoresQuit = true;
        Monkey monkey(game);
        for (const double end = Engine::Time().realTime + step.Number(0); Engine::Time().realTime < end;) {
            monkey.Act();
        }
        if (Engine::ExitCode() != 0) {
            throw DriveError(fmt::format("the game has quit with code {}", Engine::ExitCode()));
        }
    });
}

}  // namespace tarnwick
