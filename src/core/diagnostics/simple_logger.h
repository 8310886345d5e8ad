/*
 * Prints one line per call with fmt::print, after a fixed word for the kind of message; nothing is
 * stored or filtered, and a message may have any type that fmt can format.
 */
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <ranges>

/// Prefixed lines on the standard output, for code that has no injected logger.
namespace tarnwick::SimpleLogger {

void LogFatal(const auto& message) {
    fmt::print("FATAL: {}\n", message);
}

void LogError(const auto& message) {
    fmt::print("ERROR: {}\n", message);
}

// The constraints make this overload win for a range of exceptions. `what()` returns a C string,
// so the inner call takes the plain overload.
template <std::ranges::range Exceptions>
    requires std::derived_from<std::ranges::range_value_t<Exceptions>, std::exception>
void LogError(const Exceptions& exceptions) {
    for (const std::exception& exception : exceptions) {
        LogError(exception.what());
    }
}

void LogInfo(const auto& message) {
    fmt::print("INFO: {}\n", message);
}

void LogDebug(const auto& message) {
    fmt::print("DEBUG: {}\n", message);
}

void LogTrace(const auto& message) {
    fmt::print("TRACE: {}\n", message);
}

inline void LogException(const std::exception& exception) {
    fmt::print("EXCEPTION: {}\n", exception.what());
}

}  // namespace tarnwick::SimpleLogger
