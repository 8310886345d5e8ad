#pragma once

#include <string_view>

#include "engine/imgui/gui.h"

/// Free drawing over every window, for overlays that have no window of their own. To be called inside
/// `ImGuiLayer::OnGui`; positions are pixels from the top left of the screen, y down.
namespace tarnwick::gui {

void DrawFilledRect(const GuiRect& rect, Color tint);
/// Draws a line of text in the windows' font from its top left corner.
void DrawText(Vec2 topLeft, std::string_view text, Color tint);
/// The size that `DrawText` gives the text.
Vec2 MeasureText(std::string_view text);
/// The size of the windows' font, in pixels.
float FontSize();
/// The screen's size, as the windows see it.
Vec2 ScreenSize();

}  // namespace tarnwick::gui
