#pragma once

#include <memory>

#include "debugger/command_panel.h"
#include "debugger/real_frame_clock.h"
#include "debugger/windows/shared_gui.h"

namespace tarnwick::debugger {

class LocalCommandLine;

/// The button window: the command panel's tree, one group at a time. A button runs its command line and brings the
/// console to its latest line, where the answer shows.
class GUIButtons : public GUIScrollWindowBase {
public:
    static constexpr int kButtonWindowID = 1;

    GUIButtons();
    ~GUIButtons() override;

    void Describe(Fields& fields) override;

    /// The group now shown; null for the root.
    CommandPanel::Group* Group() const { return _group; }
    /// Runs a button's line as a press does.
    void Press(const std::string& commandLine);

    std::shared_ptr<gui::Skin> skin;
    Key toggle = Key::F1;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnGui();
    void DrawWindow();
    void DrawGroup(CommandPanel::Group& group);

    bool _multiTouch = false;
    bool _touchInputConsumed = false;
    float _touchTime = 0;
    RealFrameClock _frameClock;
    std::unique_ptr<LocalCommandLine> _commandLine;
    CommandPanel::Group* _group = nullptr;
    /// The tree's root when `_group` was chosen: a new tree makes the choice void.
    const CommandPanel::Group* _groupRoot = nullptr;
};

}  // namespace tarnwick::debugger
