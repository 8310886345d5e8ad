#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/imgui/gui.h"
#include "engine/platform/input.h"

namespace tarnwick::debugger {

class IConsole;
class ICommandLine;

/// Draws the command line of the console and handles its keys: Return runs the line, Tab completes a command's name,
/// the arrows walk the history and Escape empties the line. It keeps no state of its own.
class CommandLineDrawer {
public:
    static constexpr std::string_view kTextFieldName = "TextField_CommandLine";

    /// The line's text field takes the keyboard.
    static void Focus();
    /// Handles this frame's keys, then draws the line; answers its text after the edit, empty once it has run.
    /// `replaced` says that the owner has changed the text since the last frame; `candidates` is as for `OnKey`.
    static std::string Draw(ICommandLine& commandLine, std::string input, int& historyIndex, bool& autoComplete,
                            bool& snapToEnd, bool replaced = false, std::string* candidates = nullptr);
    /// One key. Answers whether it was the line's; `candidates` receives the names that a second Tab found, each
    /// followed by three blanks.
    static bool OnKey(ICommandLine& commandLine, const KeyPress& key, std::string& input, int& historyIndex,
                      bool& autoComplete, bool& snapToEnd, std::string* candidates = nullptr);
};

/// Draws a console's events, oldest first, in the colour of their type. Ctrl+L empties it.
class ConsoleDrawer {
public:
    /// The most characters of a text that the console draws. A character takes four vertices, and a window's vertices
    /// are counted in 16 bits, so a longer text is cut.
    static constexpr std::size_t kLongestText = 2000;

    static void Draw(IConsole& console, const gui::Skin& style);
    /// The label of an event that shows only its first line, "> help".
    static std::string ShortLabel(std::string_view prefix, std::string_view message);
    /// The text as the console draws it: cut after `kLongestText` characters, and then ending in "...", for the
    /// console's font has no ellipsis.
    static std::string Clipped(std::string_view text);
};

}  // namespace tarnwick::debugger
