#pragma once

#include <string>

#include "di/command.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class AssetCache;
class CurrencyAnimationService;
class GameModel;
class ICurrencyService;
class IExtendedLocalizationManager;
class IPopupManager;
class PriceData;
class RewardData;
struct CheckForIAPsSignal;
struct HideTrackerSignal;
struct OpenStoreSignal;
struct RequestSaveSignal;

/// Buys something in a store: spends its price, grants its reward, and asks for a save, which waits for the flights.
class CurrencyTransactionCommand : public Command {
public:
    void Execute() override;

private:
    Inject<RewardData> _rewardData{this};
    Inject<PriceData> _priceData{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

/// Shows the player where to get more of a currency that is short.
class MissingCurrencyCommand : public Command {
public:
    void Execute() override;

private:
    void ShowMissingStarsPopup();
    void GoToCrimeScenes();

    Inject<CurrencyType> _missingCurrency{this};
    Inject<OpenStoreSignal> _openStoreSignal{this};
    Inject<CheckForIAPsSignal> _checkForIAPsSignal{this};
    Inject<HideTrackerSignal> _hideTrackerSignal{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<AssetCache> _assetCache{this};
    Inject<GameModel> _gameModel{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
};

}  // namespace tarnwick
