/*
 * Turns a reward into queued popups and pays each currency when its popup is finished, so the
 * player sees the reward before it reaches the balance. Execute queues the popups, CollectReward
 * runs later from their callbacks, and both work on one shared record of what is still unpaid,
 * which the case holds too. The medal command announces a medal in a single popup and grants
 * nothing itself. The last command builds no popup: it passes a fixed reward on through the
 * new-reward signal.
 */
#include "economy/rewards/reward_commands.h"

#include <fmt/format.h>

#include "case/model/case_model_interface.h"
#include "content/asset_cache.h"
#include "economy/rewards/reward_popup_request.h"
#include "engine/math/saturating.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/saved/currency_names.h"
#include "profile/saved/currency_stack.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

constexpr int kSilverMedalBucks = 100;

// Relies on the enum keeping the energy consumables in one unbroken run from Small to Large; a
// type inserted between them would count as an energy pack too.
bool IsEnergyPack(CurrencyType type) {
    return type >= CurrencyType::EnergyConsumableSmall && type <= CurrencyType::EnergyConsumableLarge;
}

GenericImage ImageOf(MedalType medal) {
    switch (medal) {
        case MedalType::Bronze: return GenericImage::BronzeMedal;
        case MedalType::Silver: return GenericImage::SilverMedal;
        case MedalType::Gold: return GenericImage::GoldMedal;
        default: return GenericImage::Default;
    }
}

template <class Key>
std::shared_ptr<Sprite> FindSprite(const std::map<Key, SpriteReference>& sprites, Key key) {
    // Tests first because std::map::at throws for a missing key; a popup without a matching sprite
    // gets a null picture instead.
    return sprites.contains(key) ? sprites.at(key).CachedAsset() : nullptr;
}

}  // namespace

void NewRewardPopupCommand::Execute() {
    // A fresh copy of the lines, so that zeroing the paid ones in CollectReward leaves the
    // injected reward as it was.
    _unpaid = std::make_shared<RewardData>(_rewardData->currencyRewards);
    PopupRequest lastPopup;
    for (const auto& [type, quantity] : _rewardData->GetCurrencies()) {
        if (quantity != 0) {
            lastPopup = QueueRewardPopup(type, quantity);
        }
    }
    // A reward whose quantities are all 0 queues no popup, so it is neither recorded as pending
    // nor announced. Otherwise the signal carries the last popup queued, together with the whole
    // reward.
    if (lastPopup) {
        _caseModel->PendingRewardPopups.push_back(_unpaid);
        _registerPopupPayloadForRewardDataSignal->Dispatch(lastPopup, _unpaid);
    }
}

PopupRequest NewRewardPopupCommand::QueueRewardPopup(CurrencyType type, int quantity) {
    PopupRequest popup =
        MakeRewardPopup(*_localizationManager, {.Popup = PopupAssetReferences::RewardPopup,
                                                .Id = "NewRewardPopup",
                                                .Title = _localizationManager->GetString("ID_UNLOCK_REWARD_TITLE"),
                                                .Description = GetDescription(type, quantity),
                                                .Picture = FindSprite(_assetCache->CurrencyIcons, type),
                                                .Sound = SoundEventNames::NewReward});
    _popupManager->QueuePopup(popup).Finally(this, [this, type, quantity] { CollectReward(type, quantity); });
    return popup;
}

std::string NewRewardPopupCommand::GetDescription(CurrencyType type, int quantity) const {
    // A quantity of 3 passes true to the key lookup and gives the name, a line break and "x3"; a
    // quantity of 1 passes false.
    const std::string nameKey = CurrencyTypeExtensions::GetLocalizationKey(type, quantity > 1);
    return fmt::format("{}\nx{}", _localizationManager->GetString(nameKey), quantity);
}

void NewRewardPopupCommand::CollectReward(CurrencyType type, int quantity) {
    // A logout drops the queue after the profile. The saved case still has the reward pending, and announces it again.
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    // Zeroes the line in the object that the case shares, and does so before paying, so whatever
    // reads the pending reward during Collect finds this line settled.
    std::ranges::find(_unpaid->currencyRewards, type, &TransactionItemVO::currencyType)->amount = 0;
    if (IsEnergyPack(type)) {
        _caseModel->EnergyPacksEarned = SaturatingAdd(_caseModel->EnergyPacksEarned, quantity);
    }
    _currencyService->Collect(type, quantity, true);
}

void NewMedalPopupCommand::Execute() {
    const std::string medalName = _localizationManager->GetString(MedalTypeExtensions::GetLocalizationKey(*_medalType));
    const std::string body =
        _localizationManager->GetString(MedalTypeExtensions::GetPopupBodyLocalizationKey(*_medalType));
    const PopupRequest popup = MakeRewardPopup(
        *_localizationManager, {.Popup = PopupAssetReferences::MedalPopup,
                                .Id = "NewMedalPopup",
                                .Title = _localizationManager->GetString(GetTitleKey()),
                                .Description = CompositeFormat(body, medalName),
                                .Picture = FindSprite(_assetCache->GenericPopupImages, ImageOf(*_medalType)),
                                .Sound = SoundEventNames::MedalEarned});
    if (*_showNow) {
        _popupManager->AddPopup(popup);
    } else {
        _popupManager->QueuePopup(popup);
    }
    _registerPopupPayloadForMedalTypeSignal->Dispatch(popup, *_medalType);
}

void CaseCompletePopupCommand_WendrixKeldrove::Execute() {
    _newRewardPopupSignal->Dispatch(
        std::make_shared<RewardData>(std::vector<TransactionItemVO>{{CurrencyType::Hard, kSilverMedalBucks}}));
}

}  // namespace tarnwick
