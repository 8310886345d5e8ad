#pragma once

#include <map>
#include <vector>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "signals/economy_signals.h"

namespace tarnwick {

class CurrencyAnimationContainerView;
class CurrencyAnimationService;
class EconomyBarCurrencyView;
class ICurrencyService;
class IObjectPool;
class Template;
struct CurrencyAnimationData;

/// The layer on which currency icons fly. It knows each currency's icon and counter.
class CurrencyAnimationView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    /// Null for a currency without flights.
    std::shared_ptr<Template> GetCurrencyTemplate(CurrencyType currencyType) const;
    /// Where the currency's counter takes its icons; zero without one.
    Vec2 GetTargetPosition(CurrencyType currencyType) const;

private:
    void OnEnabled() override;

    std::map<CurrencyType, std::shared_ptr<Template>> _templates;
    std::map<CurrencyType, Ref<EconomyBarCurrencyView>> _counters;
};

/// Flies a registered transaction when its balance changes, or when the results screen asks for it.
class CurrencyAnimationMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void PrepareContainers();
    void PrepareContainer(CurrencyType currencyType, int index);
    void StartFlight(int amount, CurrencyType currencyType, TransactionType transactionType);
    void CancelFlight(const std::string& transactionId);
    void OnFlightComplete(const std::shared_ptr<CurrencyAnimationData>& flight);

    InjectView<CurrencyAnimationView> _view{this};
    Inject<IObjectPool> _objectPool{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<CurrencyAssetLoadCompleteSignal> _currencyAssetLoadCompleteSignal{this};
    Inject<TriggerResultsCurrencyAnimationSignal> _triggerResultsCurrencyAnimationSignal{this};
    Inject<CancelCurrencyAnimationSignal> _cancelCurrencyAnimationSignal{this};

    std::vector<Ref<CurrencyAnimationContainerView>> _containerViews;
};

}  // namespace tarnwick
