#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/log.h"

/// A facade over the engine's log whose categories can be switched off at build time.
namespace tarnwick::Debug {

#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

inline constexpr bool kInfoEnabled = true;
inline constexpr bool kWarningEnabled = true;
inline constexpr bool kErrorEnabled = true;
inline constexpr bool kDebugEnabled = true;
inline constexpr bool kAssertEnabled = true;

/// Hears every line of the engine's log, and of `LogDebug`, for the rest of the run. It must not log.
void SetLogCallback(tarnwick::Log::Sink logCallback);

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);
/// Goes to the standard output and the callback, not to the engine's log.
void LogDebug(std::string_view message);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an error, in debug builds only.
void Assert(bool condition, std::string_view message = "Assertion failed");

}  // namespace tarnwick::Debug

/// Assertions that do nothing in a release build.
namespace tarnwick::CoreAssert {

void Warning(bool condition, std::string_view message = "Assertion failed");
/// Throws std::logic_error, which ends the running hook, routine or command.
void Fatal(bool condition, std::string_view message = "Assertion failed");

}  // namespace tarnwick::CoreAssert
