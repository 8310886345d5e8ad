#pragma once

#include <memory>
#include <string>
#include <vector>

#include "case/dialogs/dialog_script.h"
#include "case/dialogs/overlay/line_signals.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class IDialogModel;
class IScriptManager;
class Sprite;
struct DialogCompletedSignal;
struct ResetDialogSignal;

/// The evidence cards of one side, which `inTween` and `outTween` move together. Its children are the cards.
class DialogEvidenceView : public MediatedView {
public:
    EvidenceSide side = EvidenceSide::Left;

    void Describe(Fields& fields) override;

    void ShowEvidence() const;
    void HideEvidence() const;
    /// Ends the running tween, and one that its end starts.
    void SkipAnimation() const;
    /// Fills a card and makes it visible. There may be fewer cards than evidences.
    void SetEvidences(int index, const std::string& name, const std::shared_ptr<Sprite>& picture) const;
    void ClearCards() const;
    void Reset() const;
};

/// Takes the last line's cards away, and brings in those of the current one if they belong on its side.
class DialogEvidenceMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnLoad(EvidenceSide side);
    void OnCompleteOut();

    InjectView<DialogEvidenceView> _view{this};
    Inject<IScriptManager> _scriptManager{this};
    Inject<IDialogModel> _dialogModel{this};
    Inject<IExtendedLocalizationManager> _extendedLocalizationManager{this};
    Inject<DialogEvidenceLoadSignal> _dialogEvidenceLoadSignal{this};
    Inject<ShowDialogSignal> _showDialogSignal{this};
    Inject<SkipDialogAnimationsSignal> _skipDialogAnimationsSignal{this};
    Inject<ShowDialogEvidencesCompleteSignal> _showDialogEvidencesCompleteSignal{this};
    Inject<DialogCompletedSignal> _dialogCompletedSignal{this};
    Inject<ResetDialogSignal> _resetDialogSignal{this};

    std::vector<DialogEvidence> _evidences;
};

}  // namespace tarnwick
