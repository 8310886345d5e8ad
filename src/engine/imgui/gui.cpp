#include "engine/imgui/gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>
#include <limits>

namespace tarnwick::gui {
namespace {

ImVec4 ToImGui(Color c) {
    return {c.r, c.g, c.b, c.a};
}

ImVec4 Tinted(const ImVec4& c, Color tint) {
    return {c.x * tint.r, c.y * tint.g, c.z * tint.b, c.w * tint.a};
}

std::string IdOf(std::string_view id) {
    return std::string(id);
}

/// What the text field's callback is to do with the text that ImGui holds.
struct FieldRequest {
    const std::string* replacement = nullptr;
    bool cursorToEnd = false;
};

int ApplyRequest(ImGuiInputTextCallbackData* data) {
    const auto& request = *static_cast<const FieldRequest*>(data->UserData);
    if (request.replacement &&
        std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen)) != *request.replacement) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, request.replacement->data(), request.replacement->data() + request.replacement->size());
    }
    if (request.cursorToEnd) {
        data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
    }
    return 0;
}

}  // namespace

void Skin::Describe(Fields& fields) {
    fields.Add("Window", window);
    fields.Add("Title", title);
    fields.Add("Text", text);
    fields.Add("Button", button);
    fields.Add("ButtonHovered", buttonHovered);
    fields.Add("Field", field);
    fields.Add("Box", box);
    fields.Add("WordWrap", wordWrap);
}

Vec2 PointerPosition() {
    const ImVec2 position = ImGui::GetIO().MousePos;
    return {position.x, position.y};
}

bool WasPointerPressed() {
    return ImGui::GetIO().MouseClicked[0];
}

float LineHeight() {
    return ImGui::GetFrameHeight();
}

void BeginWindow(int id, const GuiRect& rect, std::string_view title, const Skin& skin) {
    ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.width, rect.height}, ImGuiCond_Always);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(skin.window));
    ImGui::PushStyleColor(ImGuiCol_TitleBg, ToImGui(skin.title));
    ImGui::PushStyleColor(ImGuiCol_TitleBgActive, ToImGui(skin.title));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(skin.text));
    ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(skin.button));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImGui(skin.buttonHovered));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ToImGui(skin.field));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(skin.box));
    const std::string label = std::string(title) + "###window" + std::to_string(id);
    ImGui::Begin(label.c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
}

GuiRect EndWindow() {
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();
    ImGui::PopStyleColor(8);
    return {position.x, position.y, size.x, size.y};
}

void BeginScrollView(std::string_view id, Vec2& /*scroll*/) {
    const float reserved = ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild(IdOf(id).c_str(), {0, -reserved}, false, ImGuiWindowFlags_HorizontalScrollbar);
}

void EndScrollView(Vec2& scroll) {
    if (std::isinf(scroll.y)) {
        ImGui::SetScrollHereY(1.0F);
    } else {
        ImGui::SetScrollY(scroll.y);
        ImGui::SetScrollX(scroll.x);
    }
    scroll = {ImGui::GetScrollX(), std::isinf(scroll.y) ? scroll.y : ImGui::GetScrollY()};
    ImGui::EndChild();
}

bool WasWheelTurned() {
    return ImGui::GetIO().MouseWheel != 0 && ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
}

void Label(std::string_view text, Color tint, bool wrap) {
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGui::GetStyleColorVec4(ImGuiCol_Text), tint));
    if (wrap) {
        ImGui::PushTextWrapPos(0);
    }
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (wrap) {
        ImGui::PopTextWrapPos();
    }
    ImGui::PopStyleColor();
}

void CentredLabel(std::string_view text, Color tint) {
    const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0F, (ImGui::GetContentRegionAvail().x - width) / 2));
    Label(text, tint);
}

bool Button(std::string_view text, Vec2 size, Color tint) {
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGui::GetStyleColorVec4(ImGuiCol_Text), tint));
    const bool pressed = ImGui::Button(IdOf(text).c_str(), {size.x, size.y});
    ImGui::PopStyleColor();
    return pressed;
}

bool WasLastClicked() {
    return ImGui::IsItemClicked(ImGuiMouseButton_Left);
}

bool Toggle(std::string_view id, bool value) {
    const std::string label = "##" + std::string(id);
    ImGui::Checkbox(label.c_str(), &value);
    return value;
}

bool TextField(std::string_view id, std::string& text, float width, bool replaced, bool cursorToEnd) {
    const std::string label = "##" + std::string(id);
    const std::string wanted = text;
    FieldRequest request{.replacement = replaced ? &wanted : nullptr, .cursorToEnd = cursorToEnd};
    ImGui::SetNextItemWidth(width);
    // The owner handles Tab and the arrows itself; these flags keep ImGui from moving the focus with them.
    ImGui::InputText(label.c_str(), &text,
                     ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_CallbackCompletion |
                         ImGuiInputTextFlags_CallbackHistory,
                     &ApplyRequest, &request);
    if (replaced) {
        // Escape makes ImGui restore the text that the field began with, which the owner has replaced.
        text = wanted;
        return false;
    }
    return text != wanted;
}

void FocusNext() {
    ImGui::SetKeyboardFocusHere();
}

void Unfocus() {
    ImGui::SetWindowFocus(nullptr);
}

void SameRow() {
    ImGui::SameLine();
}

void Space(float pixels) {
    ImGui::Dummy({pixels, pixels});
}

void BeginBox(std::string_view id) {
    ImGui::BeginChild(IdOf(id).c_str(), {0, 0}, true, ImGuiWindowFlags_AlwaysAutoResize);
}

void EndBox() {
    ImGui::EndChild();
}

void Separator(float spacing) {
    ImGui::Dummy({0, spacing});
    ImGui::Separator();
    ImGui::Dummy({0, spacing});
}

float AvailableWidth() {
    return ImGui::GetContentRegionAvail().x;
}

}  // namespace tarnwick::gui
