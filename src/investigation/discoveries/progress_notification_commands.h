#pragma once

#include "di/command.h"

namespace tarnwick {

class ICaseModel;
class ICutsceneService;
class IPopupManager;
class IProgressNotificationService;
struct ForceMedalNotificationSignal;
struct ForceModelNofiticationSignal;
struct ForceNestedModelNofiticationSignal;
struct NewRewardPopupSignal;

/// Brings back the popups that the player had not closed when the case was last left. It acts once for each opening.
class RequeuePendingPopupsCommand : public Command {
    void Execute() override;
    void RequeueSuspectTraits();

    Inject<ICaseModel> _caseModel{this};
    Inject<IProgressNotificationService> _progressNotificationService{this};
    Inject<ICutsceneService> _cutsceneService{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<ForceModelNofiticationSignal> _forceModelNofiticationSignal{this};
    Inject<ForceNestedModelNofiticationSignal> _forceNestedModelNofiticationSignal{this};
    Inject<ForceMedalNotificationSignal> _forceMedalNotificationSignal{this};
    Inject<NewRewardPopupSignal> _newRewardPopupSignal{this};
};

/// Resumes the announcements of the open case.
class EnableProgressNotificationCommand : public Command {
    void Execute() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<IProgressNotificationService> _progressNotificationService{this};
};

/// Lets discoveries pass unannounced.
class DisableProgressNotificationCommand : public Command {
    void Execute() override;

    Inject<IProgressNotificationService> _progressNotificationService{this};
};

}  // namespace tarnwick
