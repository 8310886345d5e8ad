/*
 * Checks that an info bubble appears while a finger is on its element and goes when the finger
 * leaves or lifts, with + and - logging the two events in order.
 */
#include "ui_kit/popups/info_bubble.h"

#include "engine/text/text.h"
#include "support/touch_test.h"
#include "ui_kit/popups/popup_types.h"

namespace tarnwick {

namespace {

using InfoBubbleTest = TouchTest;

TEST_F(InfoBubbleTest, ShowsWhileAFingerIsHeldOnItsElement) {
    RegisterPopupTypes(Engine::Get<TypeRegistry>());
    const auto proxy = Add(R"({"Image": {}, "InfoBubbleProxy": {"InfoBubblePrefab": "ui/info_bubble",
                               "registerWithContext": false}})")
                           ->GetComponent<InfoBubbleProxy>();
    std::string changes;
    proxy->InfoBubbleShown.Add([&] { changes += "+"; });
    proxy->InfoBubbleHidden.Add([&] { changes += "-"; });
    proxy->SetText("Hint", "Points at an object");
    // Setting the text does not build the bubble, so no Text exists until the finger comes down.
    EXPECT_FALSE(proxy->GetComponentInChildren<Text>());

    Down();
    EXPECT_EQ(proxy->GetComponentInChildren<Text>()->GetText(), "Hint");
    // Sliding 300 aside hides the bubble, sliding back shows it again and lifting hides it, which
    // makes +-+-.
    Move({300, 0});
    Move({});
    Up();
    EXPECT_EQ(changes, "+-+-");

    proxy->InputEnable = false;
    Tap();
    EXPECT_EQ(changes, "+-+-");
}

}  // namespace

}  // namespace tarnwick
