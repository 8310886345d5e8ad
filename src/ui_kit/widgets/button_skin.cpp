/*
 * Chooses a look from a skin and copies it onto the button that shares the skinner's object. Both
 * forms of RefreshSkin lead to Apply, which also records the look. OnCreated reads that record, so
 * that waking up does not replace a look given earlier with the default.
 */
#include "ui_kit/widgets/button_skin.h"

#include <map>
#include <ranges>

#include "engine/reflect/fields.h"
#include "engine/ui/button.h"

namespace tarnwick {

void ButtonSkin::SpriteMapping::Describe(Fields& fields) {
    fields.Add("Sprite", Sprite);
    fields.Add("ImageType", ImageType);
    fields.Add("ApplyTint", ApplyTint);
    fields.Add("Tint", Tint);
    fields.Add("Transition", Transition);
    fields.Add("SpriteState", SpriteState);
    fields.Add("Colors", Colors);
}

void ButtonSkin::TaskTypeSpriteMapping::Describe(Fields& fields) {
    SpriteMapping::Describe(fields);
    fields.Add("TaskType", TaskType);
    fields.Add("CaseComponentState", CaseComponentState);
    fields.Add("ExactStateMatch", ExactStateMatch);
}

void ButtonSkin::Describe(Fields& fields) {
    fields.Add("DefaultSpriteMapping", DefaultSpriteMapping);
    fields.Add("TaskTypeSpriteMappingList", TaskTypeSpriteMappingList);
}

const ButtonSkin::SpriteMapping& ButtonSkin::GetSpriteMapping(TaskType type, CaseComponentState state) const {
    // The rank is the enum's numeric order, so reordering its values changes which look stands in.
    std::map<CaseComponentState, const TaskTypeSpriteMapping*, std::greater<>> highestStateFirst;
    for (const TaskTypeSpriteMapping& look : TaskTypeSpriteMappingList) {
        if (look.TaskType == type) {
            highestStateFirst[look.CaseComponentState] = &look;
        }
    }
    if (highestStateFirst.contains(state)) {
        return *highestStateFirst.at(state);
    }
    for (const TaskTypeSpriteMapping* look : highestStateFirst | std::views::values) {
        if (!look->ExactStateMatch) {
            return *look;
        }
    }
    return DefaultSpriteMapping;
}

void ButtonSkinner::Describe(Fields& fields) {
    fields.Add("ButtonSkin", ButtonSkin);
    fields.Add("AutoSetImage", AutoSetImage);
}

void ButtonSkinner::RefreshSkin() {
    Apply(ButtonSkin ? &ButtonSkin->DefaultSpriteMapping : nullptr);
}

void ButtonSkinner::RefreshSkin(TaskType type, CaseComponentState state) {
    Apply(ButtonSkin ? &ButtonSkin->GetSpriteMapping(type, state) : nullptr);
}

void ButtonSkinner::OnCreated() {
    // A button in a hidden section is given its task before it first wakes.
    if (!AppliedSpriteMapping) {
        RefreshSkin();
    }
}

void ButtonSkinner::Apply(const tarnwick::ButtonSkin::SpriteMapping* look) {
    Button& button = *GetComponent<Button>();
    // With no skin the button falls back to tinting, and its image, colours and recorded look stay
    // as they were.
    if (!look) {
        button.Transition = SelectableTransition::ColorTint;
        return;
    }
    // A target that is not an image counts as none here, so the object's own image may replace it.
    Ref<Image> image = button.TargetGraphic.As<Image>();
    if (!image && AutoSetImage) {
        image = GetComponent<Image>();
    }
    if (image) {
        button.TargetGraphic = image;
        image->Type = look->ImageType;
        image->SetSprite(look->Sprite);
        // Otherwise the image keeps the colour it has, even one from an earlier look.
        if (look->ApplyTint) {
            image->SetColor(look->Tint);
        }
    }
    button.Transition = look->Transition;
    button.Sprites = look->SpriteState;
    button.Colors = look->Colors;
    // A copy, so the record does not depend on the skin staying alive.
    AppliedSpriteMapping = *look;
}

}  // namespace tarnwick
