#pragma once

#include <map>
#include <string>
#include <vector>

#include "case/dialogs/overlay/line_signals.h"
#include "di/mediator.h"

namespace tarnwick {

class AbstractLogger;
class AssetReferenceVO;
class DialogVO;
class IAssetProvider;
class IDialogModel;
class IScriptManager;
struct ScriptVO;

/// The overlay's work before a line plays: loading the script's assets, and giving each character a slot.
class BaseDialogMediator : public Mediator {
protected:
    /// Ends when every asset of the current script has arrived or failed.
    Routine LoadAssets();
    /// Gives out the slots of each side in the order in which the current script names its characters.
    void AssignSlots();
    /// Tells the text, the characters and the cards what the current line holds for them.
    void LayOutLine();

    Inject<IScriptManager> _scriptManager{this};
    Inject<IDialogModel> _dialogModel{this};
    Inject<AbstractLogger> _logger{this};

private:
    template <class T>
    Promise<std::shared_ptr<T>> LoadAsset(const AssetReferenceVO& reference);
    void AddCharacterToSide(CharacterSide side, const std::string& nameId);
    void SendCharacterInfo(const DialogVO& character, DialogCharacterInfo role);

    Inject<IAssetProvider> _assetProvider{this};
    Inject<DialogTextLoadSignal> _dialogTextLoadSignal{this};
    Inject<DialogCharacterLoadSignal> _dialogCharacterLoadSignal{this};
    Inject<DialogEvidenceLoadSignal> _dialogEvidenceLoadSignal{this};

    /// The name ids on each side, by slot.
    std::map<CharacterSide, std::vector<std::string>> _rosters;
};

}  // namespace tarnwick
