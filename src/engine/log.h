#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace tarnwick {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogLevel level, std::string_view message);

    /// Sends every line to `sink`, one at a time, and returns the sink it replaces. An empty sink means `Print`.
    static Sink Redirect(Sink sink);
    /// Prints a line without its colour tags to the standard error stream; an info line only when verbose.
    static void Print(LogLevel level, std::string_view message);
    static void SetVerbose(bool verbose);
};

/// The message of a caught exception.
std::string MessageOf(const std::exception_ptr& error);

/// Runs one hook, routine or callback. An exception ends only that call and is logged under `what`.
template <class Function>
bool Guarded(std::string_view what, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
        return false;
    }
}

}  // namespace tarnwick
