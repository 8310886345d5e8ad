/*
 * Holds what the debugger windows share: the opening gesture, the screen layout, the skin, the
 * window registry, and the drag and focus handling of the window base. The registry and skin live
 * in one state object reached through the Engine. Touches are measured from the bottom left, while
 * windows work from the top left, so pointer positions pass through
 * DebuggerSharedGUI::MousePosition first. Focus, scrolling and resizing carry state from a press
 * to its release and so must run on the frames between.
 */
#include "debugger/windows/shared_gui.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/engine.h"
#include "engine/imgui/imgui_layer.h"

namespace tarnwick::debugger {
namespace {

struct SharedGUIState {
    std::shared_ptr<gui::Skin> sharedSkin;
    // References and not plain pointers, so a destroyed window shows up as empty and can be
    // dropped.
    std::vector<Ref<GUIScrollWindowBase>> registeredWindows;
};

SharedGUIState& State() {
    return Engine::Get<SharedGUIState>();
}

Corners operator|(Corners a, Corners b) {
    return static_cast<Corners>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace

bool GUIInput::GetCornerTouch(Corners mask) {
    const auto touched = static_cast<unsigned>(TouchedCorners(Engine::Get<Input>().Touches(), Engine::Display().size));
    // All the mask's bits must be present: a touch at the bottom right alone gives 2, which
    // satisfies BottomRight but not All, 15.
    return (touched & static_cast<unsigned>(mask)) == static_cast<unsigned>(mask);
}

Corners GUIInput::TouchedCorners(std::span<const Touch> touches, Vec2 screen) {
    Corners corners = Corners::None;
    for (const Touch& touch : touches) {
        if (!touch.IsDown()) {
            continue;
        }
        const auto [x, y] = touch.Position;
        // On a screen of 1000 by 500, a touch at (850, 60) holds the bottom right, since 850 > 800
        // and 60 < 100; one at (800, 60) holds no corner.
        const bool left = x < 0.2F * screen.x;
        const bool right = x > 0.8F * screen.x;
        const bool bottom = y < 0.2F * screen.y;
        const bool top = y > 0.8F * screen.y;
        if (left && bottom) {
            corners = corners | Corners::BottomLeft;
        }
        if (right && bottom) {
            corners = corners | Corners::BottomRight;
        }
        if (left && top) {
            corners = corners | Corners::TopLeft;
        }
        if (right && top) {
            corners = corners | Corners::TopRight;
        }
    }
    return corners;
}

// The caller keeps touchInputConsumed and touchTime between frames; they make one hold fire once.
bool RunOpeningGesture(bool multiTouch, float realSeconds, bool& touchInputConsumed, float& touchTime) {
    const Input& input = Engine::Get<Input>();
    if (multiTouch) {
        if (touchInputConsumed) {
            // After firing, the gesture stays spent while at least four fingers are down. The
            // frame that sees fewer only rearms it.
            touchInputConsumed = std::ranges::count_if(input.Touches(), &Touch::IsDown) > 3;
            return false;
        }
        touchInputConsumed = GUIInput::GetCornerTouch(Corners::All);
        return touchInputConsumed;
    }
    if (touchInputConsumed) {
        // The hold must end with every finger lifted before another can begin; moving off the
        // corner is not enough.
        if (!input.IsAnyFingerDown()) {
            touchInputConsumed = false;
            touchTime = 0;
        }
        return false;
    }
    if (!GUIInput::GetCornerTouch(Corners::BottomRight)) {
        // Leaving the corner restarts the count, so the hold must be unbroken.
        touchTime = 0;
        return false;
    }
    constexpr float kHoldSeconds = 2;
    touchTime += realSeconds;
    // With frames of half a second, the fourth reaches exactly 2 and does not fire; the fifth, at
    // 2.5, does.
    if (touchTime <= kHoldSeconds) {
        return false;
    }
    touchInputConsumed = true;
    touchTime = 0;
    return true;
}

MainWindowRects MainWindowRects::For(Vec2 screen) {
    constexpr float kBandHeight = 325;
    constexpr float kColumnWidth = 284;
    // A square screen counts as landscape. At 1080 by 1920 the console starts at y 325 and is 1595
    // high; at 1920 by 1080 the buttons start at x 1636.
    if (screen.x < screen.y) {
        return {{0, 0, screen.x, kBandHeight}, {0, kBandHeight, screen.x, screen.y - kBandHeight}};
    }
    return {{screen.x - kColumnWidth, 0, kColumnWidth, screen.y}, {0, 0, screen.x - kColumnWidth, screen.y}};
}

float ButtonHeight() {
    constexpr float kButtonHeight = 50;
    // The text decides once a line is higher than 40 pixels: a line of 48 gives a button of 60.
    return std::max(kButtonHeight, gui::LineHeight() * 1.25F);
}

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* spelled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The text is copied before the buffer is freed. If demangling fails, the raw name is used,
    // and free accepts the null pointer.
    std::string name = status == 0 && spelled ? spelled : type.name();
    std::free(spelled);  // NOLINT(cppcoreguidelines-no-malloc): the demangler allocates with malloc.
    return name;
}

void DebuggerSharedGUI::SetSharedSkin(const gui::Skin* skin) {
    if (skin) {
        State().sharedSkin = std::make_shared<gui::Skin>(*skin);
    }
}

std::shared_ptr<gui::Skin> DebuggerSharedGUI::GetSkinInstance() {
    const auto& shared = State().sharedSkin;
    return shared ? std::make_shared<gui::Skin>(*shared) : nullptr;
}

Vec2 DebuggerSharedGUI::MousePosition() {
    const Vec2 reported = Engine::Get<Input>().MousePosition();
    // On a screen 1080 high, a reported y of 1000 becomes 80.
    return {reported.x, Engine::Display().size.y - reported.y};
}

void DebuggerSharedGUI::RegisterGUIWindow(GUIScrollWindowBase& window) {
    auto& windows = State().registeredWindows;
    if (std::ranges::none_of(windows, [&](const auto& known) { return known.Get() == &window; })) {
        windows.emplace_back(&window);
    }
}

void DebuggerSharedGUI::UnRegisterGUIWindow(GUIScrollWindowBase& window) {
    std::erase_if(State().registeredWindows, [&](const auto& known) { return known.Get() == &window; });
}

bool DebuggerSharedGUI::IsPointInGUI(Vec2 point) {
    auto& windows = State().registeredWindows;
    for (auto window = windows.rbegin(); window != windows.rend();) {
        if (!*window) {
            // A reverse iterator's base lies one past its element, hence the next. Erasing returns
            // the following element, and a reverse iterator made from that points at the one
            // before the erased window, where the walk goes on.
            window = decltype(window)(windows.erase(std::next(window).base()));
            continue;
        }
        if ((*window)->visible() && (*window)->windowRect().Contains(point)) {
            return true;
        }
        ++window;
    }
    return false;
}

void GUIScrollWindowBase::SetVisible(bool visible) {
    // Only the change from hidden to visible takes focus; showing a visible window again leaves it
    // as it was.
    if (visible && !_visible) {
        _focused = true;
    }
    _visible = visible;
}

// The condition outlives this call and holds the key by reference, so the key must live as long as
// the condition is asked.
void GUIScrollWindowBase::ShowWithLayer(const Key& toggle) {
    // The key is a member of the window, which may change it after this.
    Engine::Get<ImGuiLayer>().ShowWhile(
        *this, [this, &toggle] { return _visible || _focused || Engine::Get<Input>().WasKeyPressed(toggle); });
}

void GUIScrollWindowBase::FocusOnPress() {
    if (gui::WasPointerPressed()) {
        _focused = _windowRect.Contains(DebuggerSharedGUI::MousePosition());
    }
}

void GUIScrollWindowBase::ViewScroll() {
    const Vec2 pointer = DebuggerSharedGUI::MousePosition();
    if (gui::WasPointerPressed()) {
        // A zero origin means that no press began in the window, so a drag from outside never
        // scrolls it.
        _origin = _windowRect.Contains(pointer) ? pointer : Vec2{};
        return;
    }
    if (gui::WasPointerReleased()) {
        // The release ends the drag and must not press the control under the finger.
        if (_scrolling) {
            _scrolling = false;
            gui::CancelPress();
        }
        _origin = {};
        return;
    }
    if (!gui::IsPointerDown()) {
        return;
    }
    // Squared lengths avoid a root: a move of (12, 16) gives exactly 400 and does not scroll yet,
    // (13, 16) gives 425 and does. Scrolling then lasts until the release, even if the pointer
    // comes back.
    if (_origin != Vec2{} && (pointer - _origin).SquaredLength() > kScrollThreshold * kScrollThreshold) {
        _scrolling = true;
    }
    if (_scrolling) {
        // Infinity less a drag is still infinity, so the mark for the end must become finite
        // first.
        if (std::isinf(_scroll.y)) {
            // The view stood at the end; the scroll view limits this to where the end is.
            _scroll.y = std::numeric_limits<float>::max() / 2;
        }
        const Vec2 delta = gui::PointerDelta();
        // The content follows the finger: a drag down shows what lies above.
        _scroll.y -= delta.y;
        _scroll.x -= delta.x;
        // Only the start is limited here.
        _scroll.y = std::max(_scroll.y, 0.0F);
        _scroll.x = std::max(_scroll.x, 0.0F);
        gui::CancelPress();
    }
}

void GUIScrollWindowBase::ResizeConsole() {
    const Vec2 pointer = DebuggerSharedGUI::MousePosition();
    const float right = _windowRect.x + _windowRect.width;
    const float bottom = _windowRect.y + _windowRect.height;
    if (gui::WasPointerPressed()) {
        // The handle is the last 15 pixels both ways: with a right edge at 400, x must lie from
        // 385 to 400.
        _resize = pointer.x >= right - 15 && pointer.x <= right && pointer.y >= bottom - 15 && pointer.y <= bottom;
        if (_resize) {
            // Keeps the press from also reaching a control under the handle.
            gui::CancelPress();
        }
    } else if (gui::WasPointerReleased()) {
        _resize = false;
    } else if (_resize) {
        const Vec2 delta = gui::PointerDelta();
        _windowRect.width += delta.x;
        _windowRect.height += delta.y;
        gui::CancelPress();
    }
}

}  // namespace tarnwick::debugger
