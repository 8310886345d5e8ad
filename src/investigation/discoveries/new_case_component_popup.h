#pragma once

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

struct NewCrimeScenePopupDismissedSignal;
struct NewSuspectPopupDismissedSignal;

/// The picture and name of something just discovered.
class NewCaseComponentPopupModel : public GenericPopupModel {
public:
    enum class CaseComponentType { Clue, Suspect, CrimeScene };

    using GenericPopupModel::GenericPopupModel;

    CaseComponentType Type = CaseComponentType::Clue;
};

/// Shows a discovery against the backdrop of its kind.
class NewCaseComponentPopupView : public GenericPopupView {
public:
    Ref<SceneObject> suspectBackground;
    Ref<SceneObject> clueBackground;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Tells which kind of discovery the player has dismissed.
class NewCaseComponentPopupMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

private:
    void OnCloseRequested();

    Inject<NewSuspectPopupDismissedSignal> _newSuspectPopupDismissedSignal{this};
    Inject<NewCrimeScenePopupDismissedSignal> _newCrimeScenePopupDismissedSignal{this};
};

}  // namespace tarnwick
