/*
 * Takes over the log's sink for the object's lifetime and sorts each message in Hear, under one
 * mutex, into the lists that the two checks later throw from.
 */
#include "driver/log_watch.h"

#include <fmt/ranges.h>

#include "driver/script.h"

namespace tarnwick {

// The mutex and the lists are declared before _previous, so they exist by the time Hear can be
// called.
LogWatch::LogWatch() : _previous(Log::Redirect(std::bind_front(&LogWatch::Hear, this))) {}

LogWatch::~LogWatch() {
    Log::Redirect(std::move(_previous));
}

void LogWatch::Allow(const std::string& text) {
    const std::scoped_lock lock(_mutex);
    _allowed.push_back(text);
}

void LogWatch::Expect(const std::string& text) {
    const std::scoped_lock lock(_mutex);
    _allowed.push_back(text);
    _awaited.push_back(text);
}

void LogWatch::CheckProblems() {
    const std::scoped_lock lock(_mutex);
    if (!_problems.empty()) {
        // The list is emptied as it is reported, so a later check throws only for newer problems.
        throw DriveError(fmt::format("the game logged: {}", fmt::join(std::exchange(_problems, {}), "\n  and: ")));
    }
}

void LogWatch::CheckExpectations() {
    const std::scoped_lock lock(_mutex);
    if (!_awaited.empty()) {
        throw DriveError(fmt::format("the game never logged \"{}\"", _awaited.front()));
    }
}

void LogWatch::Hear(LogLevel level, std::string_view message) {
    const auto isInMessage = [message](const std::string& text) {
        return message.find(text) != std::string_view::npos;
    };
    Log::Print(level, message);

    const std::scoped_lock lock(_mutex);
    // One message can meet several expectations at once.
    std::erase_if(_awaited, isInMessage);
    if (level != LogLevel::Info && std::ranges::none_of(_allowed, isInMessage)) {
        _problems.emplace_back(message);
    }
}

}  // namespace tarnwick
