/*
 * Ties the label to the component's enabled state: enabling creates the overlay and disabling
 * destroys it, so Toggle has only to switch that state.
 */
#include "config/build/ui_version.h"

#include <algorithm>

#include "config/build_info.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace tarnwick {

std::string UIVersion::Toggle(const std::vector<std::string>& arguments) {
    const auto has = [&](const char* flag) { return std::ranges::count(arguments, flag) > 0; };
    // The flag on wins over off, and with neither of them the present state is reversed.
    SetEnabled(has("on") || (!has("off") && !Enabled()));
    return std::string("UIVersion GUI is now ") + (Enabled() ? "enabled" : "disabled");
}

void UIVersion::OnCreated() {
    if (!BuildInfo::AppBuildIsDebug()) {
        SetEnabled(false);
        Destroy();
    }
}

void UIVersion::OnEnabled() {
    _overlay = Instantiate(Resources::Load<Template>("BuildLabel"), Object());
    _overlay->GetComponentInChildren<Text>()->SetText(BuildInfo::AppFullLabel());
}

void UIVersion::OnDisabled() {
    // There is nothing to destroy if no overlay was made.
    if (_overlay) {
        _overlay->Destroy();
    }
}

}  // namespace tarnwick
