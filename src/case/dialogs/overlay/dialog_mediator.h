#pragma once

#include <string>

#include "case/dialogs/dialog_signals.h"
#include "case/dialogs/overlay/base_dialog_mediator.h"

namespace tarnwick {

class DialogView;
struct AnalyticsDialogSkippedSignal;

/// Plays a script line by line. A press finishes a line that is still playing, and leaves one that has finished.
class DialogMediator : public BaseDialogMediator {
public:
    void OnRegister() override;

private:
    /// What the current line still waits for.
    struct Unfinished {
        bool text = false;
        bool evidences = false;
        int characters = 0;
    };

    void OnPrepareDialogView(const std::string& scriptId);
    Routine PrepareFirstLine();
    void OnFirstLineReady();
    void OnShowDialogView();
    void OnHideDialogView();
    void OnReset();

    void PlayLine();
    void OnShowTextComplete();
    void OnShowCharacterComplete();
    void OnShowEvidencesComplete();
    void OnPartComplete();
    bool IsCurrentDialogCompleted() const;
    void RefreshNextButtonInteractivity();

    void OnContinueButtonClicked();
    void OnContinue();
    void OnSkipButtonClicked();
    void CompleteDialog();

    InjectView<DialogView> _view{this};
    Inject<PrepareDialogViewSignal> _prepareDialogViewSignal{this};
    Inject<PrepareDialogViewCompletedSignal> _prepareDialogViewCompletedSignal{this};
    Inject<ShowDialogViewSignal> _showDialogViewSignal{this};
    Inject<ShowDialogViewCompletedSignal> _showDialogViewCompletedSignal{this};
    Inject<HideDialogViewSignal> _hideDialogViewSignal{this};
    Inject<HideDialogViewCompletedSignal> _hideDialogViewCompletedSignal{this};
    Inject<DialogCompletedSignal> _dialogCompletedSignal{this};
    Inject<ResetDialogSignal> _resetDialogSignal{this};
    Inject<DialogCharacterRegisterSignal> _dialogCharacterRegisterSignal{this};
    Inject<DialogBackgroundLoadedSignal> _dialogBackgroundLoadedSignal{this};
    Inject<ShowDialogTextSignal> _showDialogTextSignal{this};
    Inject<ShowCharactersSignal> _showCharactersSignal{this};
    Inject<ShowDialogSignal> _showDialogSignal{this};
    Inject<SkipDialogAnimationsSignal> _skipDialogAnimationsSignal{this};
    Inject<ShowDialogTextCompleteSignal> _showDialogTextCompleteSignal{this};
    Inject<ShowDialogCharacterCompleteSignal> _showDialogCharacterCompleteSignal{this};
    Inject<ShowDialogEvidencesCompleteSignal> _showDialogEvidencesCompleteSignal{this};
    Inject<AnalyticsDialogSkippedSignal> _analyticsDialogSkippedSignal{this};

    std::string _scriptId;
    /// The slots that show someone.
    int _charactersCount = 0;
    Unfinished _unfinished;
    bool _canFastForward = false;
    /// The line ended by itself under a finger, whose release therefore only sees it finished.
    bool _finishedUnderPress = false;
};

}  // namespace tarnwick
