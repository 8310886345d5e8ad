#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// Shows the build's full label in a corner of the screen. It removes itself from any but a debug build.
class UIVersion : public Component {
public:
    /// The console command "app.gui.version [on|off]"; the first argument is the command's name.
    std::string Toggle(const std::vector<std::string>& arguments);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<SceneObject> _overlay;
};

}  // namespace tarnwick
