/*
 * Turns a typed log call into one call of the virtual Write, with the caller's place attached.
 * Each level's plain method passes an empty colour to its Colour twin, which hands the level's
 * build switch to LogIf. LogIf packs the arguments and calls Write or, with the switch at 0, does
 * nothing.
 */
#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string>
#include <string_view>

#ifndef LOGGING_INFO
// A build may define a switch beforehand; its value becomes LogIf's template argument, so it must
// be a constant.
#define LOGGING_INFO 1
#endif
#ifndef LOGGING_DEBUG
#define LOGGING_DEBUG 1
#endif
#ifndef LOGGING_ERROR
#define LOGGING_ERROR 1
#endif
#ifndef LOGGING_WARNING
#define LOGGING_WARNING 1
#endif
#ifndef TARNWICK_GAME_LOGGER_ENABLED
#define TARNWICK_GAME_LOGGER_ENABLED 1
#endif

namespace tarnwick {

/// A message's format, checked while compiling, and the place that it is logged from.
template <class... Args>
struct LogFormatOf {
    // The default for `where` is evaluated where the text is converted, which is the log call
    // itself.
    template <class Text>
    consteval LogFormatOf(const Text& text, std::source_location where = std::source_location::current())
        : format(text), caller(where) {}

    fmt::format_string<const Args&...> format;
    std::source_location caller;
};

// The type_identity keeps the format out of deduction: Args come from the arguments alone, and the
// literal can then convert.
template <class... Args>
using LogFormat = LogFormatOf<std::type_identity_t<Args>...>;

/// The injected logger: `_logger->LogInfo("Stars obtained : {0}", stars);`.
/// A build drops a level by setting its switch, such as `LOGGING_INFO`, to 0.
class AbstractLogger {
public:
    enum class LogLevel { Info, Debug, Error, Warning };

    virtual ~AbstractLogger() = default;

    virtual void SetLogColour(std::string colour) = 0;

    template <class... Args>
    void LogInfo(LogFormat<Args...> message, const Args&... args) {
        // Passing `message` on keeps the original place; a format made anew here would name this
        // method.
        LogInfoColour({}, message, args...);
    }
    template <class... Args>
    void LogDebug(LogFormat<Args...> message, const Args&... args) {
        LogDebugColour({}, message, args...);
    }
    template <class... Args>
    void LogError(LogFormat<Args...> message, const Args&... args) {
        LogErrorColour({}, message, args...);
    }
    template <class... Args>
    void LogWarn(LogFormat<Args...> message, const Args&... args) {
        LogWarnColour({}, message, args...);
    }

    // The colour holds for the one line.
    template <class... Args>
    void LogInfoColour(std::string_view colour, LogFormat<Args...> message, const Args&... args) {
        LogIf<LOGGING_INFO>(LogLevel::Info, colour, message, args...);
    }
    template <class... Args>
    void LogDebugColour(std::string_view colour, LogFormat<Args...> message, const Args&... args) {
        LogIf<LOGGING_DEBUG>(LogLevel::Debug, colour, message, args...);
    }
    template <class... Args>
    void LogErrorColour(std::string_view colour, LogFormat<Args...> message, const Args&... args) {
        LogIf<LOGGING_ERROR>(LogLevel::Error, colour, message, args...);
    }
    template <class... Args>
    void LogWarnColour(std::string_view colour, LogFormat<Args...> message, const Args&... args) {
        LogIf<LOGGING_WARNING>(LogLevel::Warning, colour, message, args...);
    }

protected:
    /// An empty colour means the current one.
    virtual void Write(LogLevel level, std::string_view colour, const std::source_location& caller,
                       fmt::string_view format, fmt::format_args args) = 0;

private:
    template <bool kIsOn, class... Args>
    void LogIf(LogLevel level, std::string_view colour, const LogFormat<Args...>& message, const Args&... args) {
        // The caller evaluates the arguments even when the level is off.
        if constexpr (kIsOn) {
            // The packed arguments refer to the caller's values, so Write must use them before it
            // returns.
            Write(level, colour, message.caller, message.format, fmt::make_format_args(args...));
        }
    }
};

}  // namespace tarnwick
