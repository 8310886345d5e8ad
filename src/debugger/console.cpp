/*
 * Feeds the engine's log and the debugger's own messages into one console. A log line passes
 * through the chained sink into a locked queue, and Flush moves it from there into the console on
 * the main thread; debugger messages skip the queue and are logged straight after a Flush. The
 * sink and the appender state share the queue, so it lives as long as either of them. SetConsole
 * must run first, since it chains the sink, switches capturing on and adds the per-frame flush.
 */
#include "debugger/console.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "debugger/debugger_logging.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

struct PendingLine {
    std::string message;
    ConsoleEventType type;
};

/// The lines between the log, which any thread writes, and the console, which the main thread alone touches.
struct LineQueue {
    std::mutex mutex;
    std::vector<PendingLine> lines;
    // Atomic because the sink reads it on the logging thread without taking the mutex. While it is
    // false, lines pass on to the previous sink and are not queued.
    std::atomic<bool> isCapturing = false;
    // The thread that constructs the queue counts as the main one, so the appender state has to be
    // created there. Flush does nothing on other threads.
    std::thread::id mainThread = std::this_thread::get_id();
};

/// What the engine's log calls: it queues the line and hands it on to the sink it replaced.
struct AppenderSink {
    std::shared_ptr<LineQueue> queue;
    Log::Sink previous;

    void operator()(LogLevel level, std::string_view message) const { MesageReceived(level, message); }

    void MesageReceived(LogLevel level, std::string_view message) const {
        if (queue->isCapturing) {
            {
                const std::scoped_lock lock(queue->mutex);
                queue->lines.push_back({std::string(message), VendricConsoleAppender::MapEventType(level)});
            }
            // On the main thread the line shows up at once, along with lines from other threads
            // that were queued before it, in order of arrival. The lock has been released by now,
            // since Flush takes the same mutex, which cannot be locked twice by one thread.
            if (std::this_thread::get_id() == queue->mainThread) {
                VendricConsoleAppender::Flush();
            }
        }
        // Forwarding happens on the calling thread, whether or not the line was captured. With no
        // earlier sink the line goes to the log's plain output, so chaining does not silence it.
        if (previous) {
            previous(level, message);
        } else {
            Log::Print(level, message);
        }
    }
};

struct AppenderState {
    std::shared_ptr<IConsole> console;
    std::shared_ptr<LineQueue> queue = std::make_shared<LineQueue>();
    bool isChained = false;
    bool isFlushingEachFrame = false;

    AppenderState() = default;
    AppenderState(const AppenderState&) = delete;

    ~AppenderState() {
        if (!isChained) {
            return;
        }
        // Puts back the sink that was there before, unless someone has chained onto this one since.
        Log::Sink current = Log::Redirect({});
        // A sink of the right type could belong to another state, so the shared queue decides
        // whether it is this one. If a later sink sits on top, it goes back untouched, and the
        // copy chained beneath it keeps the queue alive.
        if (const auto* own = current.target<AppenderSink>(); own && own->queue == queue) {
            Log::Redirect(own->previous);
        } else {
            Log::Redirect(std::move(current));
        }
    }

    // Runs its body once per state. A second link would have this sink as its own predecessor and
    // queue each line twice.
    void Chain() {
        if (isChained) {
            return;
        }
        isChained = true;
        Log::Sink previous = Log::Redirect({});
        Log::Redirect(AppenderSink{queue, std::move(previous)});
    }
};

AppenderState& TheState() {
    return Engine::Get<AppenderState>();
}

ConsoleEventType TypeOf(DebuggerLogKind kind) {
    switch (kind) {
        case DebuggerLogKind::Info: return ConsoleEventType::Info;
        case DebuggerLogKind::Warn: return ConsoleEventType::Warning;
        case DebuggerLogKind::Error: return ConsoleEventType::Error;
        case DebuggerLogKind::CmdIn: return ConsoleEventType::Input;
        case DebuggerLogKind::CmdOut: return ConsoleEventType::Output;
    }
    return ConsoleEventType::None;
}

}  // namespace

Color ConsoleEventTypeExtenstions::GetColor(ConsoleEventType type) {
    switch (type) {
        case ConsoleEventType::Error:
        case ConsoleEventType::Assert:
        // Red for the three failure types. Info, None and combined flags such as Error | Warning
        // (1 | 2 bits set together) match no case and come out white.
        case ConsoleEventType::Exception: return {1, 0, 0, 1};
        // Yellow: 235/255 is 0.92156863 and 4/255 is 0.015686275.
        case ConsoleEventType::Warning: return {1, 0.92156863F, 0.015686275F, 1};
        case ConsoleEventType::Debug: return {0.7F, 0.7F, 0.7F, 1};
        case ConsoleEventType::Input: return {0.7F, 0.7F, 1, 1};
        case ConsoleEventType::Output: return {0.7F, 1, 0.7F, 1};
        case ConsoleEventType::Local: return {0.5F, 0.5F, 0.5F, 1};
        default: return Color::White();
    }
}

std::string_view ConsoleEventTypeExtenstions::GetPrefix(ConsoleEventType type) {
    switch (type) {
        case ConsoleEventType::Error: return "[ERROR]";
        case ConsoleEventType::Assert: return "[ASSERT]";
        case ConsoleEventType::Exception: return "[EXCEPTION]";
        case ConsoleEventType::Warning: return "[WARNING]";
        case ConsoleEventType::None: return "[NONE]";
        case ConsoleEventType::Debug: return "[DEBUG]";
        case ConsoleEventType::Input: return ">";
        case ConsoleEventType::Output: return "<";
        // Info and Local carry no prefix.
        default: return "";
    }
}

bool ConsoleEventTypeExtenstions::CanShowStackTrace(ConsoleEventType type) {
    switch (type) {
        case ConsoleEventType::Debug:
        case ConsoleEventType::Input:
        case ConsoleEventType::Output:
        case ConsoleEventType::Local: return false;
        default: return true;
    }
}

ConsoleEvent::ConsoleEvent(std::string message, std::string stackTrace, ConsoleEventType type)
    : _message(std::move(message)), _stackTrace(std::move(stackTrace)), _type(type) {}

std::string_view ConsoleEvent::MessageShort() const {
    // Without a newline, find gives npos and substr keeps the whole message; "a\nb" gives "a". The
    // view points into the event's own string, so it must not outlive the event.
    return std::string_view(_message).substr(0, _message.find('\n'));
}

void Console::Log(std::shared_ptr<IConsoleEvent> consoleEvent) {
    // Dropping the oldest before adding keeps the size at 1000 or below: the 1001st event pushes
    // out the first. Anyone still holding the dropped event's pointer can go on using it.
    if (_events.size() >= kMaxLogEntries) {
        _events.pop_front();
    }
    _events.push_back(std::move(consoleEvent));
}

void Console::Log(std::string message) {
    Log(std::make_shared<ConsoleEvent>(std::move(message), std::string(), ConsoleEventType::Local));
}

void VendricConsoleAppender::SetConsole(std::shared_ptr<IConsole> console) {
    AppenderState& state = TheState();
    state.Chain();
    // Lines still waiting belong to the outgoing console, so they are delivered before the swap.
    Flush();
    state.console = std::move(console);
    state.queue->isCapturing = state.console != nullptr;
    // Detaching leaves the engine sink chained; with capturing off it merely forwards.
    if (!state.console) {
        DebuggerLogging::SetSink({});
        return;
    }
    // The frame handler is added once, however often the console is changed, because Flush looks
    // up the current console itself.
    if (!state.isFlushingEachFrame) {
        state.isFlushingEachFrame = true;
        Engine::On(FramePhase::Input).Add(&Engine::Get<World>(), [] { Flush(); });
    }
    DebuggerLogging::SetSink([](DebuggerLogKind kind, std::string_view, std::string_view message) {
        // Moves waiting log lines in first, so that they appear above the debugger message that
        // came after them.
        Flush();
        if (const auto& target = TheState().console) {
            target->Log(std::make_shared<ConsoleEvent>(std::string(message), std::string(), TypeOf(kind)));
        }
    });
    state.console->Log("VendricConsoleAppender attached");
}

std::shared_ptr<IConsole> VendricConsoleAppender::GetConsole() {
    return TheState().console;
}

void VendricConsoleAppender::Flush() {
    // Tests for the state with Find before TheState() is used, as a flush may come when the engine
    // is down or no appender state exists.
    if (!Engine::IsRunning() || !Engine::Find<AppenderState>()) {
        return;
    }
    AppenderState& state = TheState();
    if (std::this_thread::get_id() != state.queue->mainThread) {
        return;
    }
    // Swapping keeps the lock short and leaves it free while the console runs. A console that logs
    // from inside Log can therefore re-enter the sink without deadlock.
    std::vector<PendingLine> lines;
    {
        const std::scoped_lock lock(state.queue->mutex);
        lines.swap(state.queue->lines);
    }
    // Lines taken from the queue are dropped here when no console is set, for instance one that
    // another thread queued just as the console was detached.
    if (!state.console) {
        return;
    }
    for (PendingLine& line : lines) {
        state.console->Log(std::make_shared<ConsoleEvent>(std::move(line.message), std::string(), line.type));
    }
}

ConsoleEventType VendricConsoleAppender::MapEventType(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return ConsoleEventType::Error;
        case LogLevel::Warning: return ConsoleEventType::Warning;
        case LogLevel::Info: return ConsoleEventType::Info;
    }
    return ConsoleEventType::None;
}

}  // namespace tarnwick::debugger
