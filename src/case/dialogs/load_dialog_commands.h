/*
 * Defines two load commands that differ in the asset they name and in the script manager that
 * receives it. The case command also announces its success with a signal, while the common one
 * stays silent.
 */
#pragma once

#include "case/dialogs/script_manager.h"
#include "content/commands/load_asset_commands.h"

namespace tarnwick {

class ICaseModel;
struct CaseDialogLoaded;

/// Loads the laboratory's scripts.
class LoadCommonDialogCommand : public LoadAssetCommandBase<TextAsset> {
private:
    std::string AssetName() const override { return "dialogs_common"; }
    std::string BundleName() const override { return "included/dialogs_common_assets"; }
    void OnSuccess(const std::shared_ptr<TextAsset>& asset) override { _scriptManager->LoadCommonDialogs(asset); }

    // The key has to match the one in LaboratoryDialogMediator, which reads its lines from the
    // manager injected under it.
    Inject<IScriptManager> _scriptManager{this, IScriptManager::kCommonDialogue};
};

/// Loads the open case's scripts for the overlay.
class LoadCaseDialogCommand : public LoadAssetCommandBase<TextAsset> {
private:
    std::string AssetName() const override;
    std::string BundleName() const override;
    void OnSuccess(const std::shared_ptr<TextAsset>& asset) override;

    // Injected without a key, as in the overlay's mediators, so the case's scripts reach the
    // manager they read.
    Inject<IScriptManager> _scriptManager{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<CaseDialogLoaded> _caseDialogLoaded{this};
};

}  // namespace tarnwick
