/*
 * Drives buttons, toggles, sliders and input fields with simulated touches and checks both the
 * events they raise and the state they show. Objects are built from JSON with Add, and where
 * events matter they are collected in a local string or list, because their order counts as much
 * as their content. RunFor gives the press animation time to finish, while Step runs the frame
 * that takes in typed text and keys.
 */
#include "engine/render/graphic.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/touch_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using ControlsTest = TouchTest;

// The press multiplies the object's own scale, so 2 becomes 2 * PressScale and has to return to
// exactly 2. Shrinking draws the edge in from under the finger at x 99, yet a release there must
// still click.
TEST_F(ControlsTest, AButtonShrinksUnderAFingerOnItsEdgeStillClicksAndSpringsBack) {
    const auto button = Add(R"({"Image": {}, "Button": {}, "scale": 2})")->GetComponent<Button>();
    std::string heard;
    Selectable::OnClickSound().Add([&] { heard += "sound "; });
    button->OnClick.Add([&] { heard += "click"; });

    Down({99, 0});
    RunFor(1);
    EXPECT_FLOAT_EQ(button->GetTransform().scale.x, 2 * button->PressScale);
    EXPECT_EQ(button->TargetGraphic->RendererColor(), button->Colors.Pressed);
    Up({99, 0});
    RunFor(1);
    EXPECT_EQ(heard, "sound click");
    EXPECT_EQ(button->GetTransform().scale.x, 2);
}

TEST_F(ControlsTest, ANonInteractableButtonLooksItAndSwallowsWhileADisabledOneDoesNeither) {
    const auto outer = Add(R"({"Button": {}, "children": [
        {"name": "Inner", "Image": {}, "Button": {}, "CanvasGroup": {"Interactable": false}}]})");
    const auto inner = outer->Find("Inner")->GetComponent<Button>();
    std::string heard;
    inner->OnClick.Add([&] { heard += "inner"; });
    outer->GetComponent<Button>()->OnClick.Add([&] { heard += "outer"; });

    Tap();
    EXPECT_EQ(heard, "");
    EXPECT_EQ(inner->TargetGraphic->RendererColor(), inner->Colors.Disabled);
    // Interactable false keeps the component in the event path, so it takes the tap and wears the
    // disabled tint. Disabling the component removes it from the path: the tap reaches the outer
    // button and the tint goes back to white.
    inner->SetEnabled(false);
    Tap();
    EXPECT_EQ(heard, "outer");
    EXPECT_EQ(inner->TargetGraphic->RendererColor(), Color::White());
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    const auto tabs = Add(R"({"ToggleGroup": {}, "children": [
        {"name": "A", "Image": {}, "Toggle": {"Group": "@..", "IsOn": true}},
        {"name": "B", "Image": {}, "Toggle": {"Group": "@.."}, "rect": {"pos": [200, 0]}}]})");
    std::vector<std::string> heard;
    for (const Ref<Toggle>& toggle : tabs->GetComponentsInChildren<Toggle>()) {
        toggle->OnValueChanged.Add(
            [&, toggle](bool isOn) { heard.push_back(toggle->Node().name + (isOn ? " on" : " off")); });
    }
    // The old toggle is told before the new one. The second tap cannot switch B off, as the group
    // needs one toggle on, but B still reports "on" again.
    Tap({200, 0});
    Tap({200, 0});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A off", "B on", "B on"));

    const auto first = tabs->Find("A")->GetComponent<Toggle>();
    first->SetEnabled(false);
    // A disabled toggle set from code still obeys its group, so B goes off first.
    first->SetIsOn(true);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("B off", "A on"));

    first->SetEnabled(true);
    tabs->GetComponent<ToggleGroup>()->AllowSwitchOff = true;
    Tap();
    EXPECT_THAT(heard, ElementsAre("A off"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsBounds) {
    const auto slider = Add(R"({"Image": {}, "rect": {"size": [400, 40]}, "Slider": {"Fill": "@Fill", "MaxValue": 100},
        "children": [{"name": "Fill", "rect": {"anchor": "stretch"}}]})")
                            ->GetComponent<Slider>();
    // The slider is 400 wide and centred, so its left edge is at -200 and a finger at -100 gives
    // (-100 + 200) / 400 = 0.25: value 25, and a fill 100 wide.
    Down({-100, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 25);
    EXPECT_FLOAT_EQ(slider->Fill->transform.Size().x, 100);
    Up({500, 0});
    EXPECT_EQ(slider->Value(), 100);
    // Lowering the maximum pulls the current value down with it, from 100 to 50. NaN, which
    // compares false with both bounds, has to end as 0.
    slider->SetMaxValue(50);
    EXPECT_EQ(slider->Value(), 50);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersUntilThePlayerPressesElsewhere) {
    const auto field = Add(R"({"Image": {}, "InputField": {"Label": "@Label", "CharacterLimit": 3},
        "children": [{"name": "Label", "Text": {}}]})")
                           ->GetComponent<InputField>();
    std::vector<std::string> finished;
    field->OnEndEdit.Add([&](const std::string& text) { finished.push_back(text); });
    Input& input = Engine::Get<Input>();

    Tap();
    // Backspace removes the whole "ë", two bytes in UTF-8, leaving "Zo". Of "éline" only "é" then
    // fits the limit of 3, which counts characters and not bytes.
    input.TypeText("Zoë");
    input.PressKey(Key::Backspace);
    input.TypeText("éline");
    Step();
    Tap({300, 0});
    // The tap at x 300 has already ended the edit, so this key must not change the text.
    input.PressKey(Key::Backspace);
    Step();
    EXPECT_THAT(finished, ElementsAre("Zoé"));
    EXPECT_EQ(field->Label->GetText(), "Zoé");
}

}  // namespace
}  // namespace tarnwick
