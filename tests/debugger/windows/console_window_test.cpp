/*
 * Tests the console from the inside out: the key handling of its command line on a fake list of
 * commands, then the console and button windows in a running engine, with keys, touches, wheel and
 * drags. The key tests pass the line's state by reference from one key to the next, so each result
 * depends on the keys before it. The window tests look up the rectangles of drawn items by their
 * ids and touch those places, so a frame has to run between showing a window and using it.
 */
#include "debugger/windows/gui_console.h"

#include <fmt/format.h>

#include "debugger/cli.h"
#include "debugger/command_panel.h"
#include "debugger/windows/console_drawers.h"
#include "debugger/windows/gui_buttons.h"
#include "engine/imgui/gui.h"
#include "engine/text/unicode.h"
#include "windows_fixture.h"

namespace tarnwick::debugger {
namespace {

using testing::ElementsAre;

/// A command line with a fixed list of commands, which keeps what it runs.
class FakeCommandLine : public ICommandLine {
public:
    const std::vector<std::string>& History() const override { return history; }
    std::vector<std::string> Commands() const override { return commands; }
    void Execute(std::string_view line) override { history.emplace_back(line); }

    std::vector<std::string> history;
    // The first two share the prefix "fps.g" and then differ, which gives completion a point where
    // it must stop.
    std::vector<std::string> commands{"fps.gui", "fps.graph", "help"};
};

/// The line after each key, from an empty line, with the state that the keys share.
struct KeyRun {
    std::string input;
    // Equals the history's size while nothing is recalled, so it is one past the newest entry.
    int historyIndex = 0;
    // Set by a Tab that could not extend the line, so that the next Tab lists the candidates.
    bool autoComplete = false;
    bool snapToEnd = false;
    // Receives the listing of candidates, and stays empty until a second Tab asks for it.
    std::string candidates;

    // Returns whether the line took the key; false leaves it for others.
    bool Key(FakeCommandLine& line, tarnwick::Key key) {
        return CommandLineDrawer::OnKey(line, {key}, input, historyIndex, autoComplete, snapToEnd, &candidates);
    }
};

TEST(CommandLineDrawer, TabCompletesTheLastCommandOfTheLineAsFarAsTheCandidatesAgree) {
    FakeCommandLine line;
    const struct {
        const char* typed;
        const char* completed;
    } cases[] = {
        {"fp", "fps.g"}, {"fps.gu", "fps.gui"}, {"help;fps.gu", "help;fps.gui"}, {"h", "help"}, {"xyz", "xyz"},
    };
    for (const auto& [typed, completed] : cases) {
        // Each case starts with fresh state, since an autoComplete flag left over would turn the
        // next Tab into a listing.
        KeyRun run{.input = typed};
        run.Key(line, Key::Tab);
        EXPECT_EQ(run.input, completed) << typed;
    }

    // The line already is the common prefix, so the first Tab changes nothing but the flag.
    KeyRun stuck{.input = "fps.g"};
    EXPECT_TRUE(stuck.Key(line, Key::Tab));
    EXPECT_TRUE(stuck.autoComplete);
    EXPECT_EQ(stuck.input, "fps.g");
    EXPECT_TRUE(stuck.candidates.empty());
    stuck.Key(line, Key::Tab);  // a second Tab lists them
    EXPECT_EQ(stuck.input, "fps.g");
    EXPECT_EQ(stuck.candidates, "fps.gui   fps.graph   ");
}

TEST(CommandLineDrawer, ReturnRunsTheLineAndTheArrowsWalkTheHistory) {
    FakeCommandLine line;
    KeyRun run;
    EXPECT_FALSE(run.Key(line, Key::Up));  // nothing to recall
    EXPECT_EQ(run.input, "");

    for (const char* typed : {"first", "second"}) {
        run.input = typed;
        // Set by hand, to show that running a line also ends a completion under way.
        run.autoComplete = true;
        EXPECT_TRUE(run.Key(line, Key::KeypadEnter));
        EXPECT_EQ(run.input, "");
        EXPECT_FALSE(run.autoComplete);
    }
    EXPECT_THAT(line.history, ElementsAre("first", "second"));
    EXPECT_EQ(run.historyIndex, 2);

    std::vector<std::string> seen;
    // From index 2 the keys lead to 1, 0, 0, 1, 2, 2: the walk stops at the oldest entry, and past
    // the newest one the line is empty.
    for (const Key key : {Key::Up, Key::Up, Key::Up, Key::Down, Key::Down, Key::Down}) {
        run.Key(line, key);
        seen.push_back(run.input);
    }
    EXPECT_THAT(seen, ElementsAre("second", "first", "first", "second", "", ""));

    run.Key(line, Key::Up);
    EXPECT_FALSE(run.Key(line, Key::Escape));  // Escape empties the line and leaves the key to others
    EXPECT_EQ(run.input, "");
    EXPECT_EQ(run.historyIndex, 2);
}

class ConsoleWindowTest : public WindowsTest {
protected:
    void SetUp() override {
        AddDebugger<GUIConsole, GUIButtons>();
        console = object->GetComponent<GUIConsole>();
        buttons = object->GetComponent<GUIButtons>();
    }

    /// The texts of the console's events, oldest first.
    std::vector<std::string> Lines() const {
        // Copies the messages, so the result stays usable when the console is cleared later.
        std::vector<std::string> lines;
        for (const auto& event : console->Console()->Events()) {
            lines.push_back(event->Message());
        }
        return lines;
    }

    Ref<GUIConsole> console;
    Ref<GUIButtons> buttons;
};

TEST_F(ConsoleWindowTest, F1OpensBothWindowsAndALineTypedThereRunsWithItsAnswerInTheConsole) {
    EXPECT_FALSE(console->visible());
    Press(Key::F1);
    EXPECT_TRUE(console->visible());
    EXPECT_TRUE(buttons->visible());
    Step();
    const Vec2 screen = Engine::Display().size;
    EXPECT_EQ(console->windowRect(), MainWindowRects::For(screen).console);
    EXPECT_EQ(buttons->windowRect(), MainWindowRects::For(screen).buttons);

    // A touch on the console gives the command line the keyboard.
    const auto field = gui::ItemRect(CommandLineDrawer::kTextFieldName);
    ASSERT_TRUE(field);
    Tap({field->x + 20, field->y + field->height / 2});
    CLI::RegisterCommand(
        "echo", [](const std::vector<std::string>& argv) { return argv.at(1); }, "Answers its word");
    Engine::Get<tarnwick::Input>().TypeText("echo hello");
    Step();
    EXPECT_EQ(console->InputLine(), "echo hello");
    // Drops whatever was logged before, so that only the typed line and its answer remain to
    // compare.
    console->Console()->Clear();
    Press(Key::Enter);
    EXPECT_EQ(console->InputLine(), "");
    EXPECT_THAT(Lines(), ElementsAre("echo hello", "hello"));

    Press(Key::F1);
    EXPECT_FALSE(console->visible());
    EXPECT_FALSE(buttons->visible());
}

TEST_F(ConsoleWindowTest, ItsCommandsAndPanelButtonsClearFilterAndCloseTheWindows) {
    const CommandPanel::Group& root = CommandPanel::GetRoot();
    ASSERT_NE(root.Child("Filter"), nullptr);
    std::vector<std::string> filters;
    for (const auto& [label, line] : root.Child("Filter")->commands) {
        filters.push_back(label + " " + line);
    }
    EXPECT_THAT(filters, ElementsAre("Info toggle.info", "Warning toggle.warning", "Error toggle.error",
                                     "Exception toggle.exception"));
    EXPECT_EQ(*root.commands.Find("Clear"), "console.clear");

    const IConsole& events = *console->Console();
    // Kept so that the second toggle can be shown to restore the whole filter, not just the Info
    // part.
    const ConsoleEventType all = events.EventTypeFilter();
    CLI::Execute("toggle.info");
    EXPECT_FALSE(Passes(events.EventTypeFilter(), ConsoleEventType::Info));
    EXPECT_TRUE(Passes(events.EventTypeFilter(), ConsoleEventType::Warning));
    CLI::Execute("toggle.info");
    EXPECT_EQ(events.EventTypeFilter(), all);

    CLI::Execute("Console.WrapContent false");
    EXPECT_FALSE(console->WrapContent());

    console->Show();
    buttons->Show();
    // Pressing one command closes both windows, and the note it logs is checked just below.
    buttons->Press("console.close");
    EXPECT_FALSE(console->visible());
    EXPECT_FALSE(buttons->visible());
    EXPECT_THAT(Lines(), testing::Contains("Closed GUIs"));

    CLI::Execute("console.clear");
    // The command logs its note after clearing, so one line is left. The L shortcut further down
    // clears without a note and leaves none.
    EXPECT_THAT(Lines(), ElementsAre("Cleared console GUI"));
    console->Show();
    Step();
    Press(Key::L, true);
    EXPECT_TRUE(console->Console()->Events().empty());
}

TEST_F(ConsoleWindowTest, AClickOnAnErrorWithAStackTraceOpensAndClosesTheTrace) {
    IConsole& events = *console->Console();
    events.Clear();
    events.Log(
        std::make_shared<ConsoleEvent>("Bundle lost\nwhile loading", "at Load()\nat Start()", ConsoleEventType::Error));
    console->Show();
    Step();
    // The row is found by its label, which holds the prefix and only the first line of the
    // message; "while loading" is not part of it.
    const std::string error =
        ConsoleDrawer::ShortLabel(ConsoleEventTypeExtenstions::GetPrefix(ConsoleEventType::Error), "Bundle lost");
    EXPECT_FALSE(ConsoleEventTypeExtenstions::CanShowStackTrace(ConsoleEventType::Output));
    // The same tap works as a switch: the first opens the trace, the second closes it. The row is
    // looked up again each time instead of trusting its old place.
    for (const bool shown : {true, false}) {
        const auto rect = gui::ItemRect(error);
        ASSERT_TRUE(rect);
        Tap({rect->x + 10, rect->y + rect->height / 2});
        EXPECT_EQ(events.Events().front()->ShowStackTrace(), shown);
    }
}

TEST_F(ConsoleWindowTest, AWheelOrADragLeavesTheLatestLineAndADragPressesNoButton) {
    // Far more lines than the window is likely to show at once, so that there is something to
    // scroll away from.
    for (int line = 0; line < 200; ++line) {
        console->Console()->Log(fmt::format("line {}", line));
    }
    int pressed = 0;
    CLI::RegisterCommand(
        "count", [&](const std::vector<std::string>&) { return std::to_string(++pressed); }, "");
    CommandPanel::RegisterButton("Count", "count");
    console->Show();
    buttons->Show();
    Step(2);
    Input& input = Engine::Get<Input>();
    const float height = Engine::Display().size.y;
    // The wheel acts on what lies under the pointer, so the pointer is put there first.
    input.FingerMove(Input::kMouse, {100, height / 2});  // over the console
    input.TurnWheel({0, 3});
    Step(2);
    EXPECT_FALSE(console->SnapToLatest());

    console->SetSnapToLatest(true);
    Step(2);
    const auto button = gui::ItemRect("Count###button/Count");
    ASSERT_TRUE(button);
    // From the button down the window, and back up to let go over the button.
    const Vec2 start{button->x + 10, height - (button->y + button->height / 2)};
    input.FingerDown(Input::kMouse, start);
    Step();
    // Moves 8 at a time, 80 in all, with a frame after each move so that the windows see a drag
    // and not a jump.
    for (int move = 1; move <= 10; ++move) {
        input.FingerMove(Input::kMouse, start - Vec2{0, static_cast<float>(move * 8)});
        Step();
    }
    // Press and release are both over the button, which would make a click if the way between did
    // not count as a drag.
    input.FingerMove(Input::kMouse, start);
    Step();
    input.FingerUp(Input::kMouse, start);
    Step(2);
    EXPECT_EQ(pressed, 0);

    // Shows that the drag left the button working. Tap takes the item's own coordinates, with no
    // turning over.
    Tap({button->x + 10, button->y + button->height / 2});
    EXPECT_EQ(pressed, 1);
}

TEST_F(ConsoleWindowTest, LinesOfTwentyThousandCharactersAreDrawnClipped) {
    std::string line;
    // Each pair is two characters but three bytes in UTF-8, so a cut by byte count could split the
    // accented letter.
    for (int pair = 0; pair < 10000; ++pair) {
        line += "é.";
    }
    IConsole& events = *console->Console();
    events.Log(line);
    events.Log(std::make_shared<ConsoleEvent>(line, line, ConsoleEventType::Error));
    // Opens the trace, so that the long text is drawn both as a message and as a trace.
    events.Events().back()->SetShowStackTrace(true);
    console->Show();
    console->SetInput(line);
    for (const bool wrap : {false, true}) {
        console->SetWrapContent(wrap);
        Step(2);
    }

    // Cut between characters, never inside one.
    const std::string label = ConsoleDrawer::ShortLabel(">", line);
    EXPECT_TRUE(label.starts_with("> é.é.")) << label.substr(0, 20);
    // Four dots: the last one of the text itself and the three that mark the cut.
    EXPECT_TRUE(label.ends_with("é....")) << label.substr(label.size() - 20);
    // The limit covers the prefix as well as the text, and the three dots come on top of it.
    EXPECT_EQ(Unicode::CodePointCount(label), ConsoleDrawer::kLongestText + 3);
    EXPECT_EQ(ConsoleDrawer::Clipped("short"), "short");
}

TEST_F(ConsoleWindowTest, AGoneConsoleTakesItsCommandsAndClearButtonWithIt) {
    // The two windows are separate components, so the buttons remain and can still send commands
    // that no longer exist.
    console->DestroyImmediately();
    EXPECT_EQ(CLI::Find("console.clear"), nullptr);
    EXPECT_EQ(CommandPanel::GetRoot().commands.Find("Clear"), nullptr);
    // The buttons that stay reach no window.
    buttons->Press("console.close");
    buttons->Press("toggle.info");
    Step();
}

TEST_F(ConsoleWindowTest, TheButtonWindowOpensGroupsAndGoesBackUp) {
    // Registering a path creates the groups on the way, here case and download.
    CommandPanel::RegisterButton("case/download/Case 3", "help case");
    buttons->Show();
    Step();
    const auto tap = [&](std::string_view id) {
        const auto rect = gui::ItemRect(id);
        // A failed assertion leaves only this lambda; the test itself goes on to its next line.
        ASSERT_TRUE(rect) << id;
        Tap({rect->x + rect->width / 2, rect->y + rect->height / 2});
    };
    tap("case###group/case");
    EXPECT_EQ(buttons->Group()->path(), "/root/case");
    // The id holds the group's own name and not its full path, though the group opened is
    // /root/case/download.
    tap("download###group/download");
    EXPECT_EQ(buttons->Group()->path(), "/root/case/download");
    tap("..");
    EXPECT_EQ(buttons->Group()->path(), "/root/case");
}

}  // namespace
}  // namespace tarnwick::debugger
