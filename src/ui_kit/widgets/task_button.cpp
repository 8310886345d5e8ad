/*
 * Decides from a task's type, state and price whether a button appears, what it says and whether
 * it can be pressed. Both SetData overloads here end in one TaskInfo handed to the inherited
 * SetData, and RefreshView reads it back through Data(). RefreshView calls ShowPrice when there is
 * a price to show and otherwise leaves the button pressable.
 */
#include "ui_kit/widgets/task_button.h"

#include <fmt/format.h>

#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_names.h"
#include "ui_kit/widgets/button_skin.h"

namespace tarnwick {

bool TaskButtonView::TaskInfo::CanBuyInCurrentState() const {
    if (!Type || Type == TaskType::VisitCrimeScene || Type == TaskType::AccuseSuspect ||
        Type == TaskType::BuyConsumable) {
        return true;
    }
    // An empty State equals neither value, so a task that gets this far without a state shows no
    // price.
    return State == (Type == TaskType::AnalyzeClue ? CaseComponentState::Active : CaseComponentState::Available);
}

bool TaskButtonView::TaskInfo::ShowCurrency() const {
    return CanBuyInCurrentState() && CurrencyAmount > 0 && CurrencyType != tarnwick::CurrencyType::Undefined;
}

void TaskButtonView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("descriptionText", _descriptionText).Optional();
    fields.Add("costText", _costText);
    fields.Add("currencyIcon", _currencyIcon);
    fields.Add("buttonSkinner", _buttonSkinner).Optional();
    fields.Add("ForceDeactivated", ForceDeactivated);
}

void TaskButtonView::SetData(std::optional<TaskType> type, std::optional<CaseComponentState> state,
                             CurrencyType currencyType, int currencyAmount) {
    SetData(std::make_shared<TaskInfo>(TaskInfo{type, state, currencyType, currencyAmount}));
}

void TaskButtonView::SetData(CurrencyType currencyType, int currencyAmount) {
    SetData(std::nullopt, std::nullopt, currencyType, currencyAmount);
}

void TaskButtonView::RefreshView() {
    if (!Initialized()) {
        return;
    }
    const auto info = Data().As<TaskInfo>();
    // A plain price has an empty state, which differs from Completed, so ShowButton lets it
    // through.
    const bool isShown = !ForceDeactivated && info && info->ShowButton();
    SetActive(isShown);
    if (!isShown) {
        return;
    }

    if (_descriptionText) {
        _descriptionText->SetActive(info->ShowTaskDescription());
        if (info->Type && ButtonTextKey) {
            const CaseComponentState state = info->State.value_or(CaseComponentState::Unknown);
            _descriptionText->SetText(LocalizationManager->GetString(ButtonTextKey(*info->Type, state)));
        }
    }
    _costText->SetActive(info->ShowCurrency());
    // Hidden first so that the icon of an earlier price cannot linger; ShowPrice turns it on again
    // if it finds a sprite.
    _currencyIcon->SetActive(false);
    if (info->ShowCurrency()) {
        ShowPrice(info->CurrencyType, info->CurrencyAmount);
    } else {
        // Undoes the disabling that ShowPrice may have left from an earlier price.
        GetComponent<Button>()->Interactable = true;
    }
    if (_buttonSkinner) {
        _buttonSkinner->RefreshSkin(info->Type.value_or(TaskType::VisitCrimeScene),
                                    info->State.value_or(CaseComponentState::Unknown));
    }
}

void TaskButtonView::ShowPrice(CurrencyType currency, int amount) {
    // A balance equal to the price is enough, and a shortage of any currency other than Hard
    // leaves the button pressable.
    const bool lacksBucks = _currencyIcon->GetSprite() && currency == CurrencyType::Hard &&
                            _currencyService->GetCurrencyAmount(currency) < amount;
    GetComponent<Button>()->Interactable = !lacksBucks;

    const auto icon = CurrencySprites.contains(currency) ? CurrencySprites.at(currency).CachedAsset() : nullptr;
    _currencyIcon->SetSprite(icon);
    _currencyIcon->SetActive(icon != nullptr);
    const std::string name =
        LocalizationManager->GetString(CurrencyTypeExtensions::GetLocalizationKey(currency, amount > 1));
    // With an icon, a price of 5 reads "5"; without one, the localised name follows the number,
    // its key chosen by whether the amount is above 1.
    _costText->SetText(icon ? std::to_string(amount) : fmt::format("{0} {1}", amount, name));
}

}  // namespace tarnwick
