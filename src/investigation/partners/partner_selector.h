#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class GameModel;
class HorizontalLayoutGroup;
class IAssetProvider;
class ICurrencyService;
class ITimeDispatcher;
class ITimeFormatUtils;
class ITimeService;
class PartnerSelectorElementView;
class Template;
class TimerModel;
struct InvestigationPartnerVO;
struct TimerCompletedSignal;

/// The row of partners on the pre-game screen.
class PartnerSelectorView : public MediatedView {
public:
    Ref<SceneObject> listContainer;
    std::shared_ptr<Template> listElementPrefab;
    Ref<HorizontalLayoutGroup> layoutGroup;

    void Describe(Fields& fields) override;
};

/// Lists the partners, most hints first, starts with the best that is rested, and keeps the choice in the game model.
class PartnerSelectorMediator : public Mediator {
public:
    void OnRegister() override;

private:
    const std::vector<std::shared_ptr<InvestigationPartnerVO>>& Partners() const;
    /// Null for a partner who is rested.
    std::shared_ptr<TimerModel> CooldownOf(std::size_t index) const;
    void BuildList();
    Routine ChooseAfterLayout();
    std::size_t GetBestPartnerIndex() const;
    void OnClickPartner(std::size_t index);
    void OnTimerCompleted(const std::string& timerId);
    void UpdateTimers();

    InjectView<PartnerSelectorView> _view{this};
    Inject<IAssetProvider> _assetProvider{this};
    Inject<GameModel> _gameModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<ITimeService> _timeService{this};
    Inject<TimerCompletedSignal> _timerCompletedSignal{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ITimeFormatUtils> _timeFormatUtils{this};
    Inject<ITimeDispatcher> _timeDispatcher{this};
    /// In the order of the partners.
    std::vector<Ref<PartnerSelectorElementView>> _elements;
    std::size_t _selectedIndex = 0;
};

}  // namespace tarnwick
