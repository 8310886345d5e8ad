#pragma once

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

/// The pointer, where the windows see it.
Vec2 PointerPosition();
bool WasPointerPressed();
float LineHeight();

/// Places a window at `rect` and opens it for controls; `EndWindow` must follow. Answers where it was drawn.
void BeginWindow(int id, const GuiRect& rect, std::string_view title, const Skin& skin);
GuiRect EndWindow();

/// A region of the rest of the window's height that scrolls its content. The offset is read and written; an infinite
/// y keeps the view at the end.
void BeginScrollView(std::string_view id, Vec2& scroll);
void EndScrollView(Vec2& scroll);
/// Whether the user turned the wheel over the current window in this frame.
bool WasWheelTurned();

void Label(std::string_view text, Color tint = Color::White(), bool wrap = false);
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
/// Gives the keyboard to the next control.
void FocusNext();
/// Takes the keyboard from every control.
void Unfocus();

/// Controls after this one go on the same row.
void SameRow();
void Space(float pixels);
/// A box around the controls up to `EndBox`.
void BeginBox(std::string_view id);
void EndBox();
void Separator(float spacing);
float AvailableWidth();

}  // namespace tarnwick::gui
