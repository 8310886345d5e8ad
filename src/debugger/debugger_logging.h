#pragma once

#include <functional>
#include <string_view>

namespace tarnwick::debugger {

/// The kinds of message that the debugger reports about itself.
enum class DebuggerLogKind { Info, Warn, Error, CmdIn, CmdOut };

/// The debugger's own reporting. Nothing reaches the engine log: without a sink every message is dropped, and the
/// console window attaches one so that it shows what the command line answers.
class DebuggerLogging {
public:
    using Sink = std::function<void(DebuggerLogKind kind, std::string_view logger, std::string_view message)>;

    static constexpr std::string_view _kDefaultLogger = "Debugger";

    /// Returns the sink that it replaces; an empty one drops every message.
    static Sink SetSink(Sink sink);

    static void LogInfo(std::string_view message) { LogInfo(_kDefaultLogger, message); }
    static void LogWarn(std::string_view message) { LogWarn(_kDefaultLogger, message); }
    static void LogError(std::string_view message) { LogError(_kDefaultLogger, message); }
    static void LogCmdIn(std::string_view message) { LogCmdIn(_kDefaultLogger, message); }
    static void LogCmdOut(std::string_view message) { LogCmdOut(_kDefaultLogger, message); }
    static void LogInfo(std::string_view logger, std::string_view message) {
        Send(DebuggerLogKind::Info, logger, message);
    }
    static void LogWarn(std::string_view logger, std::string_view message) {
        Send(DebuggerLogKind::Warn, logger, message);
    }
    static void LogError(std::string_view logger, std::string_view message) {
        Send(DebuggerLogKind::Error, logger, message);
    }
    static void LogCmdIn(std::string_view logger, std::string_view message) {
        Send(DebuggerLogKind::CmdIn, logger, message);
    }
    static void LogCmdOut(std::string_view logger, std::string_view message) {
        Send(DebuggerLogKind::CmdOut, logger, message);
    }

private:
    static void Send(DebuggerLogKind kind, std::string_view logger, std::string_view message);
};

}  // namespace tarnwick::debugger
