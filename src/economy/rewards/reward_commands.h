#pragma once

#include "di/command.h"
#include "signals/economy_signals.h"

namespace tarnwick {

class AssetCache;
class ICaseModel;
class ICurrencyService;
class IExtendedLocalizationManager;
class IPopupManager;
class PlayerModel;

/// Queues a popup for each line of a reward, and grants the line when its popup closes or is dropped from the queue.
/// The reward is pending in the open case until the last of them has closed.
class NewRewardPopupCommand : public Command {
public:
    void Execute() override;

private:
    std::shared_ptr<PopupPayload> QueueRewardPopup(CurrencyType type, int quantity);
    std::string GetDescription(CurrencyType type, int quantity) const;
    void CollectReward(CurrencyType type, int quantity);

    Inject<RewardData> _rewardData{this};
    Inject<AssetCache> _assetCache{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<RegisterPopupPayloadForRewardDataSignal> _registerPopupPayloadForRewardDataSignal{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<PlayerModel> _playerModel{this};
    /// What the case holds as pending. A granted line becomes 0 here, or a restart would grant it again.
    std::shared_ptr<RewardData> _unpaid;
};

/// Announces a medal that the open case has earned.
class NewMedalPopupCommand : public Command {
public:
    static const char* GetTitleKey() { return "ID_UNLOCK_NEWMEDAL_TITLE"; }

    void Execute() override;

private:
    Inject<MedalType> _medalType{this};
    Inject<bool> _showNow{this};
    Inject<AssetCache> _assetCache{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<RegisterPopupPayloadForMedalTypeSignal> _registerPopupPayloadForMedalTypeSignal{this};
};

/// Rewards a silver medal with bucks.
class CaseCompletePopupCommand_WendrixKeldrove : public Command {
public:
    void Execute() override;

private:
    Inject<NewRewardPopupSignal> _newRewardPopupSignal{this};
};

}  // namespace tarnwick
