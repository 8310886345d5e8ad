/*
 * Checks the debugger console: which events it keeps, how an event type looks, and how messages
 * get into it. Events arrive either by a direct Log call or through VendricConsoleAppender, which
 * passes on the engine's log and the debugger's own messages once a console is set. Lines from
 * other threads are held back until the engine steps. Texts flattens the events to prefix and
 * message, so one list shows both type and order.
 */
#include "debugger/console.h"

#include <thread>

#include "debugger_fixture.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;

std::vector<std::string> Texts(const IConsole& console) {
    std::vector<std::string> texts;
    for (const auto& event : console.Events()) {
        texts.push_back(fmt::format("{}{}", ConsoleEventTypeExtenstions::GetPrefix(event->Type()), event->Message()));
    }
    return texts;
}

TEST(Console, KeepsTheLast1000EventsWhateverTheFilter) {
    Console console;
    // The filter must not affect what is stored: even with None, the events below are kept.
    console.SetEventTypeFilter(ConsoleEventType::None);
    for (int index = 0; index < 1001; ++index) {
        console.Log(fmt::format("note {}", index));
    }
    // 1001 notes go into room for 1000, so "note 0" is dropped and "note 1" is now the oldest.
    ASSERT_EQ(console.Events().size(), 1000U);
    EXPECT_EQ(console.Events().front()->Message(), "note 1");
    // A direct Log call makes a Local event without a stack trace.
    EXPECT_EQ(console.Events().back()->Type(), ConsoleEventType::Local);
    EXPECT_EQ(console.Events().back()->StackTrace(), "");
    console.Clear();
    EXPECT_TRUE(console.Events().empty());
}

TEST(Console, AnEventShowsItsFirstLineShort) {
    ConsoleEvent event("first\nsecond", "at somewhere", ConsoleEventType::Error);
    EXPECT_EQ(event.MessageShort(), "first");
    // The trace is there from the start but stays folded until it is asked for.
    EXPECT_FALSE(event.ShowStackTrace());
    event.SetShowStackTrace(true);
    EXPECT_TRUE(event.ShowStackTrace());
}

TEST(Console, EachTypeHasItsColourPrefixAndStackTraceRule) {
    struct Case {
        ConsoleEventType type;
        Color color;
        std::string_view prefix;
        bool stackTrace;
    };
    const Case cases[] = {
        {ConsoleEventType::Error, {1, 0, 0, 1}, "[ERROR]", true},
        {ConsoleEventType::Assert, {1, 0, 0, 1}, "[ASSERT]", true},
        {ConsoleEventType::Exception, {1, 0, 0, 1}, "[EXCEPTION]", true},
        {ConsoleEventType::Warning, {1, 0.92156863F, 0.015686275F, 1}, "[WARNING]", true},
        {ConsoleEventType::Info, Color::White(), "", true},
        {ConsoleEventType::None, Color::White(), "[NONE]", true},
        {ConsoleEventType::Debug, {0.7F, 0.7F, 0.7F, 1}, "[DEBUG]", false},
        {ConsoleEventType::Input, {0.7F, 0.7F, 1, 1}, ">", false},
        {ConsoleEventType::Output, {0.7F, 1, 0.7F, 1}, "<", false},
        {ConsoleEventType::Local, {0.5F, 0.5F, 0.5F, 1}, "", false},
    };
    for (const Case& each : cases) {
        // The number tells which row failed, as the rows share one set of checks.
        const auto type = static_cast<unsigned>(each.type);
        EXPECT_EQ(ConsoleEventTypeExtenstions::GetColor(each.type), each.color) << type;
        EXPECT_EQ(ConsoleEventTypeExtenstions::GetPrefix(each.type), each.prefix) << type;
        EXPECT_EQ(ConsoleEventTypeExtenstions::CanShowStackTrace(each.type), each.stackTrace) << type;
        // None is excused because the mask of all types need not let it through.
        EXPECT_TRUE(Passes(kAllConsoleEventTypes, each.type) || each.type == ConsoleEventType::None);
    }
    EXPECT_FALSE(Passes(ConsoleEventType::Error | ConsoleEventType::Warning, ConsoleEventType::Info));
}

// Built on EngineTest rather than DebuggerTest, whose constructor would put its own sink in place
// of the one under test.
class ConsoleCaptureTest : public EngineTest {};

TEST_F(ConsoleCaptureTest, CapturesTheLogWhileItStillReachesItsFormerSink) {
    Log::Info("before the console");
    const auto console = std::make_shared<Console>();
    // Attaching adds an event of its own, which is therefore the first in the lists below. What
    // was logged earlier is not replayed.
    VendricConsoleAppender::SetConsole(console);
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    EXPECT_THAT(Texts(*console),
                ElementsAre("VendricConsoleAppender attached", "plain", "[WARNING]careful", "[ERROR]broken"));
    // The test's own capture, which was there first, still sees every line.
    EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::HasSubstr("careful"), testing::HasSubstr("broken")));
}

TEST_F(ConsoleCaptureTest, LinesOfOtherThreadsWaitForTheMainThread) {
    const auto console = std::make_shared<Console>();
    VendricConsoleAppender::SetConsole(console);
    std::thread worker([] {
        for (int index = 0; index < 100; ++index) {
            Log::Info("from a worker {}", index);
        }
    });
    // After the join all 100 lines have been logged, yet the console holds just the message about
    // attaching. The next Step delivers them in order, which makes 101 events with number 99 last.
    worker.join();
    EXPECT_EQ(console->Events().size(), 1U);
    Step();
    ASSERT_EQ(console->Events().size(), 101U);
    EXPECT_EQ(console->Events().back()->Message(), "from a worker 99");
}

TEST_F(ConsoleCaptureTest, TheDebuggersOwnMessagesReachOnlyAnAttachedConsole) {
    // With no console attached this message is lost, not saved up: it is missing from the list
    // below.
    DebuggerLogging::LogWarn("nowhere");
    const auto console = std::make_shared<Console>();
    VendricConsoleAppender::SetConsole(console);
    CLI::RegisterCommand(
        "answer", [](const std::vector<std::string>&) { return std::string("42"); }, "");
    CLI::Execute("answer;missing");
    EXPECT_THAT(Texts(*console), ElementsAre("VendricConsoleAppender attached", ">answer", "<42", ">missing",
                                             "[WARNING]The command 'missing' has not been registered"));
    // Setting null detaches the console, which keeps its events. The count stays at five: the
    // attaching, two inputs, one output and one warning.
    VendricConsoleAppender::SetConsole(nullptr);
    Log::Info("after");
    DebuggerLogging::LogInfo("after");
    EXPECT_EQ(console->Events().size(), 5U);
    // None of it went to the engine's log.
    EXPECT_THAT(log.TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick::debugger
