/*
 * Draws one crime scene as a selectable card and turns input on it into signals. The mediator
 * gives the view its localization manager, runs Init, then subscribes to the scene's state, the
 * case's star total, the toggle and task selection. Changes of state or stars redraw the card
 * through RefreshView, which reads the scene from the view's data. Selection is kept twice: the
 * view's _selected drives scale, animation and hint, while the mediator records the chosen scene
 * in the case model.
 */
#include "investigation/crime_scenes/crime_scene_card.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "case/model/case_model_interface.h"
#include "case/tasks/task_model.h"
#include "engine/animation/animator.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frame/views/screen_targets.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/results/game_results_star.h"
#include "profile/saved/currency_stack.h"
#include "signals/call_to_action_signals.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"

namespace tarnwick {

namespace {

constexpr float kSelectedScale = 1.1F;
constexpr int kMostStars = 5;

}  // namespace

void CrimeSceneElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("lockedIconSprite", lockedIconSprite);
    fields.Add("playButton", playButton);
    fields.Add("energyCostText", energyCostText);
    fields.Add("sceneNameText", sceneNameText);
    fields.Add("sceneThumbnailImage", sceneThumbnailImage);
    fields.Add("lockedSceneThumbnailImage", lockedSceneThumbnailImage);
    fields.Add("lockedLabel", lockedLabel);
    fields.Add("requiresStarsGroup", requiresStarsGroup);
    fields.Add("requiresStarsBefore_label", requiresStarsBefore_label);
    fields.Add("requiresStarsAfter_label", requiresStarsAfter_label);
    fields.Add("requiredStarsUpper", requiredStarsUpper);
    fields.Add("toggle", toggle);
    fields.Add("gameResultStars", gameResultStars);
    fields.Add("arrowImages", arrowImages);
    fields.Add("pointsInfoText", pointsInfoText);
    fields.Add("newTouchText", newTouchText);
    fields.Add("newTouchContainer", newTouchContainer);
    fields.Add("pointIncentiveGroup", pointIncentiveGroup);
    fields.Add("lockedGroup", lockedGroup);
    fields.Add("unlockedGroup", unlockedGroup);
    fields.Add("selectedGroup", selectedGroup);
    fields.Add("newGroup", newGroup);
    fields.Add("animator", animator);
    fields.Add("sceneTypeImage", sceneTypeImage);
    fields.Add("tilesSwap", tilesSwap);
    fields.Add("BeatTheClock", BeatTheClock);
    fields.Add("SpotTheDifference", SpotTheDifference);
    fields.Add("lockedColor", lockedColor);
    fields.Add("partialStarSpan", partialStarSpan);
}

// Needs LocalizationManager and the scene data to be set beforehand, since the locale is read here
// and RefreshView uses both.
void CrimeSceneElementView::Init() {
    MediatedView::Init();
    toggle->SetGroup(GetComponentInParent<ToggleGroup>());
    toggle->OnValueChanged.Add(this, &CrimeSceneElementView::OnToggled);
    // Korean names the star before the number.
    if (LocalizationManager->GetLocale() == "ko-kr") {
        requiredStarsUpper->Child(0)->SetAsLastSibling();
    }
    // _selected is already false, so this fires no animation; it only brings the scale, the
    // selected group and the new marks into line with that.
    SetSelected(false);
    RefreshView();
}

void CrimeSceneElementView::RefreshView() {
    const auto scene = CrimeScene();
    ShowLock(*scene);
    sceneNameText->SetText(LocalizationManager->GetString(scene->VO().NameKey));
    energyCostText->SetText(LocalizationManager->GetString("ID_PREGAME_BUTTON_PLAY"));
    sceneThumbnailImage->SetSprite(scene->VO().Sprite.CachedAsset());
    lockedSceneThumbnailImage->SetSprite(scene->VO().Sprite.CachedAsset());
    lockedSceneThumbnailImage->SetColor(lockedColor);
    ShowStars(*scene);
    ShowGameMode(*scene);
    ShowNewMarks();
}

std::shared_ptr<ICrimeSceneModel> CrimeSceneElementView::CrimeScene() const {
    return Data().As<ICrimeSceneModel>();
}

void CrimeSceneElementView::OnToggled(bool isOn) {
    // The toggle of a locked card changes nothing in its look.
    if (CrimeScene()->Unlocked()) {
        SetSelected(isOn);
    }
}

void CrimeSceneElementView::SetSelected(bool selected) {
    // The trigger fires only on a real change. Selecting a card twice gives one "select", and the
    // second call merely sets the same scale and groups again.
    if (std::exchange(_selected, selected) != selected) {
        animator->SetTrigger(selected ? "select" : "deselect");
    }
    const float scale = selected ? kSelectedScale : 1;
    GetTransform().scale = {scale, scale};
    selectedGroup->SetActive(selected);
    ShowNewMarks();
}

void CrimeSceneElementView::ShowNewMarks() {
    const auto scene = CrimeScene();
    // A card is new only while its scene is available and has no trace of play: no score, no star
    // and no part of one. The mark stays when the card is selected, but the touch hint goes, as it
    // has done its work.
    const bool isNew = scene->StateValue() == CaseComponentState::Available && scene->Score == 0 &&
                       scene->StarsAttained == 0 && scene->PartialStarFill == 0;
    newGroup->SetActive(isNew);
    newTouchContainer->SetActive(isNew && !_selected);
}

void CrimeSceneElementView::ShowLock(const ICrimeSceneModel& scene) {
    const bool isLocked = !scene.Unlocked();
    // An unlocked scene counts as costing 0 stars, which hides both lock messages below. A locked
    // one shows exactly one of them: the star requirement if its cost is above 0, otherwise the
    // plain "unavailable" label.
    const int stars = isLocked ? scene.GetCurrentPlayCost(false)->AmountOf(CurrencyType::Stars) : 0;
    lockedGroup->SetActive(isLocked);
    unlockedGroup->SetActive(!isLocked);
    toggle->Interactable = !isLocked;
    requiresStarsGroup->SetActive(stars > 0);
    lockedLabel->SetActive(isLocked && stars <= 0);

    lockedLabel->SetText(LocalizationManager->GetString("ID_SCENESELECTOR_LOCKEDSTATE_UNAVAILABLE"));
    // The number shown is what is still lacking, not the full price: a cost of 12 with 9 stars
    // attained gives 3. This is why the card is redrawn when the case's star total changes.
    requiresStarsBefore_label->SetText(
        CompositeFormat(LocalizationManager->GetString("ID_SCENESELECTOR_LOCKEDSTATE_STARS_BEFORE_STAR"),
                        stars - _caseModel->StarsAttained.GetValue()));
    requiresStarsAfter_label->SetText(LocalizationManager->GetString("ID_SCENESELECTOR_LOCKEDSTATE_STARS_AFTER_STAR"));
}

void CrimeSceneElementView::ShowStars(const ICrimeSceneModel& scene) {
    // Stars before StarsAttained are full, the one at that index may be partly filled, and later
    // ones are empty. With 2 attained, a PartialStarFill of 0.25 and a span of 0.2 to 0.8, the
    // fills are 1, 1, 0.35, 0, 0.
    for (int index = 0; index < std::ssize(gameResultStars); ++index) {
        const bool isNext = index == scene.StarsAttained;
        float fill = static_cast<float>(index < scene.StarsAttained);
        // A star not yet begun keeps fill 0 and does not jump to the span's lower end. The clamp
        // to 1 keeps an unfinished star from passing the upper end.
        if (isNext && scene.PartialStarFill > 0) {
            fill = std::lerp(partialStarSpan.x, partialStarSpan.y, std::min(scene.PartialStarFill, 1.F));
        }
        gameResultStars[index]->SetFill(fill);
        // The arrow marks the next star to win. at() throws if arrowImages is shorter than
        // gameResultStars, so the two lists must be authored to match.
        arrowImages.at(index)->SetEnabled(isNext);
    }
    // With five stars there is no next one, so the points hint is hidden.
    pointIncentiveGroup->SetActive(scene.StarsAttained < kMostStars);
    pointsInfoText->SetText(
        CompositeFormat(LocalizationManager->GetString("ID_SCENESELECTOR_POINTS"), scene.PointsToNextStar));
}

void CrimeSceneElementView::ShowGameMode(const ICrimeSceneModel& scene) {
    // The hint on a new card says what the mode asks of the player.
    const char* touchKey = "ID_SCENESELECTOR_TOUCH";
    switch (scene.VO().GameplayModeType) {
        case GameplayModeType::HiddenObjectBeatTheClock:
            sceneTypeImage->SetSprite(BeatTheClock);
            touchKey = "ID_SCENESELECTOR_TOUCH_BEAT_THE_CLOCK";
            break;
        case GameplayModeType::SpotTheDifference:
            sceneTypeImage->SetSprite(SpotTheDifference);
            touchKey = "ID_SCENESELECTOR_TOUCH_SPOT_THE_DIFFERENCE";
            break;
        case GameplayModeType::TilesSwap:
            sceneTypeImage->SetSprite(tilesSwap);
            touchKey = "ID_SCENESELECTOR_TOUCH_TILES_SWAP";
            break;
        // Other modes have no badge and keep the general touch hint. Clearing the sprite matters,
        // because the image is enabled below by whether it has one.
        default: sceneTypeImage->SetSprite(nullptr);
    }
    sceneTypeImage->SetEnabled(sceneTypeImage->GetSprite() != nullptr);
    newTouchText->SetText(LocalizationManager->GetString(touchKey));
}

void CrimeSceneElementMediator::OnRegister() {
    // Must precede Init, which reads the locale through it.
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();

    _caseModel->StarsAttained.Register(&*_view, &CrimeSceneElementView::RefreshView);
    _view->CrimeScene()->State.Register(&*_view, &CrimeSceneElementView::RefreshView);
    _view->toggle->OnValueChanged.Add(this, &CrimeSceneElementMediator::OnToggled);
    _view->playButton->OnClick.Add(this, [this] { _startHOGSignal->Dispatch(_view->CrimeScene()); });
    // Once access is granted, Play is hidden, so it cannot be pressed again for the same start.
    _hogAccessGrantedSignal->Add(this, [this] { _view->playButton->SetActive(false); });
    _selectTaskSignal->Add(this, &CrimeSceneElementMediator::OnTaskSelected);

    // A card, and its Play, are known by their scene's place in the case: "CrimeScenes.Card.1" is the second scene's.
    const ModelList<ICrimeSceneModel> scenes = _caseModel->GetCrimeSceneModels();
    // The search compares pointers, so the card must hold the very model that the case lists. A
    // scene not found there gets no screen targets.
    if (const auto scene = std::ranges::find(scenes, _view->CrimeScene()); scene != scenes.end()) {
        const std::string name = fmt::format("CrimeScenes.Card.{}", scene - scenes.begin());
        ScreenTargets::Current().Register(name, _view->Object());
        ScreenTargets::Current().Register(name + ".Play", _view->playButton->Object());
    }
}

// Switching off leaves the case's selection as it was, so it changes only when another card is
// switched on or a command clears it.
void CrimeSceneElementMediator::OnToggled(bool isOn) {
    if (isOn) {
        _caseModel->CurrentlySelectedCrimeScene = _view->CrimeScene();
        _view->RefreshView();
    }
}

void CrimeSceneElementMediator::OnTaskSelected(const std::shared_ptr<TaskModel>& task) {
    if (task->ReferencedId == _view->CrimeScene()->VO().Id) {
        // The card is switched on first, so that Play is revealed before the call to action points
        // at it.
        _view->toggle->SetIsOn(true);
        _callToActionStartSignal->Dispatch(_view->playButton->Object());
    }
}

}  // namespace tarnwick
