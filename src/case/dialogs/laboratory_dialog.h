#pragma once

#include <string>

#include "case/dialogs/overlay/dialog_text.h"
#include "case/dialogs/script_manager.h"

namespace tarnwick {

class IAssetProvider;
class Image;
struct LaunchLaboratoryDialogSignal;

/// The laboratory's speech panel: a character, and one line.
class LaboratoryDialogView : public DialogTextView {
public:
    Ref<Image> characterImage;
    Ref<CanvasGroup> labDialogCanvasGroup;

    void Describe(Fields& fields) override;
    /// The panel's line ends nothing.
    void OnTextCompete() override {}
    void Reset() override;
    void Show() const;
    void Hide() const;
};

/// Shows the first line of the common script that was last launched.
class LaboratoryDialogMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnLaunch(const std::string& scriptId);
    void Display();

    InjectView<LaboratoryDialogView> _view{this};
    Inject<IScriptManager> _scriptManager{this, IScriptManager::kCommonDialogue};
    Inject<IAssetProvider> _assetProvider{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<LaunchLaboratoryDialogSignal> _launchLaboratoryDialogSignal{this};

    /// Tells whether a picture arrives for a line that has been replaced.
    int _launchCount = 0;
};

}  // namespace tarnwick
