/*
 * Names the fields of the tutorial's configuration and turns the decoded tree into lookups. The
 * tree nests steps, their sub-steps, and the overlay settings of each sub-step. The build flattens
 * it into an ordered list of steps, sub-step names by step, settings by sub-step name and an empty
 * slot for each portrait. Reading goes through two indexes: the first picks the step, the second
 * the sub-step's name, and the name finds the settings.
 */
#include "onboarding/onboarding_config.h"

#include <stdexcept>

#include "engine/reflect/fields.h"

namespace tarnwick {

// Each name is a plain string that the compiler does not check against its member, so the two have
// to be kept in step by hand.
void ArrowProperties::Describe(Fields& fields) {
    fields.Add("ArrowEnabled", ArrowEnabled);
    fields.Add("ArrowOffsetX", ArrowOffsetX);
    fields.Add("ArrowOffsetY", ArrowOffsetY);
    fields.Add("ArrowRotationZ", ArrowRotationZ);
    fields.Add("ArrowSpeed", ArrowSpeed);
    fields.Add("ArrowAnimDistanceX", ArrowAnimDistanceX);
    fields.Add("ArrowAnimDistanceY", ArrowAnimDistanceY);
}

void SpotlightProperties::Describe(Fields& fields) {
    fields.Add("SpotLightEnabled", SpotLightEnabled);
    fields.Add("OverlayEnabled", OverlayEnabled);
    fields.Add("SpotLightOpacity", SpotLightOpacity);
    fields.Add("SpotLightSpeedIn", SpotLightSpeedIn);
    fields.Add("SpotLightSpeedOut", SpotLightSpeedOut);
    fields.Add("SpotLightScaleX", SpotLightScaleX);
    fields.Add("SpotLightScaleY", SpotLightScaleY);
}

void DialogProperties::Describe(Fields& fields) {
    fields.Add("DialogCharacter", DialogCharacter);
    fields.Add("DialogID", DialogID);
    fields.Add("DialogPositionX", DialogPositionX);
    fields.Add("DialogPositionY", DialogPositionY);
    fields.Add("DialogSpeedIn", DialogSpeedIn);
    fields.Add("DialogSpeedOut", DialogSpeedOut);
    fields.Add("DialogCharacterWidth", DialogCharacterWidth);
    fields.Add("DialogCharacterHeight", DialogCharacterHeight);
    fields.Add("DialogTextWidth", DialogTextWidth);
    fields.Add("DialogTextHeight", DialogTextHeight);
    fields.Add("DialogBackgroundWidth", DialogBackgroundWidth);
    fields.Add("DialogBackgroundHeight", DialogBackgroundHeight);
}

void FocusScaleProperties::Describe(Fields& fields) {
    fields.Add("FocusScaleEnabled", FocusScaleEnabled);
    fields.Add("FocusSpeed", FocusSpeed);
    fields.Add("FocusScaleX", FocusScaleX);
    fields.Add("FocusScaleY", FocusScaleY);
}

void OnboardingConfigProperty::Describe(Fields& fields) {
    fields.Add("Arrows", Arrows);
    fields.Add("Spotlight", Spotlight);
    fields.Add("Dialog", Dialog);
    fields.Add("Focus", Focus);
    fields.Add("StartCondition", StartCondition);
}

void SubStepsTutorialConfig::Describe(Fields& fields) {
    fields.Add("TutorialSubStep", TutorialSubStep);
    fields.Add("properties", properties);
}

void TutorialStepsConfig::Describe(Fields& fields) {
    fields.Add("TutorialSteps", TutorialSteps);
    fields.Add("SubSteps", SubSteps);
}

void OnboardingConfig::Describe(Fields& fields) {
    fields.Add("TutorialSteps", TutorialSteps);
}

void OnboardingModel::Build(const OnboardingConfig& config) {
    // Collected in locals and moved in at the end, so the throw for a repeated step leaves the
    // model as it was. The cursor is left alone, and portraits already loaded go with the old map.
    std::vector<TutorialSteps> steps;
    OrderedMap<TutorialSteps, std::vector<std::string>> subSteps;
    OrderedMap<std::string, OnboardingConfigProperty> settings;
    OrderedMap<std::string, std::shared_ptr<Sprite>> characters;
    for (const TutorialStepsConfig& step : config.TutorialSteps) {
        if (subSteps.contains(step.TutorialSteps)) {
            throw std::invalid_argument("the tutorial configuration lists step " + EnumName(step.TutorialSteps) +
                                        " twice");
        }
        steps.push_back(step.TutorialSteps);
        // Creates the entry even for a step without sub-steps, so a repeat of that step is still
        // caught.
        auto& names = subSteps[step.TutorialSteps];
        for (const SubStepsTutorialConfig& subStep : step.SubSteps) {
            const std::string name = subStep.TutorialSubStep.value_or("");
            names.push_back(name);
            // The first occurrence of a name anywhere in the file supplies its settings and its characters.
            if (settings.contains(name)) {
                // A sub-step listed again under another step keeps its place there but adds
                // neither settings nor characters, even if its own differ.
                continue;
            }
            settings.insert_or_assign(name, subStep.properties);
            for (const DialogProperties& dialog : subStep.properties.Dialog) {
                if (dialog.HasCharacter() && !characters.contains(*dialog.DialogCharacter)) {
                    // The null entry is what makes `PreloadOnboardingAssetCommand` request the
                    // portrait.
                    characters.insert_or_assign(*dialog.DialogCharacter, nullptr);
                }
            }
        }
    }
    Steps = std::move(steps);
    SubSteps = std::move(subSteps);
    SubStepsConfig = std::move(settings);
    Characters = std::move(characters);
}

TutorialSteps OnboardingModel::CurrentStep() const {
    // With three steps the valid range is 0 to 2; the initial -1 gives `None`.
    if (StateIndex < 0 || StateIndex >= static_cast<int>(Steps.size())) {
        return TutorialSteps::None;
    }
    return Steps[static_cast<std::size_t>(StateIndex)];
}

std::string OnboardingModel::CurrentSubStep() const {
    const auto* names = SubSteps.Find(CurrentStep());
    if (!names || SubStateIndex < 0 || SubStateIndex >= static_cast<int>(names->size())) {
        return {};
    }
    return (*names)[static_cast<std::size_t>(SubStateIndex)];
}

const OnboardingConfigProperty* OnboardingModel::CurrentSettings() const {
    const auto* names = SubSteps.Find(CurrentStep());
    if (!names || SubStateIndex < 0 || SubStateIndex >= static_cast<int>(names->size())) {
        return nullptr;
    }
    // Points into `SubStepsConfig`, so it must not be kept across a `Build`. The name is taken by
    // index here, not through `CurrentSubStep`, whose empty answer could also be a listed sub-step
    // without a name.
    return SubStepsConfig.Find((*names)[static_cast<std::size_t>(SubStateIndex)]);
}

}  // namespace tarnwick
