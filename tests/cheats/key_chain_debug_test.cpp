/*
 * Drives the keychain window by touches and typed text, and compares what it says with what the
 * store holds. The window is opened by a console command and must be drawn once before a control
 * can be pressed, because presses use the rectangles of the last frame. The store is read through
 * a binding of the test's own, so the checks do not rely on the window's fields. Whether the key
 * is hidden is judged from the pixels of its field.
 */
#include "cheats/key_chain_debug.h"

#include "cheats/cheats_fixture.h"
#include "config/build_info.h"
#include "engine/engine.h"
#include "engine/imgui/gui.h"
#include "engine/render/renderer.h"
#include "frame/native/key_chain.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr const char* kIdentifier = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

/// The keychain window, worked by touches and typing as a developer would.
class KeyChainDebugTest : public CheatsGameTest {
protected:
    // A new binding is made for each call, so a read shows what is stored and not what an earlier
    // binding may remember.
    static KeyChainBinding Store() { return KeyChainBinding(BuildInfo::KeyChainCipherKeyText()); }

    /// Touches the middle of a control of the window's last frame.
    void Press(std::string_view control) {
        const std::optional<gui::GuiRect> rect = gui::ItemRect(control);
        ASSERT_TRUE(rect) << control;
        const float height = Engine::Display().size.y;
        // The GUI measures y from the top and taps from the bottom. On a screen 720 high, a
        // control at y 100 with a height of 40 has its middle at 120 and is tapped at 720 - 120 =
        // 600.
        game->TapAt({rect->x + rect->width / 2, height - (rect->y + rect->height / 2)});
    }

    // Typing adds to the text that the field already holds and does not replace it, so a field has
    // to be empty for the text to stand alone.
    void TypeInto(std::string_view field, const std::string& text) {
        Press(field);
        game->Type(text);
    }

    /// Stores this key, reads it into the window with "Get", and answers how its field then looks.
    std::vector<Color32> KeyFieldShowing(const std::string& key) {
        EXPECT_TRUE(Store().SetKeyChainData(key, "guestDeviceIdentifier"));
        Press("Get");
        // The steps let the window draw the key just read before the picture is taken.
        game->Step(2);
        const std::optional<gui::GuiRect> field = gui::ItemRect("ApplicationKey");
        EXPECT_TRUE(field);
        const Pixels shot = Engine::Get<Renderer>().Screenshot();
        std::vector<Color32> look;
        // The pixels are gathered row by row from the field's top, with y flipped for the
        // screenshot. Two looks are equal only if the field has the same size and the same colour
        // at each place.
        for (int y = static_cast<int>(field->y); y < static_cast<int>(field->y + field->height); ++y) {
            for (int x = static_cast<int>(field->x); x < static_cast<int>(field->x + field->width); ++x) {
                look.push_back(shot.At(x, shot.Height() - 1 - y));
            }
        }
        return look;
    }
};

TEST_F(KeyChainDebugTest, ItsButtonsSetGetAndDeleteTheStoreFromTheWindowOverTheWholeScreen) {
    StartWithConsole();
    EXPECT_THAT(Run("account.keychain"), ElementsAre("tarnwick::KeyChainDebug enabled"));
    const Ref<KeyChainDebug> window = debugger::Debugger::Instance()->GetComponent<KeyChainDebug>();
    ASSERT_TRUE(window);
    game->Step();
    const Vec2 screen = Engine::Display().size;
    EXPECT_EQ(window->windowRect(), (gui::GuiRect{0, 0, screen.x, screen.y}));
    EXPECT_TRUE(debugger::DebuggerSharedGUI::IsPointInGUI(screen / 2)) << "the game takes no touch under it";

    Press("Reset");
    EXPECT_EQ(window->Status(), "Deleted.");
    // A reset leaves a record that can still be read and whose key is empty. The window reports
    // the same state as "Nothing is stored." further down.
    ASSERT_TRUE(Store().GetKeyChainData());
    EXPECT_EQ(Store().GetKeyChainData()->applicationKey, "");

    TypeInto("ApplicationKey", kIdentifier);
    TypeInto("UserData", "guestDeviceIdentifier");
    Press("Set");
    EXPECT_EQ(window->Status(), "Stored.");
    const std::optional<KeyChainData> stored = Store().GetKeyChainData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->applicationKey, kIdentifier);
    EXPECT_EQ(stored->data, "guestDeviceIdentifier");

    // "Get" puts what is stored back into fields that have changed since.
    TypeInto("UserData", "-changed");
    EXPECT_EQ(window->UserData, "guestDeviceIdentifier-changed");
    Press("Get");
    EXPECT_EQ(window->Status(), "Read.");
    game->Step();
    EXPECT_EQ(window->ApplicationKey, kIdentifier);
    EXPECT_EQ(window->UserData, "guestDeviceIdentifier");

    Press("Reset");
    Press("Get");
    // An empty key counts as nothing stored, and "Get" also clears the key that the field might
    // have shown.
    EXPECT_EQ(window->Status(), "Nothing is stored.");
    EXPECT_EQ(window->ApplicationKey, "");

    // A store that the game cannot read back, such as one whose key is no identifier, says so.
    TypeInto("ApplicationKey", "not-an-identifier");
    // "Set" takes the text as it is; the form of the key matters only when the store is read back.
    Press("Set");
    Press("Get");
    EXPECT_EQ(window->Status(), "The store could not be read.");

    EXPECT_THAT(Run("account.keychain"), ElementsAre("tarnwick::KeyChainDebug disabled"));
    // Disabling removes the component from the debugger's object, so a later enable starts with a
    // new window.
    EXPECT_FALSE(debugger::Debugger::Instance()->GetComponent<KeyChainDebug>());
}

TEST_F(KeyChainDebugTest, TheApplicationKeyShowsAsDotsUntilShowIsPressedAndAgainOnceHideIs) {
    constexpr const char* kOther = "9b8a7c6d-1e2f-4a3b-8c9d-0e1f2a3b4c5d";
    StartWithConsole();
    Run("account.keychain");
    game->Step();

    const std::vector<Color32> hidden = KeyFieldShowing(kIdentifier);
    // Both looks are taken after the same press of "Get", so the key is the only thing that
    // differs. Equal pixels mean that the dots tell nothing but the length.
    EXPECT_TRUE(KeyFieldShowing(kOther) == hidden) << "two keys of one length look alike";

    Press("Show");
    // The key last read while hidden was this same one, so only the pressed "Show" can make the
    // difference.
    const std::vector<Color32> shown = KeyFieldShowing(kOther);
    EXPECT_FALSE(shown == hidden);
    EXPECT_FALSE(KeyFieldShowing(kIdentifier) == shown) << "each key shows as itself";
    const Ref<KeyChainDebug> window = debugger::Debugger::Instance()->GetComponent<KeyChainDebug>();
    // Hiding and showing concern the drawing; the field itself holds the real text.
    EXPECT_EQ(window->ApplicationKey, kIdentifier);

    Press("Hide");
    // The field must return to exactly the pixels it had before "Show", with the first key stored
    // again.
    EXPECT_TRUE(KeyFieldShowing(kIdentifier) == hidden);
}

}  // namespace
}  // namespace tarnwick
