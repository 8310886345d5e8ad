/*
 * Binds the about and credits panels to their fields, fills the about panel's texts and rewinds
 * the credits. Localize uses its labels unchecked, so the fields have to be bound before it runs.
 */
#include "screens/settings/about.h"

#include "config/build_info.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

void AboutView::Describe(Fields& fields) {
    fields.Add("privacyButton", privacyButton);
    fields.Add("termsOfUseButton", termsOfUseButton);
    fields.Add("creditsButton", creditsButton);
    // An edition's prefab may leave the optional buttons null, so code that uses them has to test
    // first, as the settings mediator does in Wire.
    fields.Add("customerButton", customerButton).Optional();
    fields.Add("ycprButton", ycprButton).Optional();
    fields.Add("dnsmiButton", dnsmiButton).Optional();
    fields.Add("coppButton", coppButton).Optional();
    fields.Add("adsButton", adsButton).Optional();
    fields.Add("privacyButtonLabel", privacyButtonLabel);
    fields.Add("termsOfUseButtonLabel", termsOfUseButtonLabel);
    fields.Add("creditsButtonLabel", creditsButtonLabel);
    fields.Add("appVersionLabel", appVersionLabel);
    fields.Add("copyrightLabel", copyrightLabel);
    fields.Add("vendricLabel", vendricLabel);
}

void AboutView::Localize(const IExtendedLocalizationManager& texts) const {
    creditsButtonLabel->SetText(texts.GetString("ID_SETTINGS_CREDITS"));
    privacyButtonLabel->SetText(texts.GetString("ID_SETTINGS_PRIVACYPOLICY"));
    termsOfUseButtonLabel->SetText(texts.GetString("ID_SETTINGS_TERMSOFUSE"));
    copyrightLabel->SetText(texts.GetString("ID_SETTINGS_COPYRIGHT"));
    vendricLabel->SetText(texts.GetString("ID_SETTINGS_VENDRICLEGAL"));
    // The translated text is a format that takes the build's version, so each language decides
    // where the number stands.
    appVersionLabel->SetText(
        CompositeFormat(texts.GetString("ID_SETTINGS_VERSIONNUMBER"), BuildInfo::AppVersionBuildId()));
}

void CreditsView::Describe(Fields& fields) {
    fields.Add("SectionsContainer", SectionsContainer);
}

void CreditsView::ScrollToTop() const {
    // Resets the vertical offset and leaves the horizontal one alone.
    SectionsContainer->transform.anchoredPosition.y = 0;
}

}  // namespace tarnwick
