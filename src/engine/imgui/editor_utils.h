#pragma once

namespace tarnwick {

/// Drawing helpers for the layout of the authoring tools' windows, inside `ImGuiLayer::OnGui`.
class DralenEditorUtils {
public:
    /// A space of `spacing`, a line across the window one unit high with one unit above and below it, and the same
    /// space again: `2 * spacing + 3` units in all.
    static void DrawSeparatorLine(float spacing);
};

}  // namespace tarnwick
