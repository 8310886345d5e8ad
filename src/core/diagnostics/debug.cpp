#include "core/diagnostics/debug.h"

#include "core/diagnostics/simple_logger.h"
#include "engine/engine.h"

namespace tarnwick {
namespace {

/// Sits between the engine's log and the sink that was there before.
class LogTap {
public:
    explicit LogTap(Log::Sink callback) : _callback(std::move(callback)), _next(Log::Redirect({})) {
        Log::Redirect([this](LogLevel level, std::string_view message) {
            _next ? _next(level, message) : Log::Print(level, message);
            Notify(level, message);
        });
    }
    LogTap(const LogTap&) = delete;
    ~LogTap() { Log::Redirect(std::move(_next)); }

    void Notify(LogLevel level, std::string_view message) const { _callback(level, message); }

private:
    Log::Sink _callback;
    Log::Sink _next;
};

struct DebugHook {
    std::optional<LogTap> tap;
};

void WriteIf(bool enabled, LogLevel level, std::string_view message) {
    if (enabled) {
        Log::Write(level, message);
    }
}

}  // namespace

void Debug::SetLogCallback(tarnwick::Log::Sink logCallback) {
    std::optional<LogTap>& tap = Engine::Get<DebugHook>().tap;
    tap.reset();
    if (logCallback) {
        tap.emplace(std::move(logCallback));
    }
}

void Debug::Log(std::string_view message) {
    WriteIf(kInfoEnabled, LogLevel::Info, message);
}

void Debug::LogWarning(std::string_view message) {
    WriteIf(kWarningEnabled, LogLevel::Warning, message);
}

void Debug::LogError(std::string_view message) {
    WriteIf(kErrorEnabled, LogLevel::Error, message);
}

void Debug::LogException(const std::exception& exception) {
    LogError(exception.what());
}

void Debug::LogDebug(std::string_view message) {
    if constexpr (kDebugEnabled) {
        SimpleLogger::LogDebug(message);
        if (const DebugHook* hook = Engine::Find<DebugHook>(); hook != nullptr && hook->tap) {
            hook->tap->Notify(LogLevel::Info, message);
        }
    }
}

void Debug::Assert(bool condition, std::string_view message) {
    WriteIf(kIsDebugBuild && kAssertEnabled && !condition, LogLevel::Error, message);
}

void CoreAssert::Warning(bool condition, std::string_view message) {
    WriteIf(Debug::kIsDebugBuild && !condition, LogLevel::Warning, message);
}

void CoreAssert::Fatal(bool condition, std::string_view message) {
    if (Debug::kIsDebugBuild && !condition) {
        throw std::logic_error(std::string(message));
    }
}

}  // namespace tarnwick
