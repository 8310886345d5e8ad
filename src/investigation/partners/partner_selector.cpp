/*
 * Builds the row of partner cards and keeps one of them chosen. Registration sorts the partners
 * and loads their portraits, then the cards are built, and after a frame of layout the first
 * choice is made. Every later event, whether a click, a booster change or a finished timer, goes
 * through OnClickPartner, which writes the choice to the game model and sets the state of all
 * cards again. Cards and partners share one index, so the partner list must keep its order once
 * the cards exist.
 */
#include "investigation/partners/partner_selector.h"

#include <algorithm>

#include "case/model/game_model.h"
#include "case/model/investigation_partner_vo.h"
#include "content/cached_asset_loader.h"
#include "engine/reflect/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/services/runners.h"
#include "investigation/partners/partner_entry.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/time_format_utils.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "signals/economy_signals.h"

namespace tarnwick {

void PartnerSelectorView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("listContainer", listContainer);
    fields.Add("listElementPrefab", listElementPrefab).Required();
    fields.Add("layoutGroup", layoutGroup);
}

void PartnerSelectorMediator::OnRegister() {
    // This sorts the game model's own list in place. Partners with equal hints keep their earlier
    // order.
    std::ranges::stable_sort(_gameModel->InvestigationPartners, std::greater(), &InvestigationPartnerVO::numHints);
    _view->Init();
    SpritePayloads portraits;
    for (const auto& partner : Partners()) {
        portraits.emplace_back(partner->refImage);
    }
    // The cards wait for the portraits because RefreshView reads the cached sprite.
    CachedAssetLoader<Sprite>::Load(portraits, *_assetProvider).Finally(this, &PartnerSelectorMediator::BuildList);
}

const std::vector<std::shared_ptr<InvestigationPartnerVO>>& PartnerSelectorMediator::Partners() const {
    return _gameModel->InvestigationPartners;
}

std::shared_ptr<TimerModel> PartnerSelectorMediator::CooldownOf(std::size_t index) const {
    const auto timer = _timeService->GetTimer(Partners()[index]->id);
    // A completed timer counts as rested, just like no timer.
    return timer && !timer->Completed ? timer : nullptr;
}

void PartnerSelectorMediator::BuildList() {
    for (const auto& partner : Partners()) {
        const auto entry =
            Instantiate(_view->listElementPrefab, _view->listContainer)->GetComponent<PartnerSelectorElementView>();
        entry->Node().name = partner->id;
        entry->LocalizationManager = _localizationManager.Shared();
        entry->SetData(partner);
        entry->RefreshView();
        // The index is captured before the card is appended, so it equals the card's own position:
        // 0 for the first.
        entry->button->OnClick.Add(this, [this, index = _elements.size()] { OnClickPartner(index); });
        _elements.push_back(entry);
    }
    StartRoutine(ChooseAfterLayout());
}

Routine PartnerSelectorMediator::ChooseAfterLayout() {
    // The layout group needs this frame to place the new cards before it is switched off.
    co_await EndOfFrame();
    // The chosen card goes last among its siblings, to be drawn on top, and must keep its place in the row.
    _view->layoutGroup->SetEnabled(false);
    // Fills the cool-down labels at once, not only at the first pulse.
    UpdateTimers();
    OnClickPartner(GetBestPartnerIndex());

    // Subscribing comes last, so these handlers find the cards built and a choice made.
    _timeDispatcher->SecondsPulse().Add(this, &PartnerSelectorMediator::UpdateTimers);
    _timerCompletedSignal->Add(this, &PartnerSelectorMediator::OnTimerCompleted);
    _currencyService->GetChangeSignalForCurrency(CurrencyType::BoosterHints).Add(this, [this] {
        OnClickPartner(_selectedIndex);
    });
}

std::size_t PartnerSelectorMediator::GetBestPartnerIndex() const {
    std::size_t index = 0;
    // Stops at the first rested partner, which is the one with the most hints. If the first two
    // are cooling down, the result is 2. If all are, it is the last index, and that partner is
    // chosen despite the cool-down.
    while (index + 1 < _elements.size() && CooldownOf(index)) {
        ++index;
    }
    return index;
}

void PartnerSelectorMediator::OnClickPartner(std::size_t index) {
    _selectedIndex = index;
    _gameModel->SelectedPartnerVO = Partners().at(index);
    for (std::size_t other = 0; other < _elements.size(); ++other) {
        const PartnerState unchosen = CooldownOf(other) ? PartnerState::CoolingDown : PartnerState::Available;
        // The flag goes first because SetState reads it to draw the hints.
        _elements[other]->hasBooster = _gameModel->BoosterActivationStates[BoosterType::Hints];
        _elements[other]->SetState(other == index ? PartnerState::Activated : unchosen);
        // A completed timer would refuse the partner's next cool-down.
        if (const std::string& id = Partners()[other]->id; !CooldownOf(other) && _timeService->GetTimer(id)) {
            _timeService->RemoveTimer(id);
        }
    }
}

void PartnerSelectorMediator::OnTimerCompleted(const std::string& timerId) {
    // The signal reports other timers too. For a partner's, choosing the same index again redraws
    // the rested card and removes the finished timer.
    if (std::ranges::count(Partners(), timerId, &InvestigationPartnerVO::id) > 0) {
        OnClickPartner(_selectedIndex);
    }
}

void PartnerSelectorMediator::UpdateTimers() {
    for (std::size_t index = 0; index < _elements.size(); ++index) {
        if (const auto cooldown = CooldownOf(index)) {
            _elements[index]->cooldownLabel->SetText(
                _timeFormatUtils->FormatEpochTime(cooldown->TimeRemaining(), true));
        }
    }
}

}  // namespace tarnwick
