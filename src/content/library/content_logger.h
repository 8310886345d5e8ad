/*
 * Offers the content library named loggers with compile-time checked format strings. The templates
 * only pack their arguments and pass them on; the filtering and writing are done by two ordinary
 * methods, WriteAt and Write.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/log.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick::content {

// The order matters, because levels are compared by value, and the numbers are stored in the
// preferences. As a threshold, none lies above error and so silences everything but Log.
enum class LogLevel { all, trace, debug, warn, error, none };
TARNWICK_ENUM(LogLevel, all, trace, debug, warn, error, none);

/// A named log of the content library. All of them share one level.
struct Logger {
    static constexpr LogLevel kDefaultLogLevel = LogLevel::warn;

    // Only a view, so the text has to outlive the logger, as a string literal does.
    std::string_view Name;

    static LogLevel Level();
    static void SetLevel(LogLevel level);

    /// Written at any level.
    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        // The packed arguments only refer to the originals, so they must be used up before this
        // call returns.
        Write(tarnwick::LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        WriteAt(LogLevel::trace, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        WriteAt(LogLevel::debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) const {
        WriteAt(LogLevel::warn, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        WriteAt(LogLevel::error, format, fmt::make_format_args(args...));
    }

private:
    void WriteAt(LogLevel level, fmt::string_view format, fmt::format_args args) const;
    void Write(tarnwick::LogLevel severity, fmt::string_view format, fmt::format_args args) const;
};

}  // namespace tarnwick::content
