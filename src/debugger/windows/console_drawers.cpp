/*
 * Draws the debugger console: the command line with its history and completion, and the list of
 * logged events. The command line's `Draw` first passes the frame's key presses to `OnKey`, which
 * edits the text, and then shows the text field with the result. History position, completion
 * state and scroll flag belong to the caller and are passed by reference, so they must outlive the
 * frame. The event list filters by type, tints each line and opens or closes a stack trace on a
 * click.
 */
#include "debugger/windows/console_drawers.h"

#include <fmt/format.h>

#include <algorithm>

#include "debugger/cli.h"
#include "debugger/console.h"
#include "engine/engine.h"
#include "engine/text/unicode.h"

namespace tarnwick::debugger {

void CommandLineDrawer::Focus() {
    gui::FocusNext();
}

// `historyIndex` runs from 0, the oldest line, to the history's size, which stands for the
// position after the newest line.
bool CommandLineDrawer::OnKey(ICommandLine& commandLine, const KeyPress& key, std::string& input, int& historyIndex,
                              bool& autoComplete, bool& snapToEnd, std::string* candidates) {
    const auto& history = commandLine.History();
    const int count = static_cast<int>(history.size());
    switch (key.key) {
        case Key::Enter:
        case Key::KeypadEnter: {
            // The line may change the history and the command list: run a copy.
            const std::string line = input;
            input.clear();
            autoComplete = false;
            commandLine.Execute(line);
            // Reads the size again, because running the line may have added to the history or
            // cleared it; `count` is from before.
            historyIndex = static_cast<int>(commandLine.History().size());
            return true;
        }
        case Key::Tab: {
            const Completion completion = CompleteCommand(commandLine.Commands(), input);
            if (completion.Candidates.empty()) {
                return false;
            }
            if (completion.Completed) {
                input = completion.Text;
                snapToEnd = true;
                autoComplete = false;
                return true;
            }
            // A Tab that can't complete the text only sets `autoComplete`; the next one lists the
            // candidates. Completing, running a line, recalling history or typing clears the flag,
            // so the list needs two such presses in a row.
            if (autoComplete && candidates) {
                candidates->clear();
                for (const std::string& name : completion.Candidates) {
                    *candidates += name + "   ";
                }
            }
            autoComplete = true;
            return true;
        }
        case Key::Escape:
            historyIndex = count;
            input.clear();
            return false;
        case Key::Up:
            if (count == 0) {
                return false;
            }
            // With three lines, Up goes from 3 to 2, the newest, then to 1 and 0, where it stays.
            historyIndex = std::clamp(historyIndex - 1, 0, count - 1);
            input = history[static_cast<std::size_t>(historyIndex)];
            snapToEnd = true;
            autoComplete = false;
            return true;
        case Key::Down:
            if (count == 0) {
                return false;
            }
            // Down may go one step further than Up, to `count`, where no line is stored and the
            // input is emptied. The bounds also bring an index back into range after the history
            // has shrunk.
            historyIndex = std::clamp(historyIndex + 1, 0, count);
            if (historyIndex < count) {
                input = history[static_cast<std::size_t>(historyIndex)];
                snapToEnd = true;
                autoComplete = false;
            } else {
                input.clear();
            }
            return true;
        default: return false;
    }
}

std::string CommandLineDrawer::Draw(ICommandLine& commandLine, std::string input, int& historyIndex, bool& autoComplete,
                                    bool& snapToEnd, bool replaced, std::string* candidates) {
    const std::string before = input;
    for (const KeyPress& key : Engine::Get<Input>().PressedKeys()) {
        // Presses with Control held are left to others, such as Control+L, which clears the
        // console.
        if (!key.control) {
            OnKey(commandLine, key, input, historyIndex, autoComplete, snapToEnd, candidates);
        }
    }
    // The keys above change the text outside the field, so the field has to be told to take the
    // new text. Comparing with the earlier text covers every such key, which is why `OnKey`'s
    // answer isn't needed.
    replaced = replaced || input != before;
    if (gui::TextField(kTextFieldName, input, gui::AvailableWidth(), replaced, snapToEnd)) {
        autoComplete = false;
    }
    return input;
}

std::string ConsoleDrawer::ShortLabel(std::string_view prefix, std::string_view message) {
    // The engine's log marks up its lines for consoles that show colours and bold type; the type's colour stands in.
    return Clipped(fmt::format("{} {}", prefix, gui::WithoutMarkup(message)));
}

std::string ConsoleDrawer::Clipped(std::string_view text) {
    const std::string_view kept = Unicode::Prefix(text, kLongestText);
    // The dots are added only when something was cut, and come on top of the limit. A text that
    // just fits is returned as it is.
    return kept.size() < text.size() ? std::string(kept) + "..." : std::string(text);
}

void ConsoleDrawer::Draw(IConsole& console, const gui::Skin& style) {
    // Comes before the loop, so that cleared events are no longer drawn in this frame.
    if (Engine::Get<Input>().WasKeyPressedWithControl(Key::L)) {
        console.Clear();
    }
    constexpr float kStackTraceIndent = 20;
    for (const auto& event : console.Events()) {
        const ConsoleEventType type = event->Type();
        if (!Passes(console.EventTypeFilter(), type)) {
            continue;
        }
        const Color tint = ConsoleEventTypeExtenstions::GetColor(type);
        const std::string_view prefix = ConsoleEventTypeExtenstions::GetPrefix(type);
        // Events of these types are plain labels and take no clicks.
        if (!ConsoleEventTypeExtenstions::CanShowStackTrace(type)) {
            gui::Label(ShortLabel(prefix, event->MessageShort()), tint, style.wordWrap);
            continue;
        }
        bool clicked = false;
        const std::string label = ShortLabel(prefix, event->MessageShort());
        if (event->ShowStackTrace()) {
            gui::Label(ShortLabel(prefix, event->Message()), tint, style.wordWrap);
            // The open event shows its full message but is named by the short label, the same name
            // as when it is closed.
            gui::NameLastItem(label);
            // The answer concerns the last item drawn, so it has to be read before the stack
            // trace's label follows. A click on either one counts.
            clicked = gui::WasLastClicked();
            gui::Indent(kStackTraceIndent);
            gui::Label(Clipped(event->StackTrace()), tint, style.wordWrap);
            clicked = clicked || gui::WasLastClicked();
            gui::Unindent(kStackTraceIndent);
        } else {
            gui::Label(label, tint, style.wordWrap);
            gui::NameLastItem(label);
            clicked = gui::WasLastClicked();
        }
        // The state changes after the event has been drawn, so the new look appears at the next
        // draw. An event without a stack trace ignores the click.
        if (clicked && !event->StackTrace().empty()) {
            event->SetShowStackTrace(!event->ShowStackTrace());
        }
    }
}

}  // namespace tarnwick::debugger
