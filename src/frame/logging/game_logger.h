#pragma once

#include "frame/logging/abstract_logger.h"

namespace tarnwick {

/// Writes each message to the engine's log, after a colour, its caller, the frame and the time.
class GameLogger : public AbstractLogger {
public:
    void SetLogColour(std::string colour) override { _colour = std::move(colour); }

private:
    void Write(LogLevel level, std::string_view colour, const std::source_location& caller, fmt::string_view format,
               fmt::format_args args) override;

    std::string _colour = "lightblue";
};

/// Swallows everything; supplied to classes that would log too much.
class NullLogger : public AbstractLogger {
public:
    void SetLogColour(std::string) override {}

private:
    void Write(LogLevel, std::string_view, const std::source_location&, fmt::string_view, fmt::format_args) override {}
};

}  // namespace tarnwick
