#pragma once

#include <string>

#include "case/dialogs/overlay/line_signals.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class CanvasGroup;
class IScriptManager;
class Text;
struct ResetDialogSignal;

/// Types a line letter by letter, under the name of its speaker.
class DialogTextView : public MediatedView {
public:
    Ref<Text> dialog;
    // The name plates and their texts, which a panel may do without.
    Ref<CanvasGroup> leftCharacter;
    Ref<CanvasGroup> rightCharacter;
    Ref<Text> leftCharacterName;
    Ref<Text> rightCharacterName;
    bool lettersAnimation = true;
    /// Seconds for each letter.
    float letterSpeed = 0.02F;
    Event<> textFinishDisplay;

    void Describe(Fields& fields) override;

    /// An empty name changes nothing.
    void SetCharacter(CharacterSide side, const std::string& name);
    /// Replaces whatever is shown or being typed.
    void SetDialog(const std::string& text);
    /// Shows the rest of the text in the next frame.
    void SkipAnimations() { _isSkipped = true; }
    /// Called once the whole line shows.
    virtual void OnTextCompete();
    virtual void Reset();

private:
    Routine Reveal(std::string text);
    std::string WithFixedLineBreaks(std::string text) const;
    void ShowPlate(CharacterSide side, const std::string& name);

    bool _isSkipped = false;
};

/// Gives the overlay's text view the current line, and reports when all of it is shown.
class DialogTextMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void ShowName();
    void ShowLine();

    InjectView<DialogTextView> _view{this};
    Inject<IScriptManager> _scriptManager{this};
    Inject<IExtendedLocalizationManager> _extendedLocalizationManager{this};
    Inject<DialogTextLoadSignal> _dialogTextLoadSignal{this};
    Inject<ShowDialogTextSignal> _showDialogTextSignal{this};
    Inject<ShowDialogSignal> _showDialogSignal{this};
    Inject<SkipDialogAnimationsSignal> _skipDialogAnimationsSignal{this};
    Inject<ShowDialogTextCompleteSignal> _showDialogTextCompleteSignal{this};
    Inject<ResetDialogSignal> _resetDialogSignal{this};

    CharacterSide _side = CharacterSide::Left;
};

}  // namespace tarnwick
