#include "debugger/windows/gui_console.h"

#include <limits>

#include "debugger/cli.h"
#include "debugger/cli_declarations.h"
#include "debugger/command_panel.h"
#include "debugger/windows/console_drawers.h"
#include "debugger/windows/gui_buttons.h"
#include "engine/engine.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

constexpr const char* kButtonClear = "Clear";

std::string CloseConsole(const std::vector<std::string>&) {
    // The command outlives any one window, so it looks for the live ones.
    if (const Ref<GUIConsole> console = FindComponent<GUIConsole>(Inactive::Include)) {
        console->Hide();
    }
    if (const Ref<GUIButtons> buttons = FindComponent<GUIButtons>(Inactive::Include)) {
        buttons->Hide();
    }
    return "Closed GUIs";
}

}  // namespace

GUIConsole::GUIConsole() = default;
GUIConsole::~GUIConsole() = default;

void GUIConsole::Describe(Fields& fields) {
    GUIScrollWindowBase::Describe(fields);
    fields.Add("_multiTouch", _multiTouch);
    fields.Add("_snapToLatest", _snapToLatest);
    fields.Add("_wrapContent", _wrapContent);
}

void GUIConsole::SetInput(std::string input) {
    _input = std::move(input);
    _inputReplaced = true;
    _autocomplete = false;
    _snapToLatest = true;
}

std::string GUIConsole::CommandClear(const std::vector<std::string>&) {
    _console->Clear();
    return "Cleared console GUI";
}

std::string GUIConsole::ToggleFilter(ConsoleEventType type) {
    const auto filter = static_cast<unsigned>(_console->EventTypeFilter()) ^ static_cast<unsigned>(type);
    _console->SetEventTypeFilter(static_cast<ConsoleEventType>(filter));
    return {};
}

void GUIConsole::DeclareCommands(CLIDeclarations& declare) {
    declare.Command({"console.clear", "Clear the console GUI"},
                    [this](const std::vector<std::string>& argv) { return CommandClear(argv); });
    declare.Command({"toggle.info", "Toggles info logs visibility"},
                    [this](const std::vector<std::string>&) { return ToggleFilter(ConsoleEventType::Info); });
    // Only the panel's own start-up registers marks like this one, and only those of static members; the "Filter"
    // group holds the same line.
    declare.Button({"info", "toggle.info"});
    declare.Command({"toggle.warning", "Toggles warning logs visibility"},
                    [this](const std::vector<std::string>&) { return ToggleFilter(ConsoleEventType::Warning); });
    declare.Command({"toggle.error", "Toggles error logs visibility"},
                    [this](const std::vector<std::string>&) { return ToggleFilter(ConsoleEventType::Error); });
    declare.Command({"toggle.exception", "Toggles exception logs visibility"},
                    [this](const std::vector<std::string>&) { return ToggleFilter(ConsoleEventType::Exception); });
    declare.Property(CLISetPropertyAttribute("Console.WrapContent", "Toggle the wrapping of text"),
                     CLIMember::Property<bool>(
                         "WrapContent", [this] { return _wrapContent; }, [this](bool wrap) { _wrapContent = wrap; }));
}

void GUIConsole::OnCreated() {
    CommandPanel::RegisterButton(kButtonClear, "console.clear");
    CommandPanel::RegisterButton("Filter/Info", "toggle.info");
    CommandPanel::RegisterButton("Filter/Warning", "toggle.warning");
    CommandPanel::RegisterButton("Filter/Error", "toggle.error");
    CommandPanel::RegisterButton("Filter/Exception", "toggle.exception");
    CommandPanel::RegisterButton("close", "console.close");
    CLI::RegisterCommand("console.close", &CloseConsole, "Closes the console GUI");
    RegisterWithSharedGUI();
    if (!_skin) {
        _skin = GetSharedSkin();
    }
    _commandLine = std::make_unique<LocalCommandLine>();
    _console = std::make_shared<debugger::Console>();
    VendricConsoleAppender::SetConsole(_console);
    RegisterObjectCLICommands(*this);
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &GUIConsole::OnGui);
    ShowWithLayer(toggle);
}

void GUIConsole::OnStart() {
    if (!_skin) {
        _skin = gui::LoadSkin("Skin_Console");
    }
}

void GUIConsole::OnUpdate() {
    if (RunOpeningGesture(_multiTouch, _frameClock.NextFrame(), _touchInputConsumed, _touchTime)) {
        SetVisible(!_visible);
    }
}

void GUIConsole::OnDestroyed() {
    UnregisterFromSharedGUI();
    CommandPanel::UnregisterButton(kButtonClear);
    UnregisterObjectCLICommands(this);
    if (VendricConsoleAppender::GetConsole() == _console) {
        VendricConsoleAppender::SetConsole(nullptr);
    }
}

void GUIConsole::OnGui() {
    if (!_skin) {
        _skin = std::make_shared<gui::Skin>();
    }
    _skin->wordWrap = _wrapContent;
    if (_visible) {
        FocusOnPress();
        DrawWindow();
    } else {
        _focused = false;
    }
    if (Engine::Get<tarnwick::Input>().WasKeyPressed(toggle)) {
        SetVisible(!_visible);
    }
}

void GUIConsole::DrawWindow() {
    const tarnwick::Input& input = Engine::Get<tarnwick::Input>();
    gui::BeginWindow(kConsoleWindowID, MainWindowRects::For(Engine::Display().size).console, Node().name, *_skin);
    if (gui::WasWheelTurned()) {
        _snapToLatest = false;
    }
    if (_snapToLatest) {
        _scroll = {0, std::numeric_limits<float>::infinity()};
    }
    gui::BeginScrollView("ConsoleLog", _scroll);
    ViewScroll();
    if (_scrolling) {
        _snapToLatest = false;
    }
    ConsoleDrawer::Draw(*_console, *_skin);
    gui::EndScrollView(_scroll);
    if (input.WasKeyPressed(toggle)) {
        _focused = false;
        gui::Unfocus();
    } else if (_focused && _windowRect.Contains(DebuggerSharedGUI::MousePosition())) {
        CommandLineDrawer::Focus();
    }
    std::string candidates;
    std::string edited = CommandLineDrawer::Draw(*_commandLine, _input, _historyIndex, _autocomplete, _snapToEndOfInput,
                                                 _inputReplaced, &candidates);
    _inputReplaced = false;
    if (!candidates.empty()) {
        _console->Log(candidates);
    }
    if (edited != _input) {
        _input = std::move(edited);
        _snapToLatest = true;
    }
    _windowRect = gui::EndWindow();
}

}  // namespace tarnwick::debugger
