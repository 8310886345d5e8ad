/*
 * Appends shapes and text to ImGui's foreground draw list, which is rendered after the windows,
 * and takes its measurements from the current ImGui context, so a frame must be under way.
 */
#include "engine/imgui/gui_drawing.h"

#include <imgui.h>

namespace tarnwick::gui {
namespace {

ImU32 Packed(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

}  // namespace

void DrawFilledRect(const GuiRect& rect, Color tint) {
    // ImGui takes opposite corners, not a size: x 10 with width 30 ends at 40.
    ImGui::GetForegroundDrawList()->AddRectFilled({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height},
                                                  Packed(tint));
}

void DrawText(Vec2 topLeft, std::string_view text, Color tint) {
    // The end pointer bounds the text, since a string_view need not end in a null.
    ImGui::GetForegroundDrawList()->AddText({topLeft.x, topLeft.y}, Packed(tint), text.data(),
                                            text.data() + text.size());
}

Vec2 MeasureText(std::string_view text) {
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    return {size.x, size.y};
}

float FontSize() {
    return ImGui::GetFontSize();
}

Vec2 ScreenSize() {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

}  // namespace tarnwick::gui
