/*
 * Loads and unloads the text table of the open case. The load leaves its file key in the case
 * model and the unload takes it from there, so the key must survive in between.
 */
#include "case/lifecycle/case_localization_commands.h"

#include "case/model/case_model_interface.h"
#include "core/extensions/string_extensions.h"
#include "engine/text/unicode.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/localization_signals.h"

namespace tarnwick {

void LoadCaseLocalizationCommand::Execute() {
    const auto folderAndName = StringExtensions::Split(Unicode::ToLower(_caseModel->VO().BundleName), "/");
    // A `BundleName` of "Cases/Case01" gives "cases/localization_case01". A name without a slash
    // has no second part, and `at(1)` throws.
    LoadTable(_caseModel->VO().AssetPrefix, folderAndName.at(0) + "/localization_" + folderAndName.at(1));
}

void LoadCaseLocalizationCommand::OnLoaded(const std::string& fileKey) {
    _caseModel->LocalizationFileKey = fileKey;
}

void UnloadCaseLocalizationCommand::Execute() {
    _extendedLocalizationManager->UnLoad(_caseModel->LocalizationFileKey);
    _localizationUpdatedSignal->Dispatch();
}

}  // namespace tarnwick
