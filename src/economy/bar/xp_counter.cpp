/*
 * Shows experience as progress within the current level and splits a gain at each level boundary.
 * The mediator works out how much is missing, rolls the counter that far and dispatches the signal
 * that the requirement is met. When the roll ends, it reads the level again, moves the bounds and
 * applies the rest in the same way. The view only formats what it was given, so the bounds and the
 * level must be refreshed together.
 */
#include "economy/bar/xp_counter.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/levels/leveling.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"

namespace tarnwick {

void EconomyBarXpView::Describe(Fields& fields) {
    EconomyBarCurrencyView::Describe(fields);
    fields.Add("LevelLabel", LevelLabel);
}

void EconomyBarXpView::SetLevel(int currentLevel, int maxLevel) {
    _currentLevel = currentLevel;
    _maxLevel = maxLevel;
    LevelLabel->SetText(CompositeFormat(LocalizationManager->GetString("ID_HUD_LEVEL"), currentLevel));
}

std::string EconomyBarXpView::GetValueText() const {
    if (IsMaxedOut() && _currentLevel == _maxLevel) {
        return LocalizationManager->GetString("ID_GENERAL_XPMAX");
    }
    // Both numbers count from the start of the level. With bounds of 300 and 500 and a value of
    // 450, the text is 150/200.
    return fmt::format("{0}/{1}", CurrentValue() - MinValue(), MaxValue() - MinValue());
}

void EconomyBarXpMediator::InitValue() {
    // A roll that passes a level still has its overflow to add, which the balance holds already.
    if (!_view->IsRolling()) {
        EconomyBarCurrencyMediator::InitValue();
        RefreshLevel();
    }
}

Promise<int> EconomyBarXpMediator::ApplyValueChange(int deltaValue, bool giveFeedback) {
    // This also ends the recursion below: an overflow of 0 stops here, and so does whatever is
    // left once the highest level is reached.
    if (!_playerModel->GetPlayerProfile() || deltaValue == 0 || IsAtHighestLevel()) {
        return Promise<int>::Resolved(0);
    }
    // Suppose 500 is needed, 450 is shown and 120 arrives. Then 50 is missing, the first roll adds
    // 50, and the overflow of 70 follows after the level is refreshed.
    const int missing = RequirementOf(_playerModel->Properties().CurrentLevel + 1) - _view->FinalValue();
    Promise<int> roll = EconomyBarCurrencyMediator::ApplyValueChange(std::min(missing, deltaValue), giveFeedback);
    if (deltaValue >= missing) {
        _xpRequirementsMetSignal->Dispatch(IsVisible());
        roll.Then(this, [this, overflow = deltaValue - missing] {
            // A change without a roll was shown before the level rose.
            RefreshLevel();
            ApplyValueChange(overflow, true);
        });
    }
    // The caller gets the promise of the first roll only, not of the overflow.
    return roll;
}

void EconomyBarXpMediator::OnValueChangeApplied(int delta, bool giveFeedback) {
    EconomyBarCurrencyMediator::OnValueChangeApplied(delta, giveFeedback);
    RefreshLevel();
}

void EconomyBarXpMediator::RefreshLevel() {
    // A roll may outlast a logout.
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    const int level = _playerModel->Properties().CurrentLevel;
    _xpView->SetLevel(level, _gameConfigDatabase->LevelingConfig->MaxLevel);
    // At the highest level no further requirement is looked up. The value itself becomes the upper
    // bound.
    _view->SetBounds(RequirementOf(level), IsAtHighestLevel() ? _view->FinalValue() : RequirementOf(level + 1));
}

bool EconomyBarXpMediator::IsAtHighestLevel() const {
    return _playerModel->Properties().CurrentLevel >= _gameConfigDatabase->LevelingConfig->MaxLevel;
}

int EconomyBarXpMediator::RequirementOf(int level) const {
    return LevelingVOExtension::GetXPRequirementsForLevel(*_gameConfigDatabase->LevelingConfig, level);
}

}  // namespace tarnwick
