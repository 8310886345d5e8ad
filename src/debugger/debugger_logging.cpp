/*
 * Passes the debugger's messages to one replaceable sink held in engine state, on the caller's
 * thread and without queueing.
 */
#include "debugger/debugger_logging.h"

#include <utility>

#include "engine/engine.h"

namespace tarnwick::debugger {
namespace {

struct LoggingState {
    DebuggerLogging::Sink sink;
};

}  // namespace

DebuggerLogging::Sink DebuggerLogging::SetSink(Sink sink) {
    return std::exchange(Engine::Get<LoggingState>().sink, std::move(sink));
}

void DebuggerLogging::Send(DebuggerLogKind kind, std::string_view logger, std::string_view message) {
    // Messages sent while the engine is not running are dropped before the state is touched.
    if (!Engine::IsRunning()) {
        return;
    }
    // A copy, so that the sink may replace itself.
    if (const Sink sink = Engine::Get<LoggingState>().sink) {
        sink(kind, logger, message);
    }
}

}  // namespace tarnwick::debugger
