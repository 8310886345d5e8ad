#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "debugger/argument_parser.h"
#include "debugger/debugger.h"
#include "engine/imgui/gui.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"

namespace tarnwick::debugger {

/// The corners of the screen that a touch may hold, as flags.
enum class Corners : unsigned {
    None = 0,
    BottomLeft = 1,
    BottomRight = 2,
    TopLeft = 4,
    TopRight = 8,
    Bottom = 3,
    Left = 5,
    Right = 10,
    Top = 12,
    All = 15,
};

/// Finds the touches that open the debugger windows.
class GUIInput {
public:
    /// Whether every corner of the mask holds at least one of this frame's touches. None always holds.
    static bool GetCornerTouch(Corners mask);
    /// The corners that these touches hold, in pixels from the bottom left of a screen of this size. A touch counts
    /// for a corner only strictly inside the outer fifth of both sides.
    static Corners TouchedCorners(std::span<const Touch> touches, Vec2 screen);
};

/// The gesture that opens and closes the console and the button window, once a frame that took `realSeconds`: a hold
/// of more than two seconds of real time at the bottom right, or with `multiTouch` a touch in each of the four corners
/// at once. Answers whether it fired.
bool RunOpeningGesture(bool multiTouch, float realSeconds, bool& touchInputConsumed, float& touchTime);

/// Where the button window and the console go on a screen of this size: the buttons in a band at the top of a
/// portrait screen, else in a column at the right; the console takes the rest.
struct MainWindowRects {
    gui::GuiRect buttons;
    gui::GuiRect console;

    static MainWindowRects For(Vec2 screen);
};

/// The height of the windows' buttons: tall enough for a finger, and for a line of text at any screen size.
float ButtonHeight();

/// A type's name with its namespace, "tarnwick::debugger::FPS".
std::string FullTypeName(const std::type_info& type);
template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

class GUIScrollWindowBase;

/// What every debugger window shares: the skin, the list of windows, and the components on the debugger's object
/// that consoles commands show and hide.
class DebuggerSharedGUI {
public:
    /// Keeps a copy of the skin; without one the shared skin stays as it was.
    static void SetSharedSkin(const gui::Skin* skin);
    /// A copy of the shared skin for each caller, which it may change; null without a shared skin.
    static std::shared_ptr<gui::Skin> GetSkinInstance();
    /// The pointer in pixels from the top left, as the windows lay themselves out.
    static Vec2 MousePosition();

    static void RegisterGUIWindow(GUIScrollWindowBase& window);
    static void UnRegisterGUIWindow(GUIScrollWindowBase& window);
    /// Whether a visible window covers the point, which is in pixels from the top left. Drops destroyed windows.
    static bool IsPointInGUI(Vec2 point);

    /// Adds a T to the debugger's object, or enables the one there.
    template <class T>
    static void Show() {
        if (Debugger* debugger = Debugger::Instance()) {
            if (const Ref<T> shown = debugger->GetComponent<T>()) {
                shown->SetEnabled(true);
            } else {
                debugger->Node().template AddComponent<T>();
            }
        }
    }

    /// Removes the debugger object's T at once.
    template <class T>
    static void Hide() {
        if (Debugger* debugger = Debugger::Instance()) {
            if (const Ref<T> shown = debugger->GetComponent<T>()) {
                shown->DestroyImmediately();
            }
        }
    }

    template <class T>
    static bool IsVisible() {
        Debugger* debugger = Debugger::Instance();
        const Ref<T> shown = debugger ? debugger->GetComponent<T>() : Ref<T>();
        return shown && shown->Enabled();
    }

    /// The body of a show and hide command: toggles without arguments; otherwise the flags "show" and "hide" say.
    template <class T>
    static std::string CommandShowHide(const std::vector<std::string>& argv) {
        bool show = !IsVisible<T>();
        if (argv.size() > 1) {
            ArgumentParser parser;
            parser.AddFlag("show");
            parser.AddFlag("hide");
            parser.ParseArgs(argv);
            show = parser.GetFlag("show") || (!parser.GetFlag("hide") && show);
        }
        if (show) {
            Show<T>();
        } else {
            Hide<T>();
        }
        return FullTypeName<T>() + (show ? " enabled" : " disabled");
    }
};

/// The base of the debugger windows: whether one shows and has the user's attention, and scrolling by dragging.
class GUIScrollWindowBase : public Component {
public:
    /// How far, in pixels, a press must move from where it began to scroll the view.
    static constexpr float kScrollThreshold = 20;

    const gui::GuiRect& windowRect() const { return _windowRect; }
    bool visible() const { return _visible; }
    bool focused() const { return _focused; }

    /// A window that appears also takes the user's attention.
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { _visible = false; }

    void RegisterWithSharedGUI() { DebuggerSharedGUI::RegisterGUIWindow(*this); }
    void UnregisterFromSharedGUI() { DebuggerSharedGUI::UnRegisterGUIWindow(*this); }
    static std::shared_ptr<gui::Skin> GetSharedSkin() { return DebuggerSharedGUI::GetSkinInstance(); }

    /// Inside a scroll view: a press that moves far enough scrolls it, and then presses nothing.
    void ViewScroll();
    /// A handle at the bottom right that resizes the window.
    void ResizeConsole();
    /// Has the drawing layer ask this window before each frame: it wants one while it shows, while it still has the
    /// user's attention to give up, and when its key is pressed.
    void ShowWithLayer(const Key& toggle);

protected:
    /// At a press, whether it landed in the window.
    void FocusOnPress();

    gui::GuiRect _windowRect;
    bool _visible = false;
    bool _focused = false;
    Vec2 _origin;
    Vec2 _scroll;
    bool _scrolling = false;
    bool _resize = false;
};

}  // namespace tarnwick::debugger
