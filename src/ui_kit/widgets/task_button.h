#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "content/asset_references.h"
#include "content/icons/task_type.h"
#include "di/inject.h"
#include "frame/views/mediated_view.h"
#include "profile/saved/case_enums.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class ButtonSkinner;
class ICurrencyService;
class Image;
class Text;

/// A button that shows what a task does and what it costs, or just a price.
class TaskButtonView : public MediatedView {
public:
    /// What the button stands for. A plain price has neither a type nor a state.
    struct TaskInfo {
        std::optional<TaskType> Type;
        std::optional<CaseComponentState> State;
        tarnwick::CurrencyType CurrencyType = tarnwick::CurrencyType::Undefined;
        int CurrencyAmount = 0;

        bool ShowButton() const { return State != CaseComponentState::Completed || Type == TaskType::AnalyzeClue; }
        bool ShowTaskDescription() const { return Type.has_value(); }
        bool CanBuyInCurrentState() const;
        bool ShowCurrency() const;
    };

    void Describe(Fields& fields) override;
    void RefreshView() override;

    using MediatedView::SetData;
    void SetData(std::optional<TaskType> type, std::optional<CaseComponentState> state, CurrencyType currencyType,
                 int currencyAmount);
    /// Shows a plain price.
    void SetData(CurrencyType currencyType, int currencyAmount);

    bool ForceDeactivated = false;
    std::map<CurrencyType, SpriteReference> CurrencySprites;
    /// The key of the text for a task of that type whose component is in that state, which its mediator gives.
    std::function<std::string(TaskType, CaseComponentState)> ButtonTextKey;

private:
    void ShowPrice(CurrencyType currency, int amount);

    Inject<ICurrencyService> _currencyService{this};

    Ref<Text> _descriptionText;
    Ref<Text> _costText;
    Ref<Image> _currencyIcon;
    Ref<ButtonSkinner> _buttonSkinner;
};

}  // namespace tarnwick
