#pragma once

#include <map>

#include "content/asset_references.h"
#include "economy/bar/counter.h"
#include "engine/math/color.h"

namespace tarnwick {

class AssetCache;
class CostVO;
class CurrencyAnimationService;
class GameModel;
class InfoBubbleBasicView;
class TaskButtonView;

/// Sells one booster on the pre-game screen, and counts the player's stock of it on a badge.
class BoosterView : public EconomyBarCurrencyView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    CurrencyType GetCurrencyType() const override { return BoosterTypeExtensions::ToMappedCurrencyType(BoosterType); }

    void SetSoftCurrencyCost(int cost);
    /// Makes the badge pulse.
    void ShowActivation() const;

    tarnwick::BoosterType BoosterType = tarnwick::BoosterType::Slowdown;
    std::map<CurrencyType, SpriteReference> CurrencySprites;

private:
    /// The count does not roll.
    std::string GetValueText() const override { return std::to_string(FinalValue()); }
    void ShowValue(int value) override;

    Ref<TaskButtonView> _currencyButtonView;
    Ref<InfoBubbleBasicView> _infoBubbleView;
    Ref<Image> _quantityBadge;
    std::string _boosterNameKey;
    std::string _boosterDescriptionKey;
    Color _emptyColor = Color::White();
    Color _fullColor = Color::White();

    int _softCurrencyCost = 0;
};

/// Buys a booster with its button, if the player has the coins.
class BoosterMediator : public EconomyBarCurrencyMediator {
    void Init() override;
    void OnStoreButtonClick() override;
    const CostVO& Cost() const;

    InjectView<BoosterView> _boosterView{this};
    Inject<GameModel> _gameModel{this};
    Inject<AssetCache> _assetCache{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<ActivateBoosterSignal> _activateBoosterSignal{this};
};

/// Shows whether a booster is switched on for the coming game.
class ActiveBoosterView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    void Show(bool isActive);

    tarnwick::BoosterType BoosterType = tarnwick::BoosterType::Slowdown;

private:
    struct Look {
        std::shared_ptr<Sprite> background;
        std::shared_ptr<Sprite> icon;
    };

    void UpdateSprites();

    Ref<SceneObject> _activeGroup;
    Ref<Image> _background;
    Ref<Image> _icon;
    std::map<tarnwick::BoosterType, Look> _looks;
};

/// Reads a booster's state again whenever its stock changes.
class ActiveBoosterMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void ShowState();

    InjectView<ActiveBoosterView> _view{this};
    Inject<GameModel> _gameModel{this};
    Inject<ICurrencyService> _currencyService{this};
};

}  // namespace tarnwick
