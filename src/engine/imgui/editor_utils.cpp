#include "engine/imgui/editor_utils.h"

#include <imgui.h>

#include "engine/imgui/gui.h"

namespace tarnwick {

void DralenEditorUtils::DrawSeparatorLine(float spacing) {
    // Without the usual gap between items, the separator takes exactly the height that it promises.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 0});
    ImGui::Dummy({0, spacing});
    gui::Rule(1, 1);
    ImGui::Dummy({0, spacing});
    ImGui::PopStyleVar();
}

}  // namespace tarnwick
