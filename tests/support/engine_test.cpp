/*
 * Runs an engine frame by frame for tests, in a temporary folder and with the log captured. `log`
 * is declared first in the fixture and so destroyed last: what the engine logs while it shuts down
 * is still checked.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <system_error>

namespace tarnwick {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

LogCapture::LogCapture() {
    _previous = Log::Redirect([this](LogLevel level, std::string_view message) {
        _lines.emplace_back(message);
        if (level != LogLevel::Info) {
            _problems.emplace_back(message);
        }
    });
}

LogCapture::~LogCapture() {
    Log::Redirect(std::move(_previous));
    EXPECT_THAT(_problems, testing::IsEmpty()) << "Unexpected warnings or errors were logged";
}

std::vector<std::string> LogCapture::TakeProblems() {
    // Leaves the list empty, so the destructor complains only of what nobody took.
    return std::exchange(_problems, {});
}

EngineTest::EngineTest() {
    RestartEngine();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine->Step(kFrame);
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: 0.5 seconds are 15 steps, 0.01 seconds none.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    const double end = Engine::Time().realTime + seconds;
    // Checked before the time, so a condition that already holds costs no step.
    while (!condition()) {
        if (Engine::Time().realTime >= end) {
            return false;
        }
        Step();
    }
    return true;
}

void EngineTest::RestartEngine() {
    // Ends the old engine first; the assignment alone would build the new one while the old still
    // lived.
    engine.reset();
    engine = std::make_unique<Engine>(
        EngineOptions{.dataFolder = dataFolder.Path(), .assetsFolder = TARNWICK_BINARY_DIR "/assets"});
}

void EngineTest::ExpectProblem(const std::string& text) {
    EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr(text)));
}

}  // namespace tarnwick
