#include "economy/rewards/free_reward_popup.h"

#include "engine/reflect/fields.h"
#include "engine/text/text.h"

namespace tarnwick {

void FreeRewardPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("coinsLabel", coinsLabel);
    fields.Add("bucksLabel", bucksLabel);
}

void FreeRewardPopupView::RefreshView() {
    GenericPopupView::RefreshView();
    const auto model = CastedGenericPopupModel();
    if (const std::size_t slash = model ? model->TitleText.find('/') : std::string::npos; slash != std::string::npos) {
        coinsLabel->SetText(model->TitleText.substr(0, slash));
        bucksLabel->SetText(model->TitleText.substr(slash + 1));
    }
}

}  // namespace tarnwick
