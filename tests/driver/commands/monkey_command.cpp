#include <fmt/format.h>

#include "driver/commands/commands.h"
#include "driver/crime_scene_player.h"
#include "driver/forensic_play.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "engine/platform/random.h"

namespace tarnwick {
namespace {

/// The controls that lead deeper into a case. Chance alone would keep the monkey on the first few screens.
constexpr const char* kWaysOn[] = {
    "LandingMenu/**/Play",         "Nodes/**/Unlocked",         "CaseInfo/**/Play",     "Dialog/Skip",
    "CaseProgression/**/Continue", "Popups/Shown/**/Buttons/*", "Desk/Bar/Tasks",       "Tablet/**/Go",
    "SceneCard/**/Play",           "PreGame/Go/Play",           "ReadyPrompt/**/Start", "Results/Continue",
    "ForensicCard/**/Examine",     "LaboratoryCard/**/Analyse", "SuspectCard/**/Act"};

/// Objects when the player is locked out, or caught on a screen whose controls lead nowhere.
class StallWatch {
public:
    /// Input was free when the monkey reached a control, though the looks, two seconds apart, may all fall while it is
    /// blocked: after each move that opens a screen or a dialog, as long as the monkey keeps finding such moves.
    void Reached() { _reached = Engine::Time().realTime; }

    void Look() {
        const double now = Engine::Time().realTime;
        if (now < _nextLook) {
            return;
        }
        _nextLook = now + kSecondsBetweenLooks;
        std::vector<std::string> controls;
        std::ranges::transform(LiveControls(), std::back_inserter(controls),
                               [](const Ref<SceneObject>& control) { return control->Path(); });
        if (controls != _controls) {
            _controls = std::move(controls);
            _since = now;
        } else if (_controls.empty() && now - std::max(_since, _reached) > kLongestBlock) {
            throw DriveError(fmt::format("input has been blocked for {} seconds", kLongestBlock));
        } else if (now - _since > kLongestStay) {
            throw DriveError(fmt::format("for {} seconds, no control has led anywhere", kLongestStay));
        }
    }

private:
    static constexpr int kSecondsBetweenLooks = 2;
    static constexpr int kLongestBlock = 30;
    static constexpr int kLongestStay = 120;

    std::vector<std::string> _controls;
    double _since = Engine::Time().realTime;
    double _reached = 0;
    double _nextLook = 0;
};

/// Plays at random, the same way for the same seed. Its generator is not the game's.
class Monkey {
public:
    explicit Monkey(GameDriver& game)
        : _game(game), _random(Engine::Options().seed + static_cast<std::uint32_t>(Engine::Time().frameCount)) {}

    /// True if it reached a control.
    bool Act() {
        using Move = void (Monkey::*)();
        static constexpr std::pair<int, Move> kMovesByPercent[] = {
            {45, &Monkey::PlayOn}, {27, &Monkey::TapControl}, {11, &Monkey::TapAnywhere}, {7, &Monkey::Drag},
            {3, &Monkey::Pinch},   {2, &Monkey::Wheel},       {4, &Monkey::Back},         {1, &Monkey::GoAway}};

        int roll = _random.Range(0, 100);
        const auto* move =
            std::ranges::find_if(kMovesByPercent, [&](const auto& entry) { return (roll -= entry.first) < 0; });
        std::invoke(move->second, this);
        _game.Step(_random.Range(0, kLongestRestFrames));
        return std::exchange(_hasReached, false);
    }

private:
    static constexpr int kLongestRestFrames = 12;
    static constexpr float kLongestAbsenceSeconds = 600;
    static constexpr int kMostNotches = 3;
    static constexpr int kMostDigs = 30;

    Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Engine::Display().size; }

    /// False if none of them is within reach.
    bool TapOneOf(std::vector<Ref<SceneObject>> controls) {
        while (!controls.empty()) {
            const auto control = controls.begin() + _random.Range(0, static_cast<int>(controls.size()));
            if (const std::optional<Vec2> point = ReachOf(*control).Point) {
                Log::Info("monkey: tap {}", (*control)->Path());
                _game.TapAt(*point);
                _hasReached = true;
                return true;
            }
            controls.erase(control);
        }
        return false;
    }

    /// Does what a player who wants to solve the case might.
    void PlayOn() {
        std::vector<Ref<SceneObject>> controls;
        for (const char* name : kWaysOn) {
            std::ranges::copy(FindObjects(name), std::back_inserter(controls));
        }
        if (TapOneOf(std::move(controls))) {
            return;
        }
        Log::Info("monkey: play the game on the screen, if any");
        if (CanFindHiddenObject()) {
            _game.TapAt(PointOnNextHiddenObject());
        } else if (CanSolveJigsaw()) {
            SolveJigsaw(_game);
        } else if (CanDustClue()) {
            DustClue(_game);
        } else if (CanDigPile()) {
            DigPile(_game, _random.Range(1, kMostDigs));
        }
    }

    void TapControl() { TapOneOf(ActiveControls()); }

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

    void Wheel() {
        Log::Info("monkey: wheel");
        const Vec2 point = AnyPoint();
        _game.Wheel(point, _random.Range(-kMostNotches, kMostNotches + 1));
    }

    void Back() {
        Log::Info("monkey: back");
        _game.Back();
    }

    void GoAway() {
        Log::Info("monkey: pause and resume");
        _game.SetPaused(true);
        _game.Wait(_random.Value() * kLongestAbsenceSeconds);
        _game.SetPaused(false);
    }

    GameDriver& _game;
    Random _random;
    bool _hasReached = false;
};

}  // namespace

void AddMonkeyCommand(CommandTable& commands) {
    commands.Add("monkey SECONDS", [](GameDriver& game, const ScriptStep& step) {
        // Sooner or later it confirms the quit prompt.
        game.IgnoresQuit = true;
        Monkey monkey(game);
        StallWatch stalls;
        for (const double end = Engine::Time().realTime + step.Number(0); Engine::Time().realTime < end;) {
            if (monkey.Act()) {
                stalls.Reached();
            }
            stalls.Look();
        }
        if (Engine::ExitCode() != 0) {
            throw DriveError(fmt::format("the game has quit with code {}", Engine::ExitCode()));
        }
    });
}

}  // namespace tarnwick
