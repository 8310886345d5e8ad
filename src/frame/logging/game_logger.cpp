/*
 * Formats each message into one marked-up line for the engine's log. Write has SplitCaller cut the
 * class and method out of the caller's signature, then adds the frame count and the time. The
 * level picks the channel, where Debug shares that of Info.
 */
#include "frame/logging/game_logger.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {

namespace {

constexpr const char* kLogStringFormat = "<color={0}><b>[{1}::{2}] ></b> <i>(F: {3} - T: {4:.3f})</i> :</color> {5}";

/// The class and the method in a signature such as "void tarnwick::SaveBuffer::Flush(SaveInfo)".
std::pair<std::string_view, std::string_view> SplitCaller(std::string_view signature) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)";
    const std::size_t anonymous = signature.find(kAnonymous);
    // The search starts past the parenthesis of "(anonymous namespace)", which would otherwise
    // pass for the parameter list.
    std::string_view name = signature.substr(0, signature.find('(', anonymous == signature.npos ? 0 : anonymous + 1));
    const auto takeLast = [&name] {
        // With no separator left, npos + 1 wraps to 0 and the whole remainder is taken.
        const std::size_t start = name.find_last_of(": *&") + 1;
        const std::string_view last = name.substr(start);
        name.remove_suffix(last.size());
        // Only a "::" leads on to a class; in "int main" a space comes before the name, so the
        // class stays empty.
        name = name.ends_with("::") ? name.substr(0, start - 2) : std::string_view();
        return last;
    };
    // Each call shortens the name, so the method has to come first: "Flush", then "SaveBuffer".
    const std::string_view method = takeLast();
    return {takeLast(), method};
}

}  // namespace

void GameLogger::Write(LogLevel level, std::string_view colour, const std::source_location& caller,
                       fmt::string_view format, fmt::format_args args) {
    if constexpr (TARNWICK_GAME_LOGGER_ENABLED) {
        const auto [type, method] = SplitCaller(caller.function_name());
        const FrameTime& time = Engine::Time();
        const auto channel = level == LogLevel::Error     ? tarnwick::LogLevel::Error
                             : level == LogLevel::Warning ? tarnwick::LogLevel::Warning
                                                          : tarnwick::LogLevel::Info;
        // The message is formatted on its own first, so braces in its arguments are not read as
        // fields of the outer format.
        Log::Write(channel, fmt::format(kLogStringFormat, colour.empty() ? _colour : colour, type, method,
                                        time.frameCount, time.realTime, fmt::vformat(format, args)));
    }
}

}  // namespace tarnwick
