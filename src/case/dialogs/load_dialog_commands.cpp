/*
 * Derives the names of the open case's dialog asset and bundle from the case data, then hands the
 * loaded text to the script manager.
 */
#include "case/dialogs/load_dialog_commands.h"

#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"
#include "core/extensions/string_extensions.h"
#include "engine/text/unicode.h"

namespace tarnwick {

std::string LoadCaseDialogCommand::AssetName() const {
    return "dialogs_" + _caseModel->VO().AssetPrefix;
}

std::string LoadCaseDialogCommand::BundleName() const {
    // "Cases/Harbor" gives "cases/dialogs_harbor". The name needs a slash, because at(1) reads the
    // second part.
    const auto folderAndName = StringExtensions::Split(Unicode::ToLower(_caseModel->VO().BundleName), "/");
    return folderAndName.at(0) + "/dialogs_" + folderAndName.at(1);
}

void LoadCaseDialogCommand::OnSuccess(const std::shared_ptr<TextAsset>& asset) {
    _scriptManager->LoadCaseDialogs(asset);
    // Comes after LoadCaseDialogs, so that listeners run once the manager has been given the
    // scripts.
    _caseDialogLoaded->Dispatch();
}

}  // namespace tarnwick
