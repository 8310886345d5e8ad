#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/reflect/fields.h"

/// Immediate-mode controls of the debugging windows, to be called inside `ImGuiLayer::OnGui`.
///
/// Positions are pixels from the top left of the screen, y down, as the windows lay themselves out.
namespace tarnwick::gui {

/// A window's place on the screen.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const GuiRect&) const = default;
};

/// The look of a window. The debugger's skins are resources of this kind.
struct Skin {
    Color window{0.08F, 0.09F, 0.11F, 0.92F};
    Color title{0.16F, 0.22F, 0.33F, 1};
    Color text{0.92F, 0.92F, 0.90F, 1};
    Color button{0.20F, 0.27F, 0.40F, 1};
    Color buttonHovered{0.28F, 0.38F, 0.56F, 1};
    Color field{0.14F, 0.15F, 0.18F, 1};
    Color box{0.12F, 0.13F, 0.16F, 1};
    /// Wraps long labels at the window's edge.
    bool wordWrap = true;

    void Describe(Fields& fields);
};

/// A skin from the resource of this name, a JSON text of `Skin` fields; null when there is none or it cannot be read.
std::shared_ptr<Skin> LoadSkin(std::string_view name);

/// The pointer, where the windows see it.
Vec2 PointerPosition();
bool WasPointerPressed();
bool WasPointerReleased();
bool IsPointerDown();
/// How far the pointer moved since the last frame, y down.
Vec2 PointerDelta();
/// Keeps the control under the pointer from taking the press that is under way, as when it became a drag.
void CancelPress();
float LineHeight();

/// Where a text field or a button of this frame was drawn, by its id or label; for tests and the driver, since the
/// windows' controls are not scene objects.
std::optional<GuiRect> ItemRect(std::string_view id);
/// Keeps the last control's rectangle for `ItemRect` under this id.
void NameLastItem(std::string_view id);
/// Forgets the rectangles of the last frame.
void ForgetItemRects();

/// The colours that the labels' markup names, "<color=red>" or "<color=#89afff>": a name of the basic colours, or
/// "#rrggbb" and "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
/// Packed as ImGui's vertices carry colours: red in the lowest byte.
unsigned ToPacked(Color color);
Color FromPacked(unsigned packed);

/// Places a window at `rect` and opens it for controls; `EndWindow` must follow. Answers where it was drawn.
void BeginWindow(int id, const GuiRect& rect, std::string_view title, const Skin& skin);
GuiRect EndWindow();
/// A window without a title or input that fits its content, with its top left at `position`; `EndWindow` follows.
void BeginOverlay(int id, Vec2 position, const Skin& skin);

/// A region of the rest of the window's height that scrolls its content. The offset is read and written; an infinite
/// y keeps the view at the end.
void BeginScrollView(std::string_view id, Vec2& scroll);
void EndScrollView(Vec2& scroll);
/// Whether the user turned the wheel over the current window in this frame.
bool WasWheelTurned();

void Label(std::string_view text, Color tint = Color::White(), bool wrap = false);
/// The text without the markup of labels: "<b>", "<i>", "<color=...>", "<size=...>" and their ends.
std::string WithoutMarkup(std::string_view text);
/// A label whose "<color=NAME>...</color>" spans are tinted; other markup stays as written.
void RichLabel(std::string_view text);
/// A label in the middle of the row.
void CentredLabel(std::string_view text, Color tint = Color::White());
/// A width or a height of 0 is what the content needs; a negative width fills the row.
bool Button(std::string_view text, Vec2 size = {}, Color tint = Color::White());
/// Whether the last control was clicked; for labels that open up.
bool WasLastClicked();
bool Toggle(std::string_view id, bool value);
/// Edits `text` in place and answers whether the user changed it. Set `replaced` when the owner has changed the text
/// since the last frame, which the field then takes over; while `cursorToEnd` is set the cursor stays after the text.
bool TextField(std::string_view id, std::string& text, float width, bool replaced, bool cursorToEnd);
/// A text field that shows a dot for each character, for a secret that must not be read off the screen.
bool SecretField(std::string_view id, std::string& text, float width, bool replaced);
/// Gives the keyboard to the next control.
void FocusNext();
/// Takes the keyboard from every control.
void Unfocus();

/// Controls after this one go on the same row.
void SameRow();
/// Labels of the row that begins here sit level with the text in the fields beside them.
void AlignTextToFields();
void Space(float pixels);
/// A space of this width on the row, and nothing of height.
void HorizontalSpace(float pixels);
/// Moves the controls after it to the right, until `Unindent`.
void Indent(float pixels);
void Unindent(float pixels);
/// A line across the window, `height` pixels high, with `margin` pixels above and below it.
void Rule(float height, float margin);
/// How far down the window the next control goes.
float CursorY();
/// A box around the controls up to `EndBox`.
void BeginBox(std::string_view id);
void EndBox();
void Separator(float spacing);
float AvailableWidth();
float TextWidth(std::string_view text);
/// The gap that `SameRow` leaves between two controls.
float RowGap();
/// Keeps the controls of each object apart when they have the same ids.
void PushId(const void* owner);
void PopId();

}  // namespace tarnwick::gui
