#pragma once

#include "economy/bar/counter.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

class IGameConfigDatabase;
struct AnalyticsUIStoreOpenSignal;
struct CheckForIAPsSignal;
struct OpenStoreSignal;

/// The counter of coins.
class EconomyBarSoftCurrencyView : public EconomyBarCurrencyView {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Soft; }
    std::string CollectSound() const override { return SoundEventNames::CoinsEarned; }
    std::string SpendSound() const override { return SoundEventNames::CoinsSpentCounter; }
};

/// The counter of bucks.
class EconomyBarHardCurrencyView : public EconomyBarCurrencyView {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Hard; }
    std::string CollectSound() const override { return SoundEventNames::BillsEarned; }
    std::string SpendSound() const override { return SoundEventNames::BillsSpent; }
};

/// The counter of the selected case's stars.
class EconomyBarStarsView : public EconomyBarCurrencyView {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Stars; }
    std::string SpendSound() const override { return SoundEventNames::StarsSpent; }
};

/// The counter of energy, which may lie above its ceiling.
class EconomyBarEnergyView : public EconomyBarCurrencyView {
public:
    CurrencyType GetCurrencyType() const override { return CurrencyType::Energy; }
    std::string CollectSound() const override { return SoundEventNames::EnergyEarned; }
    std::string SpendSound() const override { return SoundEventNames::EnergySpentOneShot; }

private:
    bool ClampAnimationValue() const override { return false; }
    std::string GetValueText() const override;
};

/// Opens the coin store from its counter.
class EconomyBarSoftCurrencyMediator : public EconomyBarCurrencyMediator {
    void OnStoreButtonClick() override;

    Inject<OpenStoreSignal> _openStoreSignal{this};
    Inject<AnalyticsUIStoreOpenSignal> _analyticsUIStoreOpenSignal{this};
};

/// Opens the bucks store from its counter.
class EconomyBarHardCurrencyMediator : public EconomyBarCurrencyMediator {
    void OnStoreButtonClick() override;

    Inject<CheckForIAPsSignal> _checkForIAPsSignal{this};
};

class EconomyBarStarsMediator : public EconomyBarCurrencyMediator {};

/// Gives the energy counter its ceiling, and opens the energy store from it.
class EconomyBarEnergyMediator : public EconomyBarCurrencyMediator {
    void Init() override;
    void OnStoreButtonClick() override;

    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<OpenStoreSignal> _openStoreSignal{this};
    Inject<AnalyticsUIStoreOpenSignal> _analyticsUIStoreOpenSignal{this};
};

}  // namespace tarnwick
