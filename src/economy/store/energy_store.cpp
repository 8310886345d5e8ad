/*
 * Drives the energy store: the countdown to the next energy, the list of packs to buy and the list
 * of consumables to use. The list mediators wrap a database's entities as view data, and the views
 * fill a layout group from them with a template; without that data a list refresh does nothing.
 * Each element view reads price and reward from its entity, and on a click its mediator dispatches
 * the pair as a currency transaction. The click handlers get no result back. The change signal of
 * the price's currency tells the mediator that something moved, and it updates or animates the
 * view then.
 */
#include "economy/store/energy_store.h"

#include <fmt/format.h>

#include "economy/energy/energy_service_interface.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/store/store_data.h"
#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/services/runners.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/time_format_utils.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "ui_kit/widgets/hints_arrow_animation.h"

namespace tarnwick {
namespace {

constexpr Vec2 kPulseScale{1.1F, 1.1F};
constexpr float kPulseSeconds = 0.3F;

/// Swells the object a little and lets it settle back.
TweenHandle Pulse(const Ref<SceneObject>& object) {
    // The scale jumps to 1.1 at once and only the way back to 1 is animated, over 0.3 seconds. A
    // pulse that starts during another sets 1.1 again rather than multiplying the scale.
    object->transform.scale = kPulseScale;
    return Tweens::Scale(object, {1, 1}, kPulseSeconds).WithEase(EaseType::easeOutQuad);
}

// Looks the component up anew on each call while the view has an entity, and overwrites the cache
// even with null. The cached pointer is a fallback for a view that has no entity at the moment,
// not a way to save the lookup.
template <class T>
std::shared_ptr<T> Cached(const BaseView& view, std::shared_ptr<T>& cache) {
    if (const auto entity = EntityOf(view)) {
        cache = entity->GetComponent<T>();
    }
    return cache;
}

}  // namespace

// Returns a reference to one of the arguments, so the sprites passed in must outlive the result.
// The static null pointer gives every other currency type something lasting to refer to.
const std::shared_ptr<Sprite>& ConsumableSprite(CurrencyType type, const std::shared_ptr<Sprite>& small,
                                                const std::shared_ptr<Sprite>& medium,
                                                const std::shared_ptr<Sprite>& large) {
    static const std::shared_ptr<Sprite> kNone;
    switch (type) {
        case CurrencyType::EnergyConsumableSmall: return small;
        case CurrencyType::EnergyConsumableMedium: return medium;
        case CurrencyType::EnergyConsumableLarge: return large;
        default: return kNone;
    }
}

void EnergyStoreView::Describe(Fields& fields) {
    AbstractStoreView::Describe(fields);
    fields.Add("nextEnergyLabel", nextEnergyLabel).Optional();
    fields.Add("titleLabel", titleLabel).Optional();
    fields.Add("timeLabel", timeLabel);
    fields.Add("timeContainer", timeContainer);
}

void EnergyStoreView::UpdateNextEnergy(int nextEnergyTime) {
    // The label is optional, and without it the whole countdown is skipped: the time container
    // keeps the state it had.
    if (!nextEnergyLabel) {
        return;
    }
    // Zero means that there is nothing to wait for: the time is hidden and the label changes from
    // the timer text to the energy-ready text.
    timeContainer->SetActive(nextEnergyTime != 0);
    if (nextEnergyTime != 0) {
        nextEnergyLabel->SetText(LocalizationManager->GetString("ID_MOREENERGYPOPUP_TIMER"));
        timeLabel->SetText(TimeFormatUtils->FormatEpochTime(nextEnergyTime, true));
    } else {
        nextEnergyLabel->SetText(LocalizationManager->GetString("ID_LOCALNOTIFICATION_ENERGYREADY_TITLE"));
    }
}

void EnergyStoreMediator::OnRegister() {
    AbstractStoreMediator::OnRegister();
    // The formatter has to be in place before OnEnabled runs below, because its first OnSecond may
    // already format a time.
    _energyStoreView->TimeFormatUtils = _timeFormatUtils.Shared();
    _view->RefreshView();
    // Set before the direct call, as OnEnabled does nothing until the flag is true. An enable that
    // comes before registration is thus ignored, and this call makes up for it.
    _isRegistered = true;
    OnEnabled();
}

void EnergyStoreMediator::OnEnabled() {
    if (_isRegistered) {
        _timeDispatcher->SecondsPulse().Add(this, &EnergyStoreMediator::OnSecond);
        // Fills the label right away instead of leaving old text until the next pulse. The handler
        // ignores its argument, so 0 carries no meaning.
        OnSecond(0);
    }
}

void EnergyStoreMediator::OnDisabled() {
    _timeDispatcher->SecondsPulse().Remove(this, &EnergyStoreMediator::OnSecond);
}

void EnergyStoreMediator::OnSecond(int /*epochSeconds*/) {
    _energyStoreView->UpdateNextEnergy(_energyService->GetNextEnergyTime());
}

void EnergyPacksView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("energyPackElementViewTemplate", energyPackElementViewTemplate);
    fields.Add("energyPacksLayoutGroup", energyPacksLayoutGroup);
}

void EnergyPacksView::RefreshView() {
    if (const auto entities = Data().As<StoreEntities>()) {
        FillStoreList(*entities, energyPackElementViewTemplate, energyPacksLayoutGroup, energyStoreElementViews);
    }
}

void EnergyPacksMediator::OnRegister() {
    _view->SetData(std::make_shared<StoreEntities>(_energyPackDatabase->EnumerateEntities()));
    _view->Init();
    _view->RefreshView();
}

void EnergyPackElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("layoutGroup", layoutGroup);
    fields.Add("purchaseButton", purchaseButton);
    fields.Add("purchaseButtonLabel", purchaseButtonLabel);
    fields.Add("packItemTemplate", packItemTemplate);
    fields.Add("separatorTemplate", separatorTemplate).Optional();
    fields.Add("productRectTransform", productRectTransform);
}

std::shared_ptr<PriceData> EnergyPackElementView::Price() const {
    return Cached(*this, _priceData);
}

std::shared_ptr<RewardData> EnergyPackElementView::Reward() const {
    return Cached(*this, _rewardData);
}

std::shared_ptr<EnergyPackData> EnergyPackElementView::Pack() const {
    return Cached(*this, _energyPackData);
}

void EnergyPackElementView::RefreshView() {
    // The button shows the first price line alone; with no price it keeps the text it had.
    if (const auto price = Price(); price && !price->currencyPrices.empty()) {
        purchaseButtonLabel->SetText(fmt::format("{0}", price->currencyPrices.front().amount));
    }
}

void EnergyPackElementView::OnEnabled() {
    MediatedView::OnEnabled();
    // The row is rebuilt on each enable, which also makes up for a FreezeLayout that OnDisabled
    // stopped halfway.
    if (Reward()) {
        BuildItems();
    }
}

void EnergyPackElementView::OnDisabled() {
    StopAllRoutines();
    MediatedView::OnDisabled();
}

void EnergyPackElementView::BuildItems() {
    // At once, or the row would place the new items after the old until the frame ends.
    for (const Ref<SceneObject>& child : layoutGroup->Node().Children()) {
        child->DestroyImmediately();
    }
    // FreezeLayout turned the group off after the previous build, and the new items would not be
    // placed without it.
    layoutGroup->SetEnabled(true);
    Ref<SceneObject> lastSeparator;
    // The reference outlives the temporary pointer because Reward() leaves a second owner in
    // _rewardData.
    const std::vector<TransactionItemVO>& lines = Reward()->currencyRewards;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Ref<SceneObject> item = Instantiate(packItemTemplate);
        // Each item gets its own copy of the line, which EnergyPackItemMediator reads when it
        // registers.
        item->GetComponent<EnergyPackItemView>()->SetData(std::make_shared<TransactionItemVO>(lines[index]));
        item->SetParent(layoutGroup->Object(), Keep::LocalPlacement);
        item->transform.scale = {1, 1};
        // Separators go between items, not after the last: three lines get them after indexes 0
        // and 1. A single line gets none, so no freeze is started and the layout stays on.
        if (index + 1 < lines.size() && separatorTemplate) {
            lastSeparator = Instantiate(separatorTemplate, layoutGroup->Object());
            lastSeparator->transform.scale = {1, 1};
        }
    }
    if (lastSeparator) {
        StartRoutine(FreezeLayout(lastSeparator));
    }
}

Routine EnergyPackElementView::FreezeLayout(Ref<SceneObject> lastSeparator) {
    co_await EndOfFrame();
    // The separators float over the items once the row stops placing them.
    layoutGroup->SetEnabled(false);
    // The separator may have been destroyed during the wait. It moves only after the layout is
    // off, or the row would place it at the end instead of leaving it where it stood.
    if (lastSeparator) {
        lastSeparator->SetAsLastSibling();
    }
}

// Checks nothing, despite its name: it just plays the pulse. OnPriceCurrencyChanged in the
// mediator decides when to call it.
void EnergyPackElementView::ValidateTransaction() const {
    Pulse(productRectTransform);
}

void EnergyPackElementMediator::OnRegister() {
    _view->Init();
    _view->RefreshView();
    _view->purchaseButton->OnClick.Add(this, &EnergyPackElementMediator::OnPurchaseClicked);
    // The pulse hangs on the currency of the first price line, the same line that a click charges
    // for and reports.
    if (const auto price = _view->Price(); price && !price->currencyPrices.empty()) {
        _currencyService->GetChangeSignalForCurrency(price->currencyPrices.front().currencyType)
            .Add(this, &EnergyPackElementMediator::OnPriceCurrencyChanged);
    }
}

void EnergyPackElementMediator::OnPurchaseClicked() {
    const auto price = _view->Price();
    const auto reward = _view->Reward();
    if (!price || !reward || price->currencyPrices.empty()) {
        return;
    }
    const TransactionItemVO& cost = price->currencyPrices.front();
    // Whether the purchase went through shows only in what is left, so the test comes first.
    const bool canAfford = _currencyService->CanAfford(*price, false);
    // Raised before the dispatch, because the change signal may fire while the transaction runs
    // and the handler must find the flag set.
    _clicked = true;
    _currencyAnimationModel->RegisterForTransaction(cost.amount, cost.currencyType, TransactionType::Debit,
                                                    _view->GetTransform().Position());
    _currencyTransactionSignal->Dispatch(reward, price);
    // The transaction is dispatched either way, and this test guards just the analytics. With a
    // price of 30, a balance of 50 reports a purchase of 30, while a balance of 20 reports
    // nothing.
    if (canAfford) {
        const auto pack = _view->Pack();
        _analyticsKVXInAppCurrencySignal->Dispatch(
            {cost.currencyType, cost.amount, CurrencyAcquisitionType::Use, pack ? pack->Id : ""});
        _analyticsPurchaseSignal->Dispatch({pack ? pack->packName : "", CurrencyType::Hard, cost.amount, 1});
    }
}

void EnergyPackElementMediator::OnPriceCurrencyChanged() {
    // Reads and clears the flag in one step: the first change after a click pulses, and later ones
    // pass quietly until the next click.
    if (std::exchange(_clicked, false)) {
        _view->ValidateTransaction();
    }
}

void EnergyPackItemView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("itemIcon", itemIcon);
    fields.Add("quantityLabel", quantityLabel);
    fields.Add("energyLabel", energyLabel);
    fields.Add("smallItemSprite", smallItemSprite);
    fields.Add("mediumItemSprite", mediumItemSprite);
    fields.Add("largeItemSprite", largeItemSprite);
}

void EnergyPackItemView::UpdateEnergyQuantity(int energy) {
    _energyQuantity = energy;
    RefreshView();
}

void EnergyPackItemView::RefreshView() {
    const auto line = Data().As<TransactionItemVO>();
    if (!line) {
        return;
    }
    // A negative quantity stands for one not known yet and leaves the label alone, while 0 is
    // written out.
    if (_energyQuantity >= 0) {
        energyLabel->SetText(fmt::format("{0}", _energyQuantity));
    }
    quantityLabel->SetText(fmt::format("{0}", line->amount));
    itemIcon->SetSprite(ConsumableSprite(line->currencyType, smallItemSprite, mediumItemSprite, largeItemSprite));
}

void EnergyPackItemMediator::OnRegister() {
    if (const auto line = _view->Data().As<TransactionItemVO>()) {
        // The quantity goes in first, so the refresh after Init already has a number to show.
        _view->UpdateEnergyQuantity(_energyConsumableDatabase->GetEnergyQuantityByCurrency(line->currencyType));
    }
    _view->Init();
    _view->RefreshView();
}

void EnergyConsumablesView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("consumablesLayoutGroup", consumablesLayoutGroup);
    fields.Add("energyConsumableElementViewTemplate", energyConsumableElementViewTemplate);
}

void EnergyConsumablesView::RefreshView() {
    if (const auto entities = Data().As<StoreEntities>()) {
        FillStoreList(*entities, energyConsumableElementViewTemplate, consumablesLayoutGroup,
                      energyConsumableElementViews);
    }
}

void EnergyConsumablesMediator::OnRegister() {
    _view->SetData(std::make_shared<StoreEntities>(_energyConsumableDatabase->EnumerateEntities()));
    _view->Init();
    _view->RefreshView();
}

void EnergyConsumableElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("energyLabel", energyLabel);
    fields.Add("quantityLabel", quantityLabel);
    fields.Add("buttonLabel", buttonLabel);
    fields.Add("consumeButton", consumeButton);
    fields.Add("consumableIcon", consumableIcon);
    fields.Add("quantityIcon", quantityIcon).Optional();
    fields.Add("badgeRectTransform", badgeRectTransform);
    fields.Add("consumRectTransform", consumRectTransform);
    fields.Add("smallIcon", smallIcon);
    fields.Add("mediumIcon", mediumIcon);
    fields.Add("largeIcon", largeIcon);
    fields.Add("arrowAnimation", arrowAnimation).Optional();
}

std::shared_ptr<PriceData> EnergyConsumableElementView::Price() const {
    return Cached(*this, _priceData);
}

std::shared_ptr<RewardData> EnergyConsumableElementView::Reward() const {
    return Cached(*this, _rewardData);
}

void EnergyConsumableElementView::UpdateQuantity(int inventoryNum, bool animate) {
    const int oldQuantity = _quantity;
    _quantity = inventoryNum;
    // Any count other than 0 unlocks the element, and 0 locks it, which ApplyState turns into the
    // button and arrow state.
    _currentState = inventoryNum != 0 ? State::Unlocked : State::Locked;
    // Only a gain is celebrated: going from 2 to 3 pulses the badge and, once that ends, the
    // consumable, while going from 3 to 2 just changes the number.
    if (inventoryNum > oldQuantity && animate) {
        Pulse(badgeRectTransform).OnComplete({this, [this] { Pulse(consumRectTransform); }});
    }
    RefreshView();
}

void EnergyConsumableElementView::RefreshView() {
    // The mediator sets the manager after Init, so a refresh before that has to do without it.
    if (LocalizationManager) {
        buttonLabel->SetText(LocalizationManager->GetString("ID_MOREENERGYPOPUP_BUTTON_USE"));
    }
    if (const auto reward = Reward(); reward && !reward->currencyRewards.empty()) {
        energyLabel->SetText(fmt::format("+{0}", reward->currencyRewards.front().amount));
    }
    if (_quantity >= 0) {
        quantityLabel->SetText(fmt::format("{0}", _quantity));
    }
    // The icon follows the price and the energy label the reward, since using a consumable spends
    // the item and brings energy.
    if (const auto price = Price(); price && !price->currencyPrices.empty()) {
        consumableIcon->SetSprite(
            ConsumableSprite(price->currencyPrices.front().currencyType, smallIcon, mediumIcon, largeIcon));
    }
    ApplyState();
}

void EnergyConsumableElementView::OnEnabled() {
    MediatedView::OnEnabled();
    // Applies the state again because an element unlocked while hidden did not start its arrow;
    // showing it does.
    ApplyState();
}

void EnergyConsumableElementView::ApplyState() {
    const bool isUnlocked = _currentState == State::Unlocked;
    // Comes before the arrow check, so the button locks and unlocks in layouts without an arrow
    // too.
    consumeButton->Interactable = isUnlocked;
    if (!arrowAnimation) {
        return;
    }
    if (isUnlocked) {
        arrowAnimation->SetActive(true);
        if (Node().IsActiveInHierarchy()) {
            StartRoutine(PlayArrowAtEndOfFrame());
        }
    } else {
        arrowAnimation->Stop();
        arrowAnimation->SetActive(false);
    }
}

Routine EnergyConsumableElementView::PlayArrowAtEndOfFrame() {
    // Playing waits until the frame has ended, and the arrow may be gone by then, hence the second
    // check.
    co_await EndOfFrame();
    if (arrowAnimation) {
        arrowAnimation->Play();
    }
}

void EnergyConsumableElementMediator::OnRegister() {
    // The lookup demands this output argument, but its value is not used here.
    bool isUnique = false;
    if (const auto price = _view->Price()) {
        _currencyType = price->GetFirstOrUniqueCurrency(isUnique);
    }
    _consumableQuantity = _currencyService->GetCurrencyAmount(_currencyType);
    _view->Init();
    _view->LocalizationManager = _localizationManager.Shared();
    // Passes false so that the amount already owned does not pulse as a gain when the element
    // first appears. The localization manager is set before this, as the call refreshes the button
    // text.
    _view->UpdateQuantity(_consumableQuantity, false);
    _view->RefreshView();
    _view->consumeButton->OnClick.Add(this, &EnergyConsumableElementMediator::OnConsumeClicked);
    _currencyService->GetChangeSignalForCurrency(_currencyType)
        .Add(this, &EnergyConsumableElementMediator::OnQuantityChanged);
}

void EnergyConsumableElementMediator::OnQuantityChanged() {
    // Reads the balance again instead of counting clicks, so gains and uses from elsewhere show
    // correctly too.
    _consumableQuantity = _currencyService->GetCurrencyAmount(_currencyType);
    _view->UpdateQuantity(_consumableQuantity, true);
}

void EnergyConsumableElementMediator::OnConsumeClicked() {
    const auto price = _view->Price();
    const auto reward = _view->Reward();
    if (!price || !reward || reward->currencyRewards.empty()) {
        return;
    }
    const TransactionItemVO& energy = reward->currencyRewards.front();
    // Registered as a credit of the energy gained, whereas a pack purchase registers the debit of
    // its price. The item count is not touched here; it follows through OnQuantityChanged when the
    // balance changes.
    _currencyAnimationModel->RegisterForTransaction(energy.amount, energy.currencyType, TransactionType::Credit,
                                                    _view->GetTransform().Position());
    _currencyTransactionSignal->Dispatch(reward, price);
}

}  // namespace tarnwick
