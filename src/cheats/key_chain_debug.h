#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debugger/windows/shared_gui.h"

namespace tarnwick {

namespace debugger {
class CLIDeclarations;
}

/// A window over the whole screen that writes the keychain store from its two fields, reads the store into them and
/// deletes it. The application key is the guest's sign-in, so its field shows dots until "Show" is pressed.
class KeyChainDebug : public debugger::GUIScrollWindowBase {
public:
    static constexpr int kWindowID = 102;

    /// "account.keychain [show|hide]".
    static std::string CommandShowHide(const std::vector<std::string>& argv);
    static void DeclareCommands(debugger::CLIDeclarations& declare);

    /// What "Set", "Get" and "Reset" do.
    void Set();
    void Get();
    void Reset();

    std::string ApplicationKey;
    std::string UserData;
    /// What the last button did, shown under the buttons.
    const std::string& Status() const { return _status; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnGui();

    std::shared_ptr<gui::Skin> _skin;
    std::string _status;
    /// Set when a button has changed the fields, which then take over the new texts.
    bool _replaced = false;
    /// Whether the application key's field shows the key rather than dots.
    bool _keyShown = false;
};

}  // namespace tarnwick
