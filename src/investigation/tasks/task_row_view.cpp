/*
 * Draws a task row from the TaskModel that is its data. RefreshView sets what all rows share, then
 * RenderByType picks a render method that fills in the detail text, the thumbnail and the button,
 * or returns false to get a plain fallback. A laboratory clue is also observed: its state changes
 * redraw the whole row, and UpdateAnalysis redraws only the time and price in between. The
 * extended row replaces RenderByType to show a description and the cover of the next case, which
 * it loads if it is not cached yet.
 */
#include "investigation/tasks/task_row.h"

#include "case/definitions/time_gate_vo.h"
#include "case/tasks/consumable_model.h"
#include "content/asset_cache.h"
#include "content/cached_asset_loader.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "investigation/tasks/task_subject.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/time_format_utils.h"
#include "profile/saved/timer_model.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {

namespace {

constexpr const char* kFreeKey = "ID_TASKLIST_SUB_FREE";

template <class Key>
void ShowIcon(Image& image, const std::map<Key, SpriteReference>& icons, Key key) {
    // A key without an entry gives no sprite, and the image is then hidden rather than drawn
    // empty.
    image.SetSprite(icons.contains(key) ? icons.at(key).CachedAsset() : nullptr);
    image.SetActive(image.GetSprite() != nullptr);
}

}  // namespace

void TaskListElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("taskActionText", taskActionText);
    fields.Add("taskSubjectText", taskSubjectText);
    fields.Add("taskThumbnailImage", taskThumbnailImage);
    fields.Add("taskActionTypeIcon", taskActionTypeIcon);
    fields.Add("taskActionButton", taskActionButton);
    fields.Add("taskButtonView", taskButtonView);
    fields.Add("costCurrencyIcon", costCurrencyIcon);
    fields.Add("costCurrencyAmountText", costCurrencyAmountText);
    fields.Add("taskBackground", taskBackground);
    fields.Add("evenColor", evenColor);
    fields.Add("oddColor", oddColor);
}

// Runs for new data and again on each state change of an observed clue, so it must set everything
// afresh and leave nothing over from the last drawing.
void TaskListElementView::RefreshView() {
    const auto task = Task();
    // A new task's row stays transparent until ShowNewTasksCommand has brought it in and made the
    // task Active; a refresh after that draws it at 1.
    GetComponent<CanvasGroup>()->Alpha = task->State == TaskState::New ? 0 : 1;
    taskButtonView->ForceDeactivated = task->State == TaskState::Completed;
    // Comes before RenderByType, which may register again. Without it, a second refresh would
    // register the same clue twice, and a row given another task would still follow the old clue.
    ClearListeners();

    // Rows alternate by their place among their siblings: 0, 2 and 4 get evenColor, 1 and 3 get
    // oddColor. A row that moves keeps its old colour until it is refreshed.
    taskBackground->SetColor(Node().SiblingIndex() % 2 == 0 ? evenColor : oddColor);
    taskActionText->SetText(task->Action);
    taskSubjectText->SetText(task->Subject);
    taskSubjectText->SetActive(!task->Subject.empty());
    ShowIcon(*taskActionTypeIcon, _assetCache->TaskTypeIcons, task->TaskType);
    // A render method may have drawn a part, such as a suspect's thumbnail, before it returns
    // false. The fallback resets the detail and the button but not the thumbnail.
    if (!RenderByType(*task)) {
        ShowDetail(TaskDetailIconType::None, "");
        SetButton(CaseComponentState::Unknown);
    }
}

std::shared_ptr<TaskModel> TaskListElementView::Task() const {
    return Data().As<TaskModel>();
}

Promise<> TaskListElementView::PlayAnimation(const std::string& key) const {
    return GetComponent<IAnimationAdapter>()->Play(key);
}

void TaskListElementView::ForceEndAnimation() const {
    GetComponent<IAnimationAdapter>()->ForceEnd(false);
}

void TaskListElementView::UpdateAnalysis() {
    // Only a laboratory clue is ever observed, so for other tasks the pulse does nothing. Without
    // a timer there is no countdown to redraw either.
    if (_observedClue && _observedClue->Timer()) {
        ShowAnalysis(*_observedClue);
    }
}

bool TaskListElementView::RenderByType(const TaskModel& task) {
    // The task type picks the method, and the method then checks that the reference object is of
    // the matching model type. UnlockNewCase has no case here, because the extended row draws it.
    switch (task.TaskType) {
        case TaskType::VisitCrimeScene: return RenderCrimeScene();
        case TaskType::InspectClue:
        case TaskType::AnalyzeClue: return RenderLaboratoryClue();
        case TaskType::ExamineClue: return RenderForensicClue();
        case TaskType::TalkToSuspect: return RenderInterrogation();
        case TaskType::UnlockNewChapter: return RenderChapter();
        case TaskType::BuyConsumable: return RenderConsumable();
        case TaskType::AccuseSuspect:
            ShowDetail(TaskDetailIconType::None, "");
            ShowThumbnail(_assetCache->UnknownCulpritSprite.CachedAsset());
            SetButton(CaseComponentState::Available);
            return true;
        default: return false;
    }
}

bool TaskListElementView::RenderCrimeScene() {
    const auto scene = SubjectOf<ICrimeSceneModel>(*Task());
    if (scene) {
        ShowDetail(TaskDetailIconType::None, LocalizationManager->GetString(kFreeKey));
        ShowThumbnail(*scene);
        // Must follow ShowThumbnail, which sets the sprite to be measured and resets the stretch
        // and scale that this replaces.
        ScaleThumbnailToFill();
        SetButton(scene->StateValue());
    }
    return scene != nullptr;
}

bool TaskListElementView::RenderLaboratoryClue() {
    _observedClue = SubjectOf<ILaboratoryClueModel>(*Task());
    if (_observedClue) {
        // ClearListeners undoes this registration, and finds the clue through _observedClue, so
        // the field must keep the clue for as long as it is registered.
        _observedClue->State.Register(this, &TaskListElementView::RefreshView);
        ShowThumbnail(*_observedClue);
        ShowAnalysis(*_observedClue);
    }
    return _observedClue != nullptr;
}

bool TaskListElementView::RenderForensicClue() {
    const auto clue = SubjectOf<IForensicsClueModel>(*Task());
    if (!clue) {
        return false;
    }
    // An active clue shows no price; in other states the star cost is shown, or the free text if
    // it is 0.
    if (clue->StateValue() == CaseComponentState::Active) {
        ShowDetail(TaskDetailIconType::None, "");
    } else {
        ShowStarCost(clue->VO());
    }
    ShowThumbnail(*clue);
    SetButton(clue->StateValue());
    return true;
}

bool TaskListElementView::RenderInterrogation() {
    const auto suspect = SubjectOf<ISuspectModel>(*Task());
    if (!suspect) {
        return false;
    }
    ShowThumbnail(*suspect);
    const auto interrogation = suspect->CurrentInterrogationCutscene();
    // A suspect without a current interrogation counts as not rendered, so RefreshView clears the
    // cost and resets the button.
    if (interrogation) {
        ShowStarCost(interrogation->VO());
        SetButton(interrogation->StateValue());
    }
    return interrogation != nullptr;
}

bool TaskListElementView::RenderChapter() {
    const auto chapter = SubjectOf<IChapterModel>(*Task());
    if (chapter) {
        ShowStarCost(chapter->VO());
        ShowThumbnail(_assetCache->AdditionalInvestigationSprite.CachedAsset());
        SetButton(chapter->StateValue());
    }
    return chapter != nullptr;
}

bool TaskListElementView::RenderConsumable() {
    const auto consumable = Task()->Consumable;
    if (consumable) {
        ShowDetail(TaskDetailIconType::Star, std::to_string(StarCostOf(*consumable)));
        ShowThumbnail(_assetCache->CurrencyIcons.at(consumable->ConsumableType()).CachedAsset());
        SetButton(CaseComponentState::Available);
    }
    return consumable != nullptr;
}

// Starts from the full length of the time gate, which stands unless the analysis is running or
// ready. With a gate of 3600 seconds, a clue not yet started shows 3600, an active one with 90
// seconds left shows 90, and a ready one passes 0 to the formatter.
void TaskListElementView::ShowAnalysis(const ILaboratoryClueModel& clue) {
    int seconds = clue.VO().GetTimeGateVO()->TimeInSeconds();
    if (clue.StateValue() == CaseComponentState::Active && clue.Timer()) {
        seconds = clue.Timer()->TimeRemaining();
    } else if (clue.StateValue() == CaseComponentState::Ready) {
        seconds = 0;
    }
    // A ready analysis has no time left to tell, and its button says that it can be collected.
    const std::string duration = _timeFormatUtils->FormatEpochTime(seconds, true);
    ShowDetail(duration.empty() ? TaskDetailIconType::None : TaskDetailIconType::Timer, duration);
    // AnalysisCost is read again on each call, so the price on the button keeps up with the time
    // shown beside it.
    taskButtonView->SetData(Task()->TaskType, clue.StateValue(), CurrencyType::Hard, clue.AnalysisCost());
}

void TaskListElementView::ShowStarCost(const ICosting& definition) {
    const int stars = StarCostOf(definition);
    // A cost of 3 is shown as "3", and a cost of 0 as the localized free text. The star icon is
    // requested in both cases.
    ShowDetail(TaskDetailIconType::Star, stars == 0 ? LocalizationManager->GetString(kFreeKey) : std::to_string(stars));
}

void TaskListElementView::ShowDetail(TaskDetailIconType icon, const std::string& text) {
    ShowIcon(*costCurrencyIcon, _assetCache->TaskIcons, icon);
    costCurrencyAmountText->SetText(text);
}

void TaskListElementView::ShowThumbnail(const ICaseComponentModel& component) {
    const ScriptableCaseComponentVO& definition = *component.CaseComponentVO();
    // The icon is preferred, but only if it is already in the cache; otherwise the full sprite is
    // tried. Nothing is loaded here, so the result can be null.
    ShowThumbnail((definition.IconSprite.IsAssetCached() ? definition.IconSprite : definition.Sprite).CachedAsset());
}

void TaskListElementView::ShowThumbnail(const std::shared_ptr<Sprite>& sprite) {
    taskThumbnailImage->SetSprite(sprite);
    // Without a sprite the image is switched off, so that no blank rectangle is drawn.
    taskThumbnailImage->SetEnabled(sprite != nullptr);
    taskThumbnailImage->PreserveAspect = true;
    // Stretch and scale are reset each time, because ScaleThumbnailToFill may have changed them
    // when the row showed a crime scene.
    taskThumbnailImage->GetTransform().Stretch();
    taskThumbnailImage->GetTransform().scale = {1, 1};
}

void TaskListElementView::ScaleThumbnailToFill() {
    if (!taskThumbnailImage->GetSprite()) {
        return;
    }
    const Vec2 picture = taskThumbnailImage->NativeSize();
    const Vec2 frame = taskThumbnailImage->Node().Parent()->transform.Size();
    // The shorter side of the picture is fitted to the same side of the frame, and the longer one
    // runs over. A picture of 200 by 400 in a frame of 100 by 100 gets 100 / 200 = 0.5 and is
    // drawn at 100 by 200.
    const float scale = picture.x < picture.y ? frame.x / picture.x : frame.y / picture.y;
    Transform& transform = taskThumbnailImage->GetTransform();
    // With both anchors on one point, sizeDelta is the size itself instead of a difference from
    // the parent's size, so the picture takes its native size before it is scaled.
    transform.anchorMin = transform.anchorMax = transform.pivot;
    transform.sizeDelta = picture;
    transform.scale = {scale, scale};
}

void TaskListElementView::SetButton(CaseComponentState state) {
    // No price goes on the button here, as star costs stand in the detail text. Only ShowAnalysis
    // passes a price.
    taskButtonView->SetData(Task()->TaskType, state, CurrencyType::Undefined, 0);
}

void TaskListElementView::ClearListeners() {
    // The exchange empties the field and hands over the old clue in one step, so calling this
    // again does nothing.
    if (const auto clue = std::exchange(_observedClue, nullptr)) {
        clue->State.Unregister(this, &TaskListElementView::RefreshView);
    }
}

void TaskListElementExtendedView::Describe(Fields& fields) {
    TaskListElementView::Describe(fields);
    fields.Add("TaskDescriptionText", TaskDescriptionText);
    fields.Add("TaskBlankImage", TaskBlankImage);
}

bool TaskListElementExtendedView::RenderByType(const TaskModel& task) {
    // Set before the type is checked, so the description also appears on a row that ends up with
    // the fallback.
    TaskDescriptionText->SetText(task.Description);
    const auto nextCase = SubjectOf<ICaseModel>(task);
    if (task.TaskType != TaskType::UnlockNewCase || !nextCase) {
        return false;
    }
    const int stars = StarCostOf(nextCase->VO());
    ShowDetail(TaskDetailIconType::Star,
               CompositeFormat(LocalizationManager->GetString(stars == 0 ? kFreeKey : "ID_TASKLIST_SUB_COST"), stars));
    SetButton(CaseComponentState::Unknown);
    // Shows what is cached at once. Only if that leaves no sprite are the assets loaded, and the
    // cover is then drawn a second time.
    ShowCover(*nextCase);
    if (!taskThumbnailImage->GetSprite()) {
        CachedAssetLoader<Sprite>::Load(nextCase->VO().GetLoadCachedSpritePayloads(), *_assetProvider)
            .Then(this, [this, nextCase] { ShowCover(*nextCase); });
    }
    return true;
}

void TaskListElementExtendedView::ShowCover(const ICaseModel& nextCase) {
    ShowThumbnail(nextCase);
    if (TaskBlankImage) {
        // Exactly one of the two is seen: the cover if there is a sprite, the blank image if not.
        TaskBlankImage->SetActive(taskThumbnailImage->GetSprite() == nullptr);
    }
}

}  // namespace tarnwick
