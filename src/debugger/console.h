#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/math/color.h"

namespace tarnwick::debugger {

/// The kind of a console event. An event has one; a filter combines several.
enum class ConsoleEventType : unsigned {
    None = 0,
    Error = 1,
    Assert = 2,
    Warning = 4,
    Info = 8,
    Exception = 16,
    Debug = 32,
    Input = 64,
    Output = 128,
    Local = 256,
};

constexpr ConsoleEventType operator|(ConsoleEventType a, ConsoleEventType b) {
    return static_cast<ConsoleEventType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr ConsoleEventType operator&(ConsoleEventType a, ConsoleEventType b) {
    return static_cast<ConsoleEventType>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
/// Whether the filter lets this type through.
constexpr bool Passes(ConsoleEventType filter, ConsoleEventType type) {
    return (filter & type) != ConsoleEventType::None;
}
inline constexpr auto kAllConsoleEventTypes = static_cast<ConsoleEventType>(511);

/// How the console window shows each type of event.
struct ConsoleEventTypeExtenstions {
    static Color GetColor(ConsoleEventType type);
    static std::string_view GetPrefix(ConsoleEventType type);
    static bool CanShowStackTrace(ConsoleEventType type);
};

/// One line of the console.
class IConsoleEvent {
public:
    virtual ~IConsoleEvent() = default;

    virtual const std::string& Message() const = 0;
    /// The message's first line.
    virtual std::string_view MessageShort() const = 0;
    virtual const std::string& StackTrace() const = 0;
    virtual ConsoleEventType Type() const = 0;
    virtual bool ShowStackTrace() const = 0;
    virtual void SetShowStackTrace(bool show) = 0;
};

class ConsoleEvent final : public IConsoleEvent {
public:
    ConsoleEvent(std::string message, std::string stackTrace, ConsoleEventType type);

    const std::string& Message() const override { return _message; }
    std::string_view MessageShort() const override;
    const std::string& StackTrace() const override { return _stackTrace; }
    ConsoleEventType Type() const override { return _type; }
    bool ShowStackTrace() const override { return _showStackTrace; }
    void SetShowStackTrace(bool show) override { _showStackTrace = show; }

private:
    std::string _message;
    std::string _stackTrace;
    ConsoleEventType _type;
    bool _showStackTrace = false;
};

using ConsoleEvents = std::deque<std::shared_ptr<IConsoleEvent>>;

/// The store of console events, oldest first. It keeps every event whatever the filter; the window shows those whose
/// type the filter holds.
class IConsole {
public:
    virtual ~IConsole() = default;

    virtual ConsoleEventType EventTypeFilter() const = 0;
    virtual void SetEventTypeFilter(ConsoleEventType filter) = 0;
    virtual const ConsoleEvents& Events() const = 0;
    virtual void Log(std::shared_ptr<IConsoleEvent> consoleEvent) = 0;
    /// A local note: no stack trace, type `Local`.
    virtual void Log(std::string message) = 0;
    virtual void Clear() = 0;
};

/// Holds the last 1000 events. Main thread only: the log reaches it through `VendricConsoleAppender`.
class Console final : public IConsole {
public:
    static constexpr std::size_t kMaxLogEntries = 1000;

    ConsoleEventType EventTypeFilter() const override { return _filter; }
    void SetEventTypeFilter(ConsoleEventType filter) override { _filter = filter; }
    const ConsoleEvents& Events() const override { return _events; }
    void Log(std::shared_ptr<IConsoleEvent> consoleEvent) override;
    void Log(std::string message) override;
    void Clear() override { _events.clear(); }

private:
    ConsoleEvents _events;
    ConsoleEventType _filter = kAllConsoleEventTypes;
};

/// Feeds the engine's log, and the debugger's own messages, into a console.
///
/// It chains onto the engine's log: every line still goes where it went before. Lines written on other threads wait
/// for the main thread, which moves them in at the start of each frame and before each command line runs.
class VendricConsoleAppender {
public:
    /// Also attaches the console to `DebuggerLogging`, and notes "VendricConsoleAppender attached" in it. Null
    /// detaches.
    static void SetConsole(std::shared_ptr<IConsole> console);
    static std::shared_ptr<IConsole> GetConsole();
    /// Moves the lines that other threads wrote into the console. Main thread only.
    static void Flush();

    static ConsoleEventType MapEventType(LogLevel level);
};

}  // namespace tarnwick::debugger
