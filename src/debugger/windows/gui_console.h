#pragma once

#include <memory>
#include <string>

#include "debugger/console.h"
#include "debugger/console_window.h"
#include "debugger/real_frame_clock.h"
#include "debugger/windows/shared_gui.h"

namespace tarnwick::debugger {

class CLIDeclarations;
class IConsole;
class LocalCommandLine;

/// The console window: the captured log above a command line. It comes with the debugger's object, starts hidden,
/// and opens and closes with the button window, by F1 or by the opening gesture.
class GUIConsole : public GUIScrollWindowBase, public IConsoleWindow {
public:
    static constexpr int kConsoleWindowID = 0;

    GUIConsole();
    ~GUIConsole() override;

    void Describe(Fields& fields) override;

    bool isVisible() const { return _visible; }
    bool IsConsoleVisible() const override { return _visible; }
    bool SnapToLatest() const { return _snapToLatest; }
    void SetSnapToLatest(bool snap) { _snapToLatest = snap; }
    bool WrapContent() const { return _wrapContent; }
    void SetWrapContent(bool wrap) { _wrapContent = wrap; }
    /// Puts a text on the command line, as if typed.
    void SetInput(std::string input);
    const std::string& InputLine() const { return _input; }

    /// The console whose events it shows.
    const std::shared_ptr<IConsole>& Console() const { return _console; }
    /// What runs the typed lines.
    LocalCommandLine& CommandLine() const { return *_commandLine; }

    std::string CommandClear(const std::vector<std::string>& argv);
    /// "console.clear", the four "toggle." commands and "Console.WrapContent".
    void DeclareCommands(CLIDeclarations& declare);

    Key toggle = Key::F1;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnGui();
    void DrawWindow();
    std::string ToggleFilter(ConsoleEventType type);

    std::shared_ptr<gui::Skin> _skin;
    bool _multiTouch = false;
    bool _snapToLatest = true;
    std::string _input;
    int _historyIndex = 0;
    bool _autocomplete = false;
    bool _snapToEndOfInput = false;
    bool _wrapContent = true;
    bool _touchInputConsumed = false;
    float _touchTime = 0;
    RealFrameClock _frameClock;
    /// The owner changed `_input` since the last frame.
    bool _inputReplaced = false;
    std::shared_ptr<IConsole> _console;
    std::unique_ptr<LocalCommandLine> _commandLine;
};

}  // namespace tarnwick::debugger
