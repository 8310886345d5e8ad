#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {

/// A folder of its own that is deleted afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Collects the log, and fails the test over any warning or error that it has not taken.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// The warnings and errors logged since the last call.
    std::vector<std::string> TakeProblems();
    /// Every line so far, of any level.
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    Log::Sink _previous;
    std::vector<std::string> _lines;
    std::vector<std::string> _problems;
};

/// A fresh engine on a manual clock, with an empty data folder and the built assets.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 30;

    EngineTest();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false if it does not within `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Ends the run and starts another on the same data folder.
    void RestartEngine();
    /// Expects that exactly one warning or error was logged since the last call, and that it contains `text`.
    void ExpectProblem(const std::string& text);

    LogCapture log;
    TemporaryFolder dataFolder;
    std::unique_ptr<Engine> engine;
};

}  // namespace tarnwick
