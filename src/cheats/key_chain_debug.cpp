/*
 * Draws a window for looking at and changing the keychain store by hand, and declares the command
 * that shows or hides it. The two public texts are both the fields' contents and what the buttons
 * work on: Set writes them out, Get overwrites them, and Reset leaves them alone. The buttons are
 * drawn after the fields, so texts read by Get reach the fields at the next drawing, carried over
 * by a flag.
 */
#include "cheats/key_chain_debug.h"

#include <utility>

#include "config/build_info.h"
#include "debugger/cli_declarations.h"
#include "engine/engine.h"
#include "engine/imgui/imgui_layer.h"
#include "frame/native/key_chain.h"

namespace tarnwick {
namespace {

// Makes a new binding for each operation, so no state of the store is kept between presses.
KeyChainBinding Store() {
    return KeyChainBinding(BuildInfo::KeyChainCipherKeyText());
}

}  // namespace

std::string KeyChainDebug::CommandShowHide(const std::vector<std::string>& argv) {
    return debugger::DebuggerSharedGUI::CommandShowHide<KeyChainDebug>(argv);
}

void KeyChainDebug::DeclareCommands(debugger::CLIDeclarations& declare) {
    declare.Command({"account.keychain", "Shows/Hides the keychain store's window. [show/hide]"},
                    &KeyChainDebug::CommandShowHide);
}

void KeyChainDebug::Set() {
    _status = Store().SetKeyChainData(ApplicationKey, UserData) ? "Stored." : "The store could not be written.";
}

// A failed read empties both fields, just as an empty store does, and only the status tells the
// two apart. An empty application key counts as nothing stored, whatever the data holds.
void KeyChainDebug::Get() {
    const std::optional<KeyChainData> stored = Store().GetKeyChainData();
    ApplicationKey = stored ? stored->applicationKey : "";
    UserData = stored ? stored->data : "";
    _replaced = true;
    if (!stored) {
        _status = "The store could not be read.";
    } else {
        _status = stored->applicationKey.empty() ? "Nothing is stored." : "Read.";
    }
}

void KeyChainDebug::Reset() {
    Store().DeleteKeyChainData();
    _status = "Deleted.";
}

void KeyChainDebug::OnCreated() {
    RegisterWithSharedGUI();
    _skin = GetSharedSkin();
    if (!_skin) {
        _skin = gui::LoadSkin("Skin_Console");
    }
}

// What is added to the GUI layer here is removed in OnDisabled, so the two must change together.
void KeyChainDebug::OnEnabled() {
    SetVisible(true);
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &KeyChainDebug::OnGui);
    Engine::Get<ImGuiLayer>().ShowWhile(*this, [this] { return _visible; });
}

void KeyChainDebug::OnDisabled() {
    Hide();
    Engine::Get<ImGuiLayer>().OnGui().Remove(this, &KeyChainDebug::OnGui);
    Engine::Get<ImGuiLayer>().StopShowing(*this);
}

void KeyChainDebug::OnDestroyed() {
    UnregisterFromSharedGUI();
}

void KeyChainDebug::OnGui() {
    FocusOnPress();
    const Vec2 screen = Engine::Display().size;
    gui::BeginWindow(kWindowID, {0, 0, screen.x, screen.y}, "Keychain", _skin ? *_skin : gui::Skin{});
    // Reads and clears the flag in one step, so the fields take over new texts for one drawing
    // only and typing is kept afterwards.
    const bool replaced = std::exchange(_replaced, false);
    gui::Label("Application Key:");
    const char* reveal = _keyShown ? "Hide" : "Show";
    // Measured from "Hide" whichever caption shows, so the field and the button keep their widths
    // when it changes.
    const float revealWidth = gui::TextWidth("Hide") + gui::LineHeight();
    const float keyWidth = gui::AvailableWidth() - revealWidth - gui::RowGap();
    // The field keeps what has been typed into it when it starts or stops showing the key.
    if (_keyShown) {
        gui::TextField("ApplicationKey", ApplicationKey, keyWidth, replaced, false);
    } else {
        gui::SecretField("ApplicationKey", ApplicationKey, keyWidth, replaced);
    }
    gui::SameRow();
    if (gui::Button(reveal, {revealWidth, 0})) {
        _keyShown = !_keyShown;
    }
    gui::Label("User Data:");
    gui::TextField("UserData", UserData, -1, replaced, false);
    gui::Space(gui::LineHeight() / 2);
    // Each of the three takes a third of the row.
    const float width = (gui::AvailableWidth() - 2 * gui::RowGap()) / 3;
    const Vec2 size{width, debugger::ButtonHeight()};
    if (gui::Button("Set", size)) {
        Set();
    }
    gui::SameRow();
    if (gui::Button("Get", size)) {
        Get();
    }
    gui::SameRow();
    if (gui::Button("Reset", size)) {
        Reset();
    }
    gui::Label(_status);
    _windowRect = gui::EndWindow();
}

}  // namespace tarnwick
