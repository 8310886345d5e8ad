#pragma once

#include <vector>

#include "di/mediator.h"
#include "engine/math/color.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Animator;
class Button;
class GameResultsStar;
class ICaseModel;
class ICrimeSceneModel;
class Image;
class Sprite;
class Text;
class Toggle;
struct CallToActionStartSignal;
struct HOGAccessGrantedSignal;
struct SelectTaskSignal;
struct StartHOGSignal;
struct TaskModel;

/// The photograph of one crime scene, with its stars. Selecting it reveals the Play button.
class CrimeSceneElementView : public MediatedView {
public:
    Ref<Image> lockedIconSprite;
    Ref<Button> playButton;
    /// The label of the Play button.
    Ref<Text> energyCostText;
    Ref<Text> sceneNameText;
    Ref<Image> sceneThumbnailImage;
    Ref<Image> lockedSceneThumbnailImage;
    Ref<Text> lockedLabel;
    Ref<SceneObject> requiresStarsGroup;
    Ref<Text> requiresStarsBefore_label;
    Ref<Text> requiresStarsAfter_label;
    Ref<SceneObject> requiredStarsUpper;
    Ref<Toggle> toggle;
    std::vector<Ref<GameResultsStar>> gameResultStars;
    std::vector<Ref<Image>> arrowImages;
    Ref<Text> pointsInfoText;
    Ref<Text> newTouchText;
    Ref<SceneObject> newTouchContainer;
    Ref<SceneObject> pointIncentiveGroup;
    Ref<SceneObject> lockedGroup;
    Ref<SceneObject> unlockedGroup;
    Ref<SceneObject> selectedGroup;
    Ref<SceneObject> newGroup;
    Ref<Animator> animator;
    Ref<Image> sceneTypeImage;
    std::shared_ptr<Sprite> tilesSwap;
    std::shared_ptr<Sprite> BeatTheClock;
    std::shared_ptr<Sprite> SpotTheDifference;
    Color lockedColor{0.75F, 0.75F, 0.75F, 0.75F};
    /// The shares of a star's picture that a star just begun and one all but won fill. The second stops short of the
    /// tip, so that a star is seen to be unfinished at a glance until it is won.
    Vec2 partialStarSpan{0, 1};

    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;
    std::shared_ptr<ICrimeSceneModel> CrimeScene() const;

private:
    void OnToggled(bool isOn);
    void SetSelected(bool selected);
    void ShowNewMarks();
    void ShowLock(const ICrimeSceneModel& scene);
    void ShowStars(const ICrimeSceneModel& scene);
    void ShowGameMode(const ICrimeSceneModel& scene);

    Inject<ICaseModel> _caseModel{this};
    bool _selected = false;
};

/// Selects a card's crime scene in the case, and asks to play it.
class CrimeSceneElementMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnToggled(bool isOn);
    void OnTaskSelected(const std::shared_ptr<TaskModel>& task);

    InjectView<CrimeSceneElementView> _view{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<StartHOGSignal> _startHOGSignal{this};
    Inject<HOGAccessGrantedSignal> _hogAccessGrantedSignal{this};
    Inject<SelectTaskSignal> _selectTaskSignal{this};
    Inject<CallToActionStartSignal> _callToActionStartSignal{this};
};

}  // namespace tarnwick
