/*
 * Checks the test fixture itself: a wait on a command sequence that stops must fail promptly with
 * a reason, and Finish must report log problems from just before or during its last frame, as well
 * as expected lines that never came. Small commands that fail in different ways feed the first
 * check.
 */
#include "support/game_test.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FailingCommand : public Command {
    void Execute() override { throw std::runtime_error("no ink left"); }
};

class QuitterCommand : public Command {
    void Execute() override { Fail(); }
};

/// Gives up a frame after it starts.
class LateQuitterCommand : public Command {
    void Execute() override {
        // Retained because Fail comes only in the next update, after Execute has returned.
        Retain();
        Engine::On(FramePhase::Update).AddOnce(this, [this] { Fail(); });
    }
};

class SucceedingCommand : public Command {
    void Execute() override {}
};

/// A game without a scene, which is all that the fixture's own checks need.
class GameFixtureTest : public GameTest {
protected:
    GameFixtureTest() {
        Start([] {});
    }

    /// Waits, and answers how many frames passed.
    std::int64_t FramesToWaitFor(const PromiseBase& promise, std::string& failure) {
        const std::int64_t start = Engine::Time().frameCount;
        try {
            WaitFor(promise);
        } catch (const DriveError& error) {
            // The text is written only on failure, so callers pass an empty string to tell the two
            // outcomes apart.
            failure = error.what();
        }
        return Engine::Time().frameCount - start;
    }
};

TEST_F(GameFixtureTest, AStoppedSequenceFailsItsWaitAtOnce) {
    game->Logs().Allow("no ink left");
    // The sequences start while this array is filled, before the first wait. The late one stays
    // last: the waits before it should take 0 frames, so its failure still lies one frame ahead.
    const struct {
        const char* name;
        Promise<> run;
        const char* reason;
        std::int64_t frames;
    } cases[] = {
        {"an error", RunCommands<SucceedingCommand, FailingCommand, SucceedingCommand>(), "no ink left", 0},
        {"a silent failure", RunCommands<QuitterCommand, SucceedingCommand>(), "stopped the sequence", 0},
        {"a later failure", RunCommands<LateQuitterCommand>(), "stopped the sequence", 1},
    };
    for (const auto& run : cases) {
        std::string failure;
        EXPECT_EQ(FramesToWaitFor(run.run, failure), run.frames) << run.name;
        EXPECT_THAT(failure, HasSubstr(run.reason)) << run.name;
    }

    std::string failure;
    EXPECT_EQ(FramesToWaitFor(RunCommands<SucceedingCommand>(), failure), 0);
    EXPECT_EQ(failure, "");
}

TEST_F(GameFixtureTest, TheEndCatchesWhatTheLastActionLogged) {
    Log::Error("logged after the last frame");
    EXPECT_THAT([&] { game->Finish(); }, ThrowsMessage<DriveError>(HasSubstr("logged after the last frame")));

    // Nothing is logged yet when Finish is called; the warning comes in the frame that Finish
    // runs, so checking the log without that frame would miss it.
    Engine::On(FramePhase::Update).AddOnce([] { Log::Warning("logged in the next frame"); });
    EXPECT_THAT([&] { game->Finish(); }, ThrowsMessage<DriveError>(HasSubstr("logged in the next frame")));

    game->Logs().Expect("never comes");
    EXPECT_THAT([&] { game->Finish(); }, ThrowsMessage<DriveError>(HasSubstr("never comes")));
    game.reset();
}

}  // namespace
}  // namespace tarnwick
