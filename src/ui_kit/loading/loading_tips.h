#pragma once

#include <string>
#include <vector>

#include "di/inject.h"
#include "di/signal.h"

namespace tarnwick {

class IExtendedLocalizationManager;
class IGameConfigDatabase;
class PlayerModel;

/// Something that shows a loading tip when it has asked for one.
class ITipsReceiver {
public:
    virtual ~ITipsReceiver() = default;

    virtual Signal<Ref<ITipsReceiver>>& NeedsTip() = 0;
    /// Empty when there is none.
    virtual void DisplayTip(const std::string& tip) = 0;
};

/// Passes its receivers' requests on to the provider, which is made long after the first of them.
class TipsReceiverRegistry : public Tracked {
public:
    Signal<Ref<ITipsReceiver>> NeedsTip;

    void Add(ITipsReceiver& receiver) { receiver.NeedsTip().Add(this, &TipsReceiverRegistry::Forward); }
    void Remove(ITipsReceiver& receiver) { receiver.NeedsTip().RemoveAll(this); }

private:
    void Forward(const Ref<ITipsReceiver>& receiver) { NeedsTip.Dispatch(receiver); }
};

/// Deals each tip once before any comes again, to players who have finished the tutorial.
class LoadingScreenTipsProvider : public Injectable {
public:
    void PostConstruct() override;

private:
    void OnNeedTips(const Ref<ITipsReceiver>& receiver);
    std::string NextTipId();
    void Shuffle();

    Inject<TipsReceiverRegistry> _tipsReceiverRegistry{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<PlayerModel> _playerModel{this};
    std::vector<std::string> _loadingTipIds;
    std::size_t _tipIndex = 0;
};

}  // namespace tarnwick
