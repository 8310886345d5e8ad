/*
 * Wraps reward content in a generic popup model with one closing button. The button's label is the
 * one text looked up here; title and description go in exactly as the caller passes them.
 */
#include "economy/rewards/reward_popup_request.h"

#include "localization/localization_manager_interfaces.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {

PopupRequest MakeRewardPopup(const ILocalizationManager& localization, const RewardPopupContent& content) {
    const PopupButtons buttons{ClosingButton(localization.GetString("ID_CONTINUE"))};
    return MakePopup({
        .AssetReference = content.Popup,
        .Data = std::make_shared<GenericPopupModel>(content.Title, content.Description, buttons, content.Picture, true,
                                                    content.Sound),
        .Id = content.Id,
        .AllowCloseWhenClickingOutside = true,
    });
}

}  // namespace tarnwick
