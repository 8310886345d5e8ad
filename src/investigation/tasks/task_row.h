#pragma once

#include "case/case_enums.h"
#include "content/icons/task_detail_icon_type.h"
#include "di/mediator.h"
#include "engine/math/color.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class AssetCache;
class Button;
class CurrencyAnimationService;
class IAssetProvider;
class ICaseComponentModel;
class ICaseModel;
class ICosting;
class ILaboratoryClueModel;
class Image;
class ITimeDispatcher;
class ITimeFormatUtils;
class Sprite;
class TaskButtonView;
class Text;
struct ProcessTaskSignal;
struct TaskModel;

/// One task on the tracker: what it is about, what it costs, and the button that carries it out.
class TaskListElementView : public MediatedView {
public:
    static constexpr const char* NewAnimationKey = "Appear";
    static constexpr const char* CompletedAnimationKey = "Check";

    Ref<Text> taskActionText;
    Ref<Text> taskSubjectText;
    Ref<Image> taskThumbnailImage;
    Ref<Image> taskActionTypeIcon;
    Ref<Button> taskActionButton;
    Ref<TaskButtonView> taskButtonView;
    Ref<Image> costCurrencyIcon;
    Ref<Text> costCurrencyAmountText;
    Ref<Image> taskBackground;
    Color evenColor;
    Color oddColor;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    std::shared_ptr<TaskModel> Task() const;
    Promise<> PlayAnimation(const std::string& key) const;
    void ForceEndAnimation() const;
    /// Shows the time left and the falling price of a running analysis.
    void UpdateAnalysis();

protected:
    /// False if the task does not refer to what its type calls for.
    virtual bool RenderByType(const TaskModel& task);
    void ShowDetail(TaskDetailIconType icon, const std::string& text);
    void ShowThumbnail(const ICaseComponentModel& component);
    void SetButton(CaseComponentState state);

private:
    bool RenderCrimeScene();
    bool RenderLaboratoryClue();
    bool RenderForensicClue();
    bool RenderInterrogation();
    bool RenderChapter();
    bool RenderConsumable();
    void ShowAnalysis(const ILaboratoryClueModel& clue);
    void ShowStarCost(const ICosting& definition);
    void ShowThumbnail(const std::shared_ptr<Sprite>& sprite);
    void ScaleThumbnailToFill();
    void ClearListeners();

    Inject<AssetCache> _assetCache{this};
    Inject<ITimeFormatUtils> _timeFormatUtils{this};
    std::shared_ptr<ILaboratoryClueModel> _observedClue;
};

/// The row of a task that has a description, such as unlocking the next case.
class TaskListElementExtendedView : public TaskListElementView {
public:
    Ref<Text> TaskDescriptionText;
    /// Stands in for the picture of a case that has none.
    Ref<Image> TaskBlankImage;

    void Describe(Fields& fields) override;

private:
    bool RenderByType(const TaskModel& task) override;
    void ShowCover(const ICaseModel& nextCase);

    Inject<IAssetProvider> _assetProvider{this};
};

/// Carries out a row's task, with the flight of the stars that this spends at once.
class TaskListElementMediator : public Mediator {
public:
    void PostConstruct() override;
    void OnRegister() override;

protected:
    /// Nothing if no stars are to fly.
    virtual std::optional<int> ImmediateStarCost(const TaskModel& task) const;

private:
    void OnActionButtonClicked();
    void OnSecondsPulse();

    InjectView<TaskListElementView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<CurrencyAnimationService> _currencyAnimationService{this};
    Inject<ITimeDispatcher> _timeDispatcher{this};
    Inject<ProcessTaskSignal> _processTaskSignal{this};
};

/// Unlocking a case waits for the end of a flight, so it registers one even when it is free.
class TaskListElementExtendedMediator : public TaskListElementMediator {
    std::optional<int> ImmediateStarCost(const TaskModel& task) const override;
};

}  // namespace tarnwick
