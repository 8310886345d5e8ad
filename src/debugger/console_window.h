#pragma once

namespace tarnwick::debugger {

/// The console window as the game's debugger hooks see it: they block the game's input while it is open.
class IConsoleWindow {
public:
    virtual ~IConsoleWindow() = default;

    virtual bool IsConsoleVisible() const = 0;
};

}  // namespace tarnwick::debugger
