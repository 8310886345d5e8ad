#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/ordered_map.h"
#include "profile/tutorial_steps.h"

namespace tarnwick {

class Fields;
class Sprite;

/// The character shown beside a dialog entry that names none.
inline constexpr std::string_view kDefaultDialogCharacter = "Portrait_Partner_Pip_Neutral";

/// One pointing arrow of a sub-step.
struct ArrowProperties {
    bool ArrowEnabled = false;
    float ArrowOffsetX = 0;
    float ArrowOffsetY = 0;
    float ArrowRotationZ = -90;
    float ArrowSpeed = 1;
    float ArrowAnimDistanceX = 0;
    float ArrowAnimDistanceY = 50;

    void Describe(Fields& fields);
};

/// One spotlight hole in the grey overlay, or the overlay alone.
struct SpotlightProperties {
    bool SpotLightEnabled = false;
    bool OverlayEnabled = false;
    float SpotLightOpacity = 0.4F;
    float SpotLightSpeedIn = 0.5F;
    float SpotLightSpeedOut = 0.5F;
    float SpotLightScaleX = 4;
    float SpotLightScaleY = 4;

    void Describe(Fields& fields);
};

/// One dialog bubble. Without a text key the entry shows nothing.
struct DialogProperties {
    std::optional<std::string> DialogCharacter = std::string(kDefaultDialogCharacter);
    std::optional<std::string> DialogID;
    float DialogPositionX = 0;
    float DialogPositionY = 0;
    float DialogSpeedIn = 0.5F;
    float DialogSpeedOut = 0.5F;
    float DialogCharacterWidth = 650;
    float DialogCharacterHeight = 500;
    float DialogTextWidth = 730;
    float DialogTextHeight = 380;
    float DialogBackgroundWidth = 1690;
    float DialogBackgroundHeight = 680;

    bool HasText() const { return DialogID && !DialogID->empty(); }
    bool HasCharacter() const { return DialogCharacter && !DialogCharacter->empty(); }
    void Describe(Fields& fields);
};

/// One pulsing of the control to press.
struct FocusScaleProperties {
    bool FocusScaleEnabled = false;
    float FocusSpeed = 1;
    float FocusScaleX = 1.2F;
    float FocusScaleY = 1.2F;

    void Describe(Fields& fields);
};

/// A sub-step's overlay settings. Each list is used in call order.
struct OnboardingConfigProperty {
    std::vector<ArrowProperties> Arrows;
    std::vector<SpotlightProperties> Spotlight;
    std::vector<DialogProperties> Dialog;
    std::vector<FocusScaleProperties> Focus;
    /// The script id of the case cutscene that a waiting sub-step waits for.
    std::optional<std::string> StartCondition;

    void Describe(Fields& fields);
};

struct SubStepsTutorialConfig {
    std::optional<std::string> TutorialSubStep;
    OnboardingConfigProperty properties;

    void Describe(Fields& fields);
};

struct TutorialStepsConfig {
    TutorialSteps TutorialSteps = TutorialSteps::None;
    std::vector<SubStepsTutorialConfig> SubSteps;

    void Describe(Fields& fields);
};

/// The tutorial's configuration file: which steps run, in which order, with which sub-steps and overlays.
struct OnboardingConfig {
    std::vector<TutorialStepsConfig> TutorialSteps;

    void Describe(Fields& fields);
};

/// The tutorial's configured steps and sub-steps, its portraits and its cursor. Shared by every context.
class OnboardingModel {
public:
    std::vector<TutorialSteps> Steps;
    OrderedMap<TutorialSteps, std::vector<std::string>> SubSteps;
    /// By sub-step name: the settings of the name's first occurrence in the file.
    OrderedMap<std::string, OnboardingConfigProperty> SubStepsConfig;
    /// By texture name; null until the portrait is loaded.
    OrderedMap<std::string, std::shared_ptr<Sprite>> Characters;
    int StateIndex = -1;
    int SubStateIndex = 0;

    /// Replaces the configured collections. Throws `std::invalid_argument` for a step listed twice.
    void Build(const OnboardingConfig& config);

    /// `None` when the cursor is outside the list.
    TutorialSteps CurrentStep() const;
    /// Empty when the cursor is outside the lists.
    std::string CurrentSubStep() const;
    /// The running sub-step's settings; null when it has none.
    const OnboardingConfigProperty* CurrentSettings() const;
};

}  // namespace tarnwick
