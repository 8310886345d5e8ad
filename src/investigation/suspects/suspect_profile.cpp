/*
 * Fills a sheet of labels with the localized particulars of the suspect it holds as data. The
 * mediator hands over the localization manager, then initializes and refreshes the view. A refresh
 * without a suspect changes nothing, so the sheet can be set up before its data arrives.
 */
#include "investigation/suspects/suspect_profile.h"

#include "case/model/story_model_interfaces.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

void SuspectProfileView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    // Each label may be absent from a layout, because `RefreshView` skips those that aren't set.
    fields.Add("nameText", nameText).Optional();
    fields.Add("professionText", professionText).Optional();
    fields.Add("heightText", heightText).Optional();
    fields.Add("weightText", weightText).Optional();
    fields.Add("eyeText", eyeText).Optional();
    fields.Add("speciesText", speciesText).Optional();
    fields.Add("otherText", otherText).Optional();
    fields.Add("heightDesc", heightDesc).Optional();
    fields.Add("weightDesc", weightDesc).Optional();
    fields.Add("eyeDesc", eyeDesc).Optional();
    fields.Add("speciesDesc", speciesDesc).Optional();
    fields.Add("otherDesc", otherDesc).Optional();
}

void SuspectProfileView::RefreshView() {
    const auto suspect = Data().As<ISuspectModel>();
    if (!suspect) {
        return;
    }
    const auto write = [this](const Ref<Text>& label, const std::string& key) {
        if (label) {
            label->SetText(LocalizationManager->GetString(key));
        }
    };
    // Raises the translated text and not the key, which has to reach the lookup unchanged.
    const auto writeUpper = [this](const Ref<Text>& label, const std::string& key) {
        if (label) {
            label->SetText(Unicode::ToUpper(LocalizationManager->GetString(key)));
        }
    };
    const SuspectVO& definition = suspect->VO();
    // Name, profession and captions are written in capitals, while the values beside the captions
    // keep the case of their translation.
    writeUpper(nameText, definition.NameKey);
    writeUpper(professionText, definition.ProfessionKey);
    writeUpper(heightDesc, "ID_SUSPECTS_PROFILE_HEIGHT");
    write(heightText, definition.HeightKey);
    writeUpper(weightDesc, "ID_SUSPECTS_PROFILE_WEIGHT");
    write(weightText, definition.WeightKey);
    writeUpper(eyeDesc, "ID_SUSPECTS_PROFILE_EYES");
    write(eyeText, definition.EyeColorKey);
    writeUpper(speciesDesc, "ID_SUSPECTS_PROFILE_BLOOD");
    write(speciesText, definition.SpeciesKey);
    writeUpper(otherDesc, "ID_SUSPECTS_PROFILE_OTHER");
    write(otherText, definition.OtherKey);
}

void SuspectProfileMediator::PostConstruct() {
    // Has to come before the refresh, which uses the manager as soon as there is a suspect and a
    // label to write.
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _view->RefreshView();
}

}  // namespace tarnwick
