/*
 * Wraps ImGui's immediate-mode calls in functions that take the engine's colours, vectors and
 * string views, and adds skins, simple text markup and a table of item rectangles. Windows, scroll
 * views, boxes and ids are opened and closed in pairs within a frame; `EndWindow` closes both
 * kinds of window and pops the colours that their openers pushed. Buttons and text fields store
 * their screen rectangle by id in one table for the whole process, which `ItemRect` reads and
 * `ForgetItemRects` empties.
 */
#include "engine/imgui/gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/reflect/json.h"
#include "engine/reflect/json_io.h"
#include "engine/scene/resources.h"

namespace tarnwick::gui {
namespace {

ImVec4 ToImGui(Color c) {
    return {c.r, c.g, c.b, c.a};
}

ImVec4 Tinted(const ImVec4& c, Color tint) {
    return {c.x * tint.r, c.y * tint.g, c.z * tint.b, c.w * tint.a};
}

// ImGui wants a terminated string, which a view does not promise. The copy lives only until the
// end of the calling expression.
std::string IdOf(std::string_view id) {
    return std::string(id);
}

/// What the text field's callback is to do with the text that ImGui holds.
struct FieldRequest {
    // Null leaves the typed text alone. It points at a local of `EditText` and is read only while
    // `InputText` runs.
    const std::string* replacement = nullptr;
    bool cursorToEnd = false;
};

int ApplyRequest(ImGuiInputTextCallbackData* data) {
    const auto& request = *static_cast<const FieldRequest*>(data->UserData);
    // An active field edits a buffer of its own, so a new text has to go in through this callback.
    // Equal text is left alone, which keeps the cursor and the selection where they are.
    if (request.replacement &&
        std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen)) != *request.replacement) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, request.replacement->data(), request.replacement->data() + request.replacement->size());
    }
    if (request.cursorToEnd) {
        // Moving both ends of the selection along with the cursor leaves nothing selected.
        data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
    }
    return 0;
}

// Entries stay across frames until they are cleared, so an item that is no longer drawn still
// answers with its last rectangle.
std::map<std::string, GuiRect, std::less<>>& ItemRects() {
    static std::map<std::string, GuiRect, std::less<>> rects;
    return rects;
}

// Must directly follow the item, as ImGui answers for the last one submitted. Corners (10, 20) and
// (110, 44) are kept as x 10, y 20, width 100, height 24.
void KeepItemRect(std::string_view id) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ItemRects().insert_or_assign(std::string(id), GuiRect{min.x, min.y, max.x - min.x, max.y - min.y});
}

/// The colours that markup may name, as the labels of most engines know them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kColorNames{{
    {"aqua", "#00ffff"},
    {"black", "#000000"},
    {"blue", "#0000ff"},
    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},
    {"green", "#008000"},
    {"grey", "#808080"},
    {"lightblue", "#add8e6"},
    {"gray", "#808080"},
    {"lime", "#00ff00"},
    {"magenta", "#ff00ff"},
    {"orange", "#ffa500"},
    {"purple", "#800080"},
    {"red", "#ff0000"},
    {"silver", "#c0c0c0"},
    {"white", "#ffffff"},
    {"yellow", "#ffff00"},
}};

}  // namespace

// The names are the keys of a skin's JSON, which `LoadSkin` reads through here; a renamed one no
// longer matches the assets written with it.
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

// Null when the asset is missing or its JSON cannot be read; in the second case the skin filled so
// far is dropped too.
std::shared_ptr<Skin> LoadSkin(std::string_view name) {
    const auto text = Resources::Load<TextAsset>(name);
    if (!text) {
        return nullptr;
    }
    auto skin = std::make_shared<Skin>();
    try {
        JsonReader().ReadFields(Json::Parse(text->Text()), [&](Fields& fields) { skin->Describe(fields); });
    } catch (const JsonError& error) {
        Log::Warning("The skin \"{}\" cannot be read: {}", name, error.what());
        return nullptr;
    }
    return skin;
}

Vec2 PointerPosition() {
    const ImVec2 position = ImGui::GetIO().MousePos;
    return {position.x, position.y};
}

bool WasPointerPressed() {
    return ImGui::GetIO().MouseClicked[0];
}

bool WasPointerReleased() {
    return ImGui::GetIO().MouseReleased[0];
}

bool IsPointerDown() {
    return ImGui::GetIO().MouseDown[0];
}

Vec2 PointerDelta() {
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    // ImGui reports no movement in the frame that the pointer appears in.
    return {std::isfinite(delta.x) ? delta.x : 0, std::isfinite(delta.y) ? delta.y : 0};
}

// With no active item, a button that is being held does not count as pressed when the pointer is
// let go. A text field being edited is deactivated as well.
void CancelPress() {
    ImGui::ClearActiveID();
}

std::optional<GuiRect> ItemRect(std::string_view id) {
    const auto found = ItemRects().find(id);
    return found == ItemRects().end() ? std::nullopt : std::optional(found->second);
}

void NameLastItem(std::string_view id) {
    KeepItemRect(id);
}

void ForgetItemRects() {
    ItemRects().clear();
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) {
        return Color::FromHex(text);
    }
    for (const auto& [name, hex] : kColorNames) {
        // The table is in lower case, so only the input is lowered: "RED" matches "red". The sizes
        // are compared first because `std::equal` takes the second range to be as long as the
        // first.
        if (text.size() == name.size() &&
            std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) { return std::tolower(a) == b; })) {
            return Color::FromHex(hex);
        }
    }
    return std::nullopt;
}

unsigned ToPacked(Color color) {
    return ImGui::ColorConvertFloat4ToU32(ToImGui(color));
}

Color FromPacked(unsigned packed) {
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(packed);
    return {c.x, c.y, c.z, c.w};
}

// The height of a framed item such as a button or field: the font size plus the padding above and
// below.
float LineHeight() {
    return ImGui::GetFrameHeight();
}

/// The skin's colours, until `EndWindow` pops them.
static void PushSkin(const Skin& skin) {
    // Eight colours are pushed here and `EndWindow` pops eight; the two must change together, or
    // the style stack is left unbalanced.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(skin.window));
    ImGui::PushStyleColor(ImGuiCol_TitleBg, ToImGui(skin.title));
    ImGui::PushStyleColor(ImGuiCol_TitleBgActive, ToImGui(skin.title));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(skin.text));
    ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(skin.button));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ToImGui(skin.buttonHovered));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ToImGui(skin.field));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(skin.box));
}

void BeginWindow(int id, const GuiRect& rect, std::string_view title, const Skin& skin) {
    ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.width, rect.height}, ImGuiCond_Always);
    PushSkin(skin);
    // ImGui takes the part from `###` on as the window's identity, so a changing title keeps the
    // same window: "Log" with id 3 gives "Log###window3".
    const std::string label = std::string(title) + "###window" + std::to_string(id);
    ImGui::Begin(label.c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
}

// The size follows from the contents, so a caller learns it from `EndWindow`. The window takes no
// input, and the pointer reaches whatever lies beneath.
void BeginOverlay(int id, Vec2 position, const Skin& skin) {
    ImGui::SetNextWindowPos({position.x, position.y}, ImGuiCond_Always);
    PushSkin(skin);
    const std::string label = "###overlay" + std::to_string(id);
    ImGui::Begin(label.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
}

GuiRect EndWindow() {
    // Read before `End`, after which these calls would answer for the enclosing window.
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();
    ImGui::PopStyleColor(8);
    return {position.x, position.y, size.x, size.y};
}

void BeginScrollView(std::string_view id, Vec2& /*scroll*/) {
    // A negative height means all that is left except that much: with 300 available and a row of
    // 26, the view is 274 high and one row fits below it. The caller's offset is dealt with in
    // `EndScrollView`.
    const float reserved = ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild(IdOf(id).c_str(), {0, -reserved}, false);
}

// Settles whether the caller's offset or ImGui's holds. An infinite `scroll.y` follows the end of
// the contents and stays infinite until the caller sets a finite one. Otherwise the caller's
// offset wins if it differs by more than half a pixel and no wheel turned in this frame; if not,
// ImGui's is copied back.
void EndScrollView(Vec2& scroll) {
    const Vec2 current{ImGui::GetScrollX(), ImGui::GetScrollY()};
    if (std::isinf(scroll.y)) {
        // The cursor stands below the last item here, so a ratio of 1 brings the end of the
        // contents to the bottom edge.
        ImGui::SetScrollHereY(1.0F);
    } else if (ImGui::GetIO().MouseWheel == 0 && ImGui::GetIO().MouseWheelH == 0 &&
               (std::abs(scroll.x - current.x) > 0.5F || std::abs(scroll.y - current.y) > 0.5F)) {
        // The owner moved the view; a turn of the wheel moved it in ImGui, which the owner then takes over.
        scroll = {std::clamp(scroll.x, 0.0F, ImGui::GetScrollMaxX()),
                  std::clamp(scroll.y, 0.0F, ImGui::GetScrollMaxY())};
        // The request takes effect when the child is next begun, so `current` is still the old
        // position. Returning early keeps it from overwriting `scroll`.
        ImGui::SetScrollX(scroll.x);
        ImGui::SetScrollY(scroll.y);
        ImGui::EndChild();
        return;
    }
    scroll = {current.x, std::isinf(scroll.y) ? scroll.y : current.y};
    ImGui::EndChild();
}

// Asks about the current window and its children, so it has to be called between the window's
// begin and end.
bool WasWheelTurned() {
    return ImGui::GetIO().MouseWheel != 0 && ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows);
}

void Label(std::string_view text, Color tint, bool wrap) {
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGui::GetStyleColorVec4(ImGuiCol_Text), tint));
    if (wrap) {
        ImGui::PushTextWrapPos(0);
    }
    // Passing both ends means that the text needs no terminator, and a percent sign in it is not
    // taken for a format.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (wrap) {
        ImGui::PopTextWrapPos();
    }
    ImGui::PopStyleColor();
}

// Drops the listed tags whether or not they pair up, and keeps other angle brackets as text.
std::string WithoutMarkup(std::string_view text) {
    constexpr std::array<std::string_view, 8> kTags{"<b>",     "</b>",     "<i>",    "</i>",
                                                    "<color=", "</color>", "<size=", "</size>"};
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const auto tag = std::ranges::find_if(kTags, [&](std::string_view t) { return rest.starts_with(t); });
        // A tag that is never closed by `>` counts as text, so a trailing "<color=re" is kept
        // character by character.
        const std::size_t end = tag == kTags.end() ? rest.npos : rest.find('>');
        if (end != rest.npos) {
            at += end + 1;
            continue;
        }
        plain += text[at++];
    }
    return plain;
}

// Cuts the text into runs of one colour and draws each as a label on the same row. `tints` is the
// stack of open colours with white at the bottom, and the innermost replaces the outer ones.
// "a<color=red>b</color>c" gives a white, a red and a white label. Bold, italic and size tags are
// shown as typed.
void RichLabel(std::string_view text) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    std::vector<Color> tints{Color::White()};
    std::string pending;
    bool first = true;
    const auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        // Later runs join the one before without a gap; the first starts wherever the caller's
        // layout stands.
        if (!first) {
            ImGui::SameLine(0, 0);
        }
        Label(pending, tints.back());
        pending.clear();
        first = false;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            // With no `>` or an unknown colour there is no tint, and the tag falls through to be
            // shown as text.
            if (const auto tint =
                    end == rest.npos ? std::nullopt : ParseColor(rest.substr(kOpen.size(), end - kOpen.size()))) {
                flush();
                tints.push_back(*tint);
                at += end + 1;
                continue;
            }
        } else if (rest.starts_with(kClose) && tints.size() > 1) {
            flush();
            // The size test above keeps the white entry, so `tints.back()` stays valid; a closing
            // tag with nothing open is shown as text.
            tints.pop_back();
            at += kClose.size();
            continue;
        }
        pending += text[at++];
    }
    flush();
    // An empty label still takes up a line, so a blank text keeps its place among others.
    if (first) {
        Label("");
    }
}

void CentredLabel(std::string_view text, Color tint) {
    const float width = ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
    // With 200 available, a text 80 wide moves right by 60. One that is too wide starts at the
    // left, not outside the window.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0F, (ImGui::GetContentRegionAvail().x - width) / 2));
    Label(text, tint);
}

bool Button(std::string_view text, Vec2 size, Color tint) {
    ImGui::PushStyleColor(ImGuiCol_Text, Tinted(ImGui::GetStyleColorVec4(ImGuiCol_Text), tint));
    const bool pressed = ImGui::Button(IdOf(text).c_str(), {size.x, size.y});
    ImGui::PopStyleColor();
    // The text doubles as the key, so of two buttons with the same text the one drawn later is
    // remembered.
    KeepItemRect(text);
    return pressed;
}

bool WasLastClicked() {
    return ImGui::IsItemClicked(ImGuiMouseButton_Left);
}

bool Toggle(std::string_view id, bool value) {
    // ImGui shows nothing of a label from `##` on, but still takes it for the item's id.
    const std::string label = "##" + std::string(id);
    ImGui::Checkbox(label.c_str(), &value);
    return value;
}

namespace {

// True only when typing changed the text in this call. With `replaced`, the owner's text wins over
// whatever was typed in the same frame, and the answer is false.
bool EditText(std::string_view id, std::string& text, float width, bool replaced, bool cursorToEnd,
              ImGuiInputTextFlags flags) {
    const std::string label = "##" + std::string(id);
    // Copied first because `InputText` writes to `text`; the copy serves as the replacement and as
    // the measure of change.
    const std::string wanted = text;
    FieldRequest request{.replacement = replaced ? &wanted : nullptr, .cursorToEnd = cursorToEnd};
    ImGui::SetNextItemWidth(width);
    // The owner handles Tab and the arrows itself; these flags keep ImGui from moving the focus with them.
    ImGui::InputText(label.c_str(), &text,
                     flags | ImGuiInputTextFlags_CallbackAlways | ImGuiInputTextFlags_CallbackCompletion |
                         ImGuiInputTextFlags_CallbackHistory,
                     &ApplyRequest, &request);
    KeepItemRect(id);
    if (replaced) {
        // Escape makes ImGui restore the text that the field began with, which the owner has replaced.
        text = wanted;
        return false;
    }
    return text != wanted;
}

}  // namespace

bool TextField(std::string_view id, std::string& text, float width, bool replaced, bool cursorToEnd) {
    return EditText(id, text, width, replaced, cursorToEnd, ImGuiInputTextFlags_None);
}

bool SecretField(std::string_view id, std::string& text, float width, bool replaced) {
    return EditText(id, text, width, replaced, false, ImGuiInputTextFlags_Password);
}

// Applies to the item submitted next, so it goes directly before that item.
void FocusNext() {
    ImGui::SetKeyboardFocusHere();
}

void Unfocus() {
    // A null name takes the focus from all windows instead of giving it to one.
    ImGui::SetWindowFocus(nullptr);
}

void SameRow() {
    ImGui::SameLine();
}

// Lowers the text that follows by the frame padding, so it goes before a label that shares a row
// with a field.
void AlignTextToFields() {
    ImGui::AlignTextToFramePadding();
}

void Space(float pixels) {
    // Square, so that it makes a gap down a column and, after `SameRow`, along a row as well.
    ImGui::Dummy({pixels, pixels});
}

void HorizontalSpace(float pixels) {
    ImGui::Dummy({pixels, 0});
}

void Indent(float pixels) {
    ImGui::Indent(pixels);
}

void Unindent(float pixels) {
    ImGui::Unindent(pixels);
}

// A height and margin of 1 take 3 units, plus ImGui's gaps between items unless the caller has set
// those to zero.
void Rule(float height, float margin) {
    ImGui::Dummy({0, margin});
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::GetWindowDrawList()->AddRectFilled(start, {start.x + width, start.y + height},
                                              ImGui::GetColorU32(ImGuiCol_Separator));
    // Painting into the draw list takes up no room, so this moves the cursor past the line.
    ImGui::Dummy({width, height});
    ImGui::Dummy({0, margin});
}

float CursorY() {
    return ImGui::GetCursorPosY();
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

float TextWidth(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

// The gap that `SameRow` leaves, for sharing out a row: with a gap of 8, three items in 316 get
// (316 - 16) / 3 = 100 each.
float RowGap() {
    return ImGui::GetStyle().ItemSpacing.x;
}

// Separates ImGui's ids only. Rectangles are kept under the bare id, so equal ids of two owners
// share one entry.
void PushId(const void* owner) {
    ImGui::PushID(owner);
}

void PopId() {
    ImGui::PopID();
}

}  // namespace tarnwick::gui
