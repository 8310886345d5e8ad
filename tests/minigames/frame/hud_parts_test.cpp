/*
 * Checks two small HUD components on bare scene objects, without a game around them.
 */
#include "engine/render/image.h"
#include "minigames/frame/hints/hints_view.h"
#include "minigames/frame/hud/abilities.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using HudPartsTest = EngineTest;

TEST_F(HudPartsTest, AHintBarFillsOnlyWhileItIsValid) {
    const auto object = SceneObject::Create("Bar");
    const auto image = object->AddComponent<Image>();
    const auto bar = object->AddComponent<HintBar>();

    bar->SetIsValid(true);
    bar->SetFill(0.25F);
    bar->AddToFill(0.5F);
    // Once invalid, the bar hides its object and ignores further fill, so 0.25 + 0.5 stays at 0.75
    // instead of reaching 1.
    bar->SetIsValid(false);
    bar->AddToFill(0.25F);

    EXPECT_EQ(image->FillAmount(), 0.75F);
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(HudPartsTest, AnAbilityNamesItsButton) {
    const auto button = SceneObject::Create("Button");
    const auto label = SceneObject::Create("Label", button)->AddComponent<Text>();
    auto ability = std::make_unique<UIAbility>();
    // Set before the component is attached, since attaching is what writes the ability's name on
    // the label in the button's child.
    ability->ability = Abilities::Sonar;

    button->Attach(std::move(ability));

    EXPECT_EQ(label->GetText(), "Sonar");
}

}  // namespace
}  // namespace tarnwick
