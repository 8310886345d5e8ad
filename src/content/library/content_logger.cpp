/*
 * Filters and writes the content library's messages. The loggers are constants, so the level they
 * share lives in an object fetched from the engine.
 */
#include "content/library/content_logger.h"

#include "engine/engine.h"

namespace tarnwick::content {
namespace {

using Severity = tarnwick::LogLevel;

struct SharedLevel {
    LogLevel value = Logger::kDefaultLogLevel;
};

Severity SeverityOf(LogLevel level) {
    switch (level) {
        case LogLevel::warn: return Severity::Warning;
        case LogLevel::error: return Severity::Error;
        default: return Severity::Info;
    }
}

}  // namespace

LogLevel Logger::Level() {
    return Engine::Get<SharedLevel>().value;
}

void Logger::SetLevel(LogLevel level) {
    Engine::Get<SharedLevel>().value = level;
}

void Logger::WriteAt(LogLevel level, fmt::string_view format, fmt::format_args args) const {
    // Arguments are formatted only if the level lets the message through. At warn, debug is
    // dropped while warn and error are written.
    if (Level() <= level) {
        Write(SeverityOf(level), format, args);
    }
}

void Logger::Write(Severity severity, fmt::string_view format, fmt::format_args args) const {
    // Before "::" the lookup passes over functions, so Log is not the member template here.
    Log::Write(severity, fmt::format("[{0}] {1}", Name, fmt::vformat(format, args)));
}

}  // namespace tarnwick::content
