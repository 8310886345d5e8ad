#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Button;
class IExtendedLocalizationManager;
class Text;

/// The panel of the settings with the legal and support pages, the way to the credits, and the version.
class AboutView : public Component {
public:
    void Describe(Fields& fields) override;
    void Localize(const IExtendedLocalizationManager& texts) const;

    Ref<Button> privacyButton;
    Ref<Button> termsOfUseButton;
    Ref<Button> creditsButton;
    // The pages that only some editions have to offer.
    Ref<Button> customerButton;
    Ref<Button> ycprButton;
    Ref<Button> dnsmiButton;
    Ref<Button> coppButton;
    Ref<Button> adsButton;

    Ref<Text> privacyButtonLabel;
    Ref<Text> termsOfUseButtonLabel;
    Ref<Text> creditsButtonLabel;
    Ref<Text> appVersionLabel;
    Ref<Text> copyrightLabel;
    /// The engine's legal notice.
    Ref<Text> vendricLabel;
};

/// The panel of the settings with the scrolling credits.
class CreditsView : public Component {
public:
    void Describe(Fields& fields) override;
    void ScrollToTop() const;

    /// The content of a scroll view, anchored at its top.
    Ref<SceneObject> SectionsContainer;
};

}  // namespace tarnwick
