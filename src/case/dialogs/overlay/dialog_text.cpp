/*
 * Shows a line's speaker and types out its text. The mediator remembers the speaker's side from
 * the layout signal, then fetches the localized name and text when the line plays. The view fixes
 * the line breaks and reveals the text frame by frame, or shows it whole at once. Both ways end in
 * `OnTextCompete`, whose event the mediator passes on as the text's completion signal.
 */
#include "case/dialogs/overlay/dialog_text.h"

#include "case/dialogs/dialog_signals.h"
#include "case/dialogs/script_manager.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "engine/text/theme.h"
#include "engine/text/unicode.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/widgets/text_os_font_enforcer.h"

namespace tarnwick {

namespace {

void SetPlate(const Ref<CanvasGroup>& plate, const Ref<Text>& label, const std::string& name) {
    if (plate && label) {
        plate->Alpha = name.empty() ? 0 : 1;
        label->SetText(name);
    }
}

void PlayTextSound() {
    Audio::Get().PlaySound(SoundEventNames::DialogTyping);
}

}  // namespace

void DialogTextView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("dialog", dialog);
    fields.Add("leftCharacter", leftCharacter).Optional();
    fields.Add("rightCharacter", rightCharacter).Optional();
    fields.Add("leftCharacterName", leftCharacterName).Optional();
    fields.Add("rightCharacterName", rightCharacterName).Optional();
    fields.Add("lettersAnimation", lettersAnimation);
    fields.Add("letterSpeed", letterSpeed);
}

void DialogTextView::SetCharacter(CharacterSide side, const std::string& name) {
    if (!name.empty()) {
        ShowPlate(side, name);
    }
}

void DialogTextView::SetDialog(const std::string& text) {
    // A replaced `Reveal` stops without calling `OnTextCompete`, so the old line never reports its
    // end in place of the new one.
    StopAllRoutines();
    if (TextOSFontEnforcer::IsAsianFont()) {
        dialog->Style.LineSpacing = 1;
    }
    // `Reveal` leaves wrapping off, so it is turned on again before the new text is measured or
    // shown.
    dialog->Wrap = true;
    if (lettersAnimation && Node().IsActiveInHierarchy()) {
        StartRoutine(Reveal(WithFixedLineBreaks(text)));
    } else {
        dialog->SetText(text);
        OnTextCompete();
    }
}

void DialogTextView::OnTextCompete() {
    textFinishDisplay.Dispatch();
}

void DialogTextView::Reset() {
    StopAllRoutines();
    ShowPlate(CharacterSide::Left, {});
    dialog->SetText({});
}

Routine DialogTextView::Reveal(std::string text) {
    // The tags are those that the text component reads, so that no closing tag added here shows as letters.
    const ColorResolver findColor = [](std::string_view name) { return Theme::Current().FindColor(name); };
    const std::size_t letters =
        dialog->RichText ? ParseRichText(text, findColor).size() : Unicode::CodePointCount(text);
    const float totalTime = letterSpeed * static_cast<float>(letters);
    // Drops a skip left over from an earlier line.
    _isSkipped = false;
    dialog->Wrap = false;
    // With no letters or a `letterSpeed` of 0 the total is 0, so the loop, and the division in it,
    // is passed over and the text shows at once.
    for (float time = 0; time < totalTime && !_isSkipped; time += Engine::Time().delta) {
        // The first letter shows at time 0. At 0.02 seconds a letter, 0.05 seconds gives 2 + 1 = 3
        // letters. The minimum keeps the added one from passing the end.
        const auto shown = std::min(static_cast<std::size_t>(time / letterSpeed) + 1, letters);
        dialog->SetText(dialog->RichText ? RichTextPrefix(text, shown, findColor)
                                         : std::string(Unicode::Prefix(text, shown)));
        PlayTextSound();
        co_await NextFrame();
    }
    PlayTextSound();
    dialog->SetText(text);
    OnTextCompete();
}

/// Without them, a word would start on one line and jump to the next as it grew.
std::string DialogTextView::WithFixedLineBreaks(std::string text) const {
    const std::vector<TextLine> lines = dialog->LinesOf(text);
    // Goes from the last line to the first, because an insertion shifts only what follows it and
    // the starts still to be visited stay right.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->start == 0) {
            continue;
        }
        // In "red fox" broken at 4, the space at 3 becomes the newline and the length stays the
        // same. A break inside a word has no space to replace, so a newline is inserted; an
        // existing one is kept.
        if (char& before = text[line->start - 1]; before == ' ') {
            before = '\n';
        } else if (before != '\n') {
            text.insert(line->start, 1, '\n');
        }
    }
    return text;
}

void DialogTextView::ShowPlate(CharacterSide side, const std::string& name) {
    // The other side gets an empty name, which hides its plate, so at most one speaker is named.
    SetPlate(leftCharacter, leftCharacterName, side == CharacterSide::Left ? name : "");
    SetPlate(rightCharacter, rightCharacterName, side == CharacterSide::Right ? name : "");
}

void DialogTextMediator::OnRegister() {
    _dialogTextLoadSignal->Add(this, [this](CharacterSide side) { _side = side; });
    _showDialogTextSignal->Add(this, &DialogTextMediator::ShowName);
    _showDialogSignal->Add(this, &DialogTextMediator::ShowLine);
    _skipDialogAnimationsSignal->Add(this, [this] { _view->SkipAnimations(); });
    _resetDialogSignal->Add(this, [this] { _view->Reset(); });
    _view->textFinishDisplay.Add(this, [this] { _showDialogTextCompleteSignal->Dispatch(); });
}

void DialogTextMediator::ShowName() {
    // Runs for the first line while the screen is still covered, and again as each line plays. A
    // line without a name leaves the earlier plate up.
    _view->SetCharacter(_side, _extendedLocalizationManager->GetString(_scriptManager->CurrentDialog().NameID));
}

void DialogTextMediator::ShowLine() {
    const ExtendedDialogVO& line = _scriptManager->CurrentDialog();
    std::vector<std::string> evidenceIds;
    std::ranges::transform(line.Evidences, std::back_inserter(evidenceIds), &DialogEvidence::EvidenceID);
    ShowName();
    _view->SetDialog(_extendedLocalizationManager->GetStringWithBalise(line.TextID, evidenceIds));
}

}  // namespace tarnwick
