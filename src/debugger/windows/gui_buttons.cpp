#include "debugger/windows/gui_buttons.h"

#include <algorithm>

#include "debugger/argument_parser.h"
#include "debugger/cli.h"
#include "debugger/windows/gui_console.h"
#include "engine/engine.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

/// Whether the group is still in the panel's tree: a module that unloads may take it away.
bool IsInTree(const CommandPanel::Group& root, const CommandPanel::Group* group) {
    if (&root == group) {
        return true;
    }
    return std::ranges::any_of(root.children, [&](const auto& child) { return IsInTree(*child, group); });
}

}  // namespace

GUIButtons::GUIButtons() = default;
GUIButtons::~GUIButtons() = default;

void GUIButtons::Describe(Fields& fields) {
    GUIScrollWindowBase::Describe(fields);
    fields.Add("_multiTouch", _multiTouch);
}

void GUIButtons::OnCreated() {
    RegisterWithSharedGUI();
    if (!skin) {
        skin = GetSharedSkin();
    }
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &GUIButtons::OnGui);
    ShowWithLayer(toggle);
}

void GUIButtons::OnStart() {
    if (!skin) {
        skin = gui::LoadSkin("QuillDebugger/guiskin_console");
    }
    _commandLine = std::make_unique<LocalCommandLine>();
}

void GUIButtons::OnUpdate() {
    if (RunOpeningGesture(_multiTouch, _frameClock.NextFrame(), _touchInputConsumed, _touchTime)) {
        SetVisible(!_visible);
    }
}

void GUIButtons::OnDestroyed() {
    UnregisterFromSharedGUI();
}

void GUIButtons::Press(const std::string& commandLine) {
    if (!_commandLine) {
        _commandLine = std::make_unique<LocalCommandLine>();
    }
    _commandLine->Execute(commandLine);
    if (const Ref<GUIConsole> console = FindComponent<GUIConsole>(Inactive::Include)) {
        console->SetSnapToLatest(true);
    }
}

void GUIButtons::OnGui() {
    if (_visible) {
        FocusOnPress();
        DrawWindow();
    } else {
        _focused = false;
    }
    if (Engine::Get<Input>().WasKeyPressed(toggle)) {
        SetVisible(!_visible);
    }
}

void GUIButtons::DrawWindow() {
    CommandPanel::Group& root = CommandPanel::GetRoot();
    if (!_group || _groupRoot != &root || !IsInTree(root, _group)) {
        _group = &root;
        _groupRoot = &root;
    }
    const gui::Skin look = skin ? *skin : gui::Skin{};
    gui::BeginWindow(kButtonWindowID, MainWindowRects::For(Engine::Display().size).buttons, "Buttons", look);
    gui::BeginScrollView("ButtonTree", _scroll);
    ViewScroll();
    DrawGroup(*_group);
    gui::EndScrollView(_scroll);
    _windowRect = gui::EndWindow();
}

void GUIButtons::DrawGroup(CommandPanel::Group& group) {
    gui::Label(group.path());
    const Vec2 size{-1, ButtonHeight()};
    CommandPanel::Group* next = nullptr;
    if (group.parent && gui::Button("..", size)) {
        next = group.parent;
    }
    const Color groupTint = ColorConverter::HexToRGB("89AFFF");
    for (const auto& child : group.children) {
        if (gui::Button(child->name + "###group/" + child->name, size, groupTint)) {
            next = child.get();
        }
    }
    // The line may change the tree, so it runs once the drawing is done with it.
    std::string pressed;
    for (const auto& [label, line] : group.commands) {
        if (gui::Button(label + "###button/" + label, size, Color{0, 1, 0, 1})) {
            pressed = line;
        }
    }
    if (next) {
        _group = next;
        _scroll = {};
    }
    if (!pressed.empty()) {
        Press(pressed);
    }
}

}  // namespace tarnwick::debugger
