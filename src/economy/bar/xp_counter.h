#pragma once

#include "economy/bar/counter.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

class IGameConfigDatabase;
class PlayerModel;

/// Shows the player's level, and the experience gained within it against what it needs.
class EconomyBarXpView : public EconomyBarCurrencyView {
public:
    void Describe(Fields& fields) override;

    CurrencyType GetCurrencyType() const override { return CurrencyType::Xp; }
    std::string CollectSound() const override { return SoundEventNames::XPEarned; }

    void SetLevel(int currentLevel, int maxLevel);

    Ref<Text> LevelLabel;

private:
    std::string GetValueText() const override;

    int _currentLevel = 0;
    int _maxLevel = 0;
};

/// Decides when the player reaches the next level. A gain rolls up to each level that it passes, one after another.
class EconomyBarXpMediator : public EconomyBarCurrencyMediator {
    void InitValue() override;
    Promise<int> ApplyValueChange(int deltaValue, bool giveFeedback) override;
    void OnValueChangeApplied(int delta, bool giveFeedback) override;
    void RefreshLevel();
    bool IsAtHighestLevel() const;
    int RequirementOf(int level) const;

    InjectView<EconomyBarXpView> _xpView{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<XpRequirementsMetSignal> _xpRequirementsMetSignal{this};
};

}  // namespace tarnwick
