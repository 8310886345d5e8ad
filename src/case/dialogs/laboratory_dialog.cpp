/*
 * Runs the laboratory's speech panel. A launch signal brings a script id; the mediator hides the
 * panel, moves the script manager to a line, fetches the character's picture and then shows text
 * and picture together. The load is asynchronous, so _launchCount ties each answer to the launch
 * that asked for it.
 */
#include "case/dialogs/laboratory_dialog.h"

#include "case/dialogs/dialog_signals.h"
#include "content/asset_provider.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

void LaboratoryDialogView::Describe(Fields& fields) {
    DialogTextView::Describe(fields);
    fields.Add("characterImage", characterImage);
    fields.Add("labDialogCanvasGroup", labDialogCanvasGroup);
}

void LaboratoryDialogView::Reset() {
    Hide();
    DialogTextView::Reset();
}

void LaboratoryDialogView::Show() const {
    labDialogCanvasGroup->Alpha = 1;
}

void LaboratoryDialogView::Hide() const {
    labDialogCanvasGroup->Alpha = 0;
}

void LaboratoryDialogMediator::OnRegister() {
    _launchLaboratoryDialogSignal->Add(this, &LaboratoryDialogMediator::OnLaunch);
}

void LaboratoryDialogMediator::OnLaunch(const std::string& scriptId) {
    // Counted before the early return, so that a launch without lines also voids a pending load.
    // If launch 1 is still loading when launch 2 begins, its handlers compare 1 with 2 and do
    // nothing.
    const int launch = ++_launchCount;
    _view->Reset();
    _scriptManager->SetCurrentScript(scriptId);
    _scriptManager->NextDialog();
    if (!_scriptManager->HasDialog()) {
        return;
    }

    const AssetReferenceVO& picture = _scriptManager->CurrentDialog().Image;
    // A sprite that already bears this asset id needs no load, so the panel appears at once.
    if (const auto& shown = _view->characterImage->GetSprite(); shown && shown->Name() == picture.AssetID()) {
        Display();
        return;
    }
    // The handlers must not hold the promise: a load that never settles would then keep itself alive.
    _assetProvider->LoadAsset<Sprite>(picture.AssetID(), picture.BundleID)
        .Then(this,
              [this, launch](const std::shared_ptr<Sprite>& sprite) {
                  if (launch == _launchCount) {
                      _view->characterImage->SetSprite(sprite);
                      Display();
                  }
              })
        .Fail(this, [this, launch](const Error&) {
            // When the load fails the line is still shown, beside whatever sprite the image held
            // before.
            if (launch == _launchCount) {
                Display();
            }
        });
}

// Reads the current line anew, so a late caller must first check that its launch is still the
// latest.
void LaboratoryDialogMediator::Display() {
    _view->SetDialog(_localizationManager->GetStringWithBalise(_scriptManager->CurrentDialog().TextID, {}));
    _view->Show();
}

}  // namespace tarnwick
