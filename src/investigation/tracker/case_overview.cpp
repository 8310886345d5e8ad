/*
 * Fills the summary of the case with the chapter's number and progress, the crime and the culprit.
 * OnRegister draws everything once and then listens for a change of chapter and for the arrest.
 * Follow moves the progress listener from the old chapter to the new one, so that ShowProgress
 * always reads the chapter held in _chapter.
 */
#include "investigation/tracker/case_overview.h"

#include "case/model/case_model_interface.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "investigation/progression/progress_texts.h"
#include "localization/localization_manager_interfaces.h"

namespace tarnwick {

void ClueSlotView::Describe(Fields& fields) {
    InfoBubbleProxy::Describe(fields);
    fields.Add("clueImage", clueImage);
    fields.Add("clueCaptionText", clueCaptionText);
    // Slots may be authored without a badge, which is why SetInputEnabled checks for it.
    fields.Add("infoIcon", infoIcon).Optional();
}

void ClueSlotView::SetInputEnabled(bool enabled) {
    InputEnable = enabled;
    if (infoIcon) {
        infoIcon->SetActive(enabled);
    }
}

void CaseOverviewView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("chapterNumberText", chapterNumberText);
    fields.Add("chapterProgressionText", chapterProgressionText);
    fields.Add("chapterProgressionSlider", chapterProgressionSlider);
    fields.Add("crimeSlotView", crimeSlotView);
    fields.Add("unknownSuspectSprite", unknownSuspectSprite);
    fields.Add("guiltyStamp", guiltyStamp);
    fields.Add("culpritImage", culpritImage);
}

void CaseOverviewMediator::OnRegister() {
    Follow(_caseModel->CurrentChapter());
    ShowCrime();
    ShowCulprit();
    _caseModel->ChapterChangedSignal.Add(this, &CaseOverviewMediator::Follow);
    _caseModel->IsCulpritArrested.Register(this, &CaseOverviewMediator::ShowCulprit);
}

void CaseOverviewMediator::Follow(const std::shared_ptr<IChapterModel>& chapter) {
    // The old chapter is let go first; otherwise its progress would go on triggering redraws after
    // the change. With a null chapter nothing is registered, and the last texts stay as they are.
    if (const auto previous = std::exchange(_chapter, chapter)) {
        previous->ChapterProgression.Unregister(this, &CaseOverviewMediator::ShowProgress);
    }
    if (_chapter) {
        _chapter->ChapterProgression.Register(this, &CaseOverviewMediator::ShowProgress);
        _view->chapterNumberText->SetText(ChapterLine(*_localizationManager, *_chapter));
        ShowProgress();
    }
}

void CaseOverviewMediator::ShowProgress() {
    // Needs a chapter: Follow calls this only after its null check, and the listener exists only
    // while a chapter is followed.
    const float progress = _chapter->ChapterProgression.GetValue();
    // Progress is a fraction and the slider runs to 100, so 0.25 becomes 25. PercentLine takes the
    // fraction itself.
    _view->chapterProgressionSlider->SetValue(progress * 100);
    _view->chapterProgressionText->SetText(PercentLine(progress));
}

void CaseOverviewMediator::ShowCrime() {
    const std::string title = _localizationManager->GetString("ID_TASKLIST_CAPTION_CRIME_TITLE");
    ClueSlotView& slot = *_view->crimeSlotView;
    slot.SetText(title, _localizationManager->GetString(_caseModel->VO().CrimeDescriptionKey));
    slot.clueCaptionText->SetText(title);
    // If the cover is not cached, the slot keeps the picture it already has.
    if (const auto cover = _caseModel->VO().Sprite.CachedAsset()) {
        slot.clueImage->SetSprite(cover);
    }
}

void CaseOverviewMediator::ShowCulprit() {
    // The culprit is asked for only after the arrest, so nothing gives the name away earlier.
    // Until then the unknown suspect is shown without the stamp.
    const auto culprit = _caseModel->IsCulpritArrested.GetValue() ? _caseModel->GetCulprit() : nullptr;
    _view->culpritImage->SetSprite(culprit ? culprit->VO().Sprite.CachedAsset() : _view->unknownSuspectSprite);
    _view->guiltyStamp->SetActive(culprit != nullptr);
}

}  // namespace tarnwick
