#pragma once

#include "di/mediator.h"
#include "ui_kit/popups/info_bubble.h"

namespace tarnwick {

class ICaseModel;
class IChapterModel;
class Image;
class Slider;
class Sprite;

/// A captioned picture that explains itself while it is held.
class ClueSlotView : public InfoBubbleProxy {
public:
    Ref<Image> clueImage;
    Ref<Text> clueCaptionText;
    /// The badge that says a press describes the slot.
    Ref<SceneObject> infoIcon;

    void Describe(Fields& fields) override;
    /// Off, a press describes nothing, and the badge is not drawn either.
    void SetInputEnabled(bool enabled);
};

/// The tablet's summary of the case: the chapter's progress, the crime and the culprit.
class CaseOverviewView : public MediatedView {
public:
    Ref<Text> chapterNumberText;
    Ref<Text> chapterProgressionText;
    /// From 0 to 100.
    Ref<Slider> chapterProgressionSlider;
    Ref<ClueSlotView> crimeSlotView;
    std::shared_ptr<Sprite> unknownSuspectSprite;
    Ref<SceneObject> guiltyStamp;
    Ref<Image> culpritImage;

    void Describe(Fields& fields) override;
};

/// Follows the case's current chapter, and the arrest.
class CaseOverviewMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Follow(const std::shared_ptr<IChapterModel>& chapter);
    void ShowProgress();
    void ShowCrime();
    void ShowCulprit();

    InjectView<CaseOverviewView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    std::shared_ptr<IChapterModel> _chapter;
};

}  // namespace tarnwick
