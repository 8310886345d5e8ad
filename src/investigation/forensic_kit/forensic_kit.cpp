/*
 * Shows the known forensic clues as a grid of cards and passes on the wish to examine one. The
 * list mediator supplies the clues, the list view works out the grid for the screen, and each card
 * draws its clue or switches its parts off when its slot is empty. A click on a card's analysis
 * button goes to the element mediator, which tests the clue, registers the star payment for the
 * animation and dispatches the clue. Drawing and clicking share CanExamine, so the analysis group
 * shows in the same states in which a click is accepted.
 */
#include "investigation/forensic_kit/forensic_kit.h"

#include "case/model/case_model_interface.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/views/screen_targets.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/forensic_kit/forensic_kit_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/saved/currency_stack.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

constexpr float kWideScreenRatio = 1.5F;
// Both slot counts are multiples of `kRows`, because the column count comes from an integer
// division that would drop a remainder.
constexpr std::size_t kWideScreenSlots = 8;
constexpr std::size_t kNarrowScreenSlots = 6;
constexpr int kRows = 2;

int StarPriceOf(const IForensicsClueModel& clue) {
    return clue.VO().GetCostVO()->AmountOf(CurrencyType::Stars);
}

/// A game that was closed half way leaves its clue `Active`. The scanner resumes by itself; a minigame needs the card.
bool CanExamine(const IForensicsClueModel& clue) {
    return clue.StateValue() == Available ||
           (clue.StateValue() == Active && clue.VO().MinigameMode != MinigameModeType::None);
}

/// The least number of slots exactly fills the window that the grid scrolls in.
void FitCells(GridLayoutGroup& grid, Vec2 windowSize, int columns) {
    const auto [left, bottom, right, top] = grid.Padding;
    // One spacing is added because a row of n cells has only n - 1 gaps; each cell then gives one
    // spacing back. A width of 1000 with padding of 10 on either side, spacing 20 and 4 columns
    // gives cells 230 wide: 4 * 230 plus 3 * 20 is 980.
    const Vec2 room = windowSize - Vec2{left + right, bottom + top} + grid.Spacing;
    grid.Columns = columns;
    grid.CellSize = Vec2{room.x / static_cast<float>(columns), room.y / kRows} - grid.Spacing;
}

}  // namespace

void ForensicKitListElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("analysisGroup", analysisGroup);
    fields.Add("clueButton", clueButton);
    fields.Add("analysisButton", analysisButton);
    fields.Add("taskButtonView", taskButtonView);
    fields.Add("clueImage", clueImage);
    fields.Add("completedImage", completedImage);
    fields.Add("nameText", nameText);
    fields.Add("newLabel", newLabel).Optional();
}

void ForensicKitListElementView::RefreshView() {
    if (!Initialized()) {
        return;
    }
    const auto clue = Data().As<IForensicsClueModel>();
    const bool isCompleted = clue && clue->StateValue() == Completed;
    analysisGroup->SetActive(clue && CanExamine(*clue));
    completedImage->SetActive(isCompleted);
    clueButton->Interactable = clue != nullptr;
    clueButton->SetActive(clue != nullptr);
    if (!clue) {
        return;
    }
    const ForensicsClueVO& definition = clue->VO();
    if (newLabel) {
        newLabel->SetText(LocalizationManager->GetString("ID_TASKLIST_LABEL_NEW"));
    }
    nameText->SetText(LocalizationManager->GetString(definition.NameKey));
    taskButtonView->SetData(TaskType::ExamineClue, clue->StateValue(), CurrencyType::Stars, StarPriceOf(*clue));
    // The completed picture is used only if the clue is completed and its asset is there;
    // otherwise the ordinary sprite is shown.
    const auto completedSprite = isCompleted ? definition.CompletedSprite.CachedAsset() : nullptr;
    clueImage->SetSprite(completedSprite ? completedSprite : definition.Sprite.CachedAsset());
}

void ForensicKitListElementMediator::Init() {
    MainMenuCaseComponentMediator::Init();
    _view->analysisButton->OnClick.Add(this, &ForensicKitListElementMediator::OnExamineClicked);
}

void ForensicKitListElementMediator::OnExamineClicked() {
    const auto clue = ViewData();
    if (!clue || !CanExamine(*clue)) {
        return;
    }
    // An `Active` clue with a minigame passes the test above but is paid for already, so only an
    // `Available` one registers a debit, and only for a price above zero.
    if (const int price = StarPriceOf(*clue); price > 0 && clue->StateValue() == Available) {
        _currencyAnimationService->RegisterForTransaction(price, CurrencyType::Stars, TransactionType::Debit,
                                                          GetTransform().Position());
    }
    _forensicClueSelectedSignal->Dispatch(clue);
}

void ForensicKitListView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("ForensicKitListLayoutGroup", ForensicKitListLayoutGroup);
    fields.Add("ForensicKitListElementViewPrefab", ForensicKitListElementViewPrefab);
}

void ForensicKitListView::RefreshView() {
    const auto clues = Data().As<ModelList<IForensicsClueModel>>();
    if (!clues) {
        return;
    }
    const Vec2 screen = Engine::Display().size;
    // A screen of 1920 by 1080 has a ratio of about 1.78 and gets 8 slots in 4 columns; 1024 by
    // 768 gives 1.33, so 6 slots in 3 columns.
    const std::size_t slots = screen.x / screen.y >= kWideScreenRatio ? kWideScreenSlots : kNarrowScreenSlots;
    // The size is kept so that OnLateUpdate refits the grid when the window changes and not on
    // every frame.
    _fittedWindowSize = WindowSize();
    FitCells(*ForensicKitListLayoutGroup, _fittedWindowSize, static_cast<int>(slots) / kRows);
    ShowCards(ForensicKitListElementViews, PaddedTo(slots, *clues), ForensicKitListElementViewPrefab,
              ForensicKitListLayoutGroup->Object());
}

void ForensicKitListView::OnLateUpdate() {
    if (WindowSize() != _fittedWindowSize) {
        RefreshView();
    }
}

Vec2 ForensicKitListView::WindowSize() const {
    return ForensicKitListLayoutGroup->Node().Parent()->transform.Size();
}

void ForensicKitListMediator::OnRegister() {
    RefreshOnDiscovery(_caseModel->ForensicsClueStateChangedSignal);
}

AnyPtr ForensicKitListMediator::GetData() {
    return ListOf(_caseModel->GetForensicsClueModels(), IsKnown);
}

void ForensicKitListMediator::RefreshData() {
    // The base refresh comes first, and the cards are read after it. A list without cards
    // registers no targets.
    AbstractListViewMediator::RefreshData();
    const auto list = GetComponent<ForensicKitListView>();
    if (!list || list->ForensicKitListElementViews.empty()) {
        return;
    }
    const Ref<ForensicKitListElementView>& first = list->ForensicKitListElementViews.front();
    ScreenTargets::Current().Register("ForensicKit.FirstCard", first->Object());
    ScreenTargets::Current().Register("ForensicKit.FirstCard.Examine", first->analysisButton->Object());
}

}  // namespace tarnwick
