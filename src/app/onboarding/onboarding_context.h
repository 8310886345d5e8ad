#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

class BindableTypes;

/// The root of the "Onboarding" scene. It outlasts every screen, with the tutorial's overlay, until a reset.
class OnboardingContextView : public BaseContextView {
    void OnCreated() override;
    void CreateContext() override;
};

/// What the tutorial's binding texts name: its views and the commands that open its case.
void RegisterOnboardingBindables(BindableTypes& types);

}  // namespace tarnwick
