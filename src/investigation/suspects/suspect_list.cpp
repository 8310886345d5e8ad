/*
 * Lays out a horizontal strip of suspect cards, either as a centred row of scaled thumbnails or as
 * full-size files lying one screen width apart. The view derives spacing, padding and scale from
 * its view type and canvas width, while the mediator keeps the page index and moves the strip. A
 * new view type or a selected task leads to `ShowPage`, which places the strip, refreshes the
 * cards and then rebuilds the layout. The arrow buttons go through `Slide`, which tweens the strip
 * and leaves the cards as they are. Both paths share `_suspectIndex`, a position in `CastedData()`
 * counted from 0.
 */
#include "investigation/suspects/suspect_list.h"

#include <algorithm>
#include <cmath>

#include "case/model/case_model_interface.h"
#include "case/tasks/task_model.h"
#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_system.h"
#include "frame/views/screen_targets.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/suspects/suspect_card.h"
#include "localization/localization_manager_interfaces.h"
#include "signals/investigation_signals.h"

namespace tarnwick {
namespace {

constexpr float kDetailTopPadding = 55;
constexpr float kDetailY = -705;
constexpr float kThumbnailSpacing = 22;
constexpr float kThumbnailY = -565;
// Caps the scale when few suspects are listed, so that one or two cards don't grow to fill the
// whole row.
constexpr float kLargestThumbnailScale = 1.25F;
/// Of the width of the title's folder, on which the thumbnails lie.
constexpr float kThumbnailRowShare = 0.94F;
constexpr float kSlideSeconds = 0.2F;

}  // namespace

void SuspectListView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("suspectListLayoutGroup", suspectListLayoutGroup);
    fields.Add("titleLabel", titleLabel);
    fields.Add("titleGroup", titleGroup);
    fields.Add("leftButton", leftButton);
    fields.Add("rightButton", rightButton);
    fields.Add("listCanvas", listCanvas);
    fields.Add("suspectViewPrefab", suspectViewPrefab);
}

// Yields an empty list when the data is no such list, so callers can count and search without a
// null check.
ModelList<ISuspectModel> SuspectListView::CastedData() const {
    const auto suspects = Data().As<ModelList<ISuspectModel>>();
    return suspects ? *suspects : ModelList<ISuspectModel>();
}

void SuspectListView::RefreshView() {
    const bool isDetail = viewType == ViewType::Detail;
    titleGroup->SetActive(!isDetail);
    titleLabel->SetText(LocalizationManager->GetString("ID_SUSPECTS_HEADER"));
    leftButton->SetActive(isDetail);
    rightButton->SetActive(isDetail);
    // Can run before the cards are shown, since the thumbnail scale counts the suspects in the
    // data and not the cards.
    RefreshLayoutGroup();
    ShowCards(SuspectListElementViews, CastedData(), suspectViewPrefab, suspectListLayoutGroup->Object(),
              [this](SuspectView& card) { card.type = viewType; });
}

float SuspectListView::VisibleWidth() const {
    return listCanvas->transform.Size().x;
}

// The strip moves left as the index grows: on a canvas 1000 wide, index 2 puts it at x = -2000.
Vec2 SuspectListView::PagePosition(int index) const {
    return {-VisibleWidth() * static_cast<float>(index), 0};
}

void SuspectListView::RefreshLayoutGroup() {
    // Remembered for `IsLayoutStale`. Without it `OnLateUpdate` would lay the page out again in
    // every frame.
    _laidOutWidth = VisibleWidth();
    HorizontalLayoutGroup& group = *suspectListLayoutGroup;
    Transform& canvas = listCanvas->transform;
    if (viewType == ViewType::Detail) {
        // Card and gap together make exactly one screen width, the step that `PagePosition` counts
        // in. Were a card 600 wide on a screen of 1001, the gap would be 401 and each side
        // trunc(200.5) = 200, which centres the card.
        group.Spacing = VisibleWidth() - SuspectView::kDetailSize.x;
        const float side = std::trunc(group.Spacing / 2);
        group.Padding = {side, 0, side, kDetailTopPadding};
        group.Align = Alignment::Left;
        canvas.anchoredPosition.y = kDetailY;
        // Undoes the scale that the thumbnails leave on the same canvas.
        canvas.scale = {1, 1};
    } else {
        group.Spacing = kThumbnailSpacing;
        group.Padding = {};
        group.Align = Alignment::Center;
        canvas.anchoredPosition.y = kThumbnailY;
        canvas.scale = {ThumbnailScale(), ThumbnailScale()};
    }
}

// Shrinks the row until it fits its share of the title's width. Were a thumbnail with its gap 200
// wide and the title 1000, five suspects would give 940 / 1000 = 0.94, and two would give 940 /
// 400 = 2.35, cut to 1.25.
float SuspectListView::ThumbnailScale() const {
    // Counts at least one card, so that an empty list doesn't divide by zero.
    const auto count = static_cast<float>(std::max<std::size_t>(CastedData().size(), 1));
    const float rowWidth = count * (SuspectView::kThumbnailSize.x + kThumbnailSpacing);
    return std::min(kLargestThumbnailScale, kThumbnailRowShare * titleGroup->transform.Size().x / rowWidth);
}

void SuspectListMediator::PostConstruct() {
    // `RefreshView` reads the title through this manager, so it has to be in place before any
    // refresh.
    _view->LocalizationManager = _localizationManager.Shared();
    AbstractListViewMediator::PostConstruct();
}

void SuspectListMediator::OnRegister() {
    ScreenTargets::Current().Register("Suspects.List", _view->Object());
    ScreenTargets::Current().Register("Suspects.Next", _view->rightButton->Object());
    RefreshOnDiscovery(_caseModel->SuspectStateChangedSignal);
    _setSuspectViewStateSignal->Add(this, &SuspectListMediator::OnSetViewType);
    _selectTaskSignal->Add(this, &SuspectListMediator::OnSelectTask);
    _view->leftButton->OnClick.Add(this, [this] { Slide(-1); });
    _view->rightButton->OnClick.Add(this, [this] { Slide(1); });
}

// Page offsets are multiples of the width, so after a change of width the old offset would leave
// the strip between two files.
void SuspectListMediator::OnLateUpdate() {
    if (_view->IsLayoutStale()) {
        ShowPage();
    }
}

AnyPtr SuspectListMediator::GetData() {
    return ListOf(_caseModel->GetSuspectModels(),
                  [](const ISuspectModel& suspect) { return IsKnown(suspect) && !suspect.TraitModels().empty(); });
}

// A longer list can give the current file a new right neighbour: on the last of three, a fourth
// suspect turns the right button on.
void SuspectListMediator::RefreshData() {
    AbstractListViewMediator::RefreshData();
    UpdateButtonsInteraction();
}

// A null suspect, or one that isn't listed, changes the view type but keeps the current index.
void SuspectListMediator::OnSetViewType(SuspectViewType type, const std::shared_ptr<ISuspectModel>& suspect) {
    const auto suspects = _view->CastedData();
    if (const auto listed = std::ranges::find(suspects, suspect); listed != suspects.end()) {
        _suspectIndex = static_cast<int>(listed - suspects.begin());
    }
    _view->viewType = type;
    ShowPage();
}

void SuspectListMediator::OnSelectTask(const std::shared_ptr<TaskModel>& task) {
    if (task->TaskType == TaskType::TalkToSuspect) {
        OnSetViewType(SuspectViewType::Detail, task->ReferenceObject->As<ISuspectModel>());
    } else if (task->TaskType == TaskType::AccuseSuspect) {
        OnSetViewType(SuspectViewType::Thumbnail, nullptr);
    }
}

void SuspectListMediator::ShowPage() {
    const auto strip = _view->suspectListLayoutGroup->Object();
    // A slide still running would go on pulling the strip away from the position set next.
    Tweens::Cancel(strip);
    strip->transform.anchoredPosition =
        _view->PagePosition(_view->viewType == SuspectViewType::Detail ? _suspectIndex : 0);
    _view->RefreshView();
    UpdateButtonsInteraction();
    for (std::size_t index = 0; index < _view->SuspectListElementViews.size(); ++index) {
        _view->SuspectListElementViews[index]->RegisterTargets("Suspects.Card" + std::to_string(index));
    }
    // An accusation goes on within this frame, and aims its flights at the card's new place.
    LayoutSystem::Rebuild(*strip);
}

// The index moves at once and the strip follows. There is no range check here: the buttons stay
// off during the slide, and `UpdateButtonsInteraction` then turns on only those that have a
// neighbour to go to.
void SuspectListMediator::Slide(int step) {
    _suspectIndex += step;
    _view->leftButton->Interactable = false;
    _view->rightButton->Interactable = false;
    Tweens::MoveAnchored(_view->suspectListLayoutGroup->Object(), _view->PagePosition(_suspectIndex), kSlideSeconds)
        .WithEase(EaseType::easeOutQuad)
        .OnComplete({this, &SuspectListMediator::UpdateButtonsInteraction});
}

// With three suspects, index 0 allows only right, 1 both and 2 only left. With none, both are off,
// as 0 + 1 < 0 is false.
void SuspectListMediator::UpdateButtonsInteraction() {
    _view->leftButton->Interactable = _suspectIndex > 0;
    _view->rightButton->Interactable = _suspectIndex + 1 < std::ssize(_view->CastedData());
}

}  // namespace tarnwick
