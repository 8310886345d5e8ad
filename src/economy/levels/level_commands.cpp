/*
 * Raises the player's level, announces it, pays its gift, and reconciles a saved level with the
 * saved experience. The commands share the player model: the popup names whatever level is current
 * when it runs, so it must follow the increment to show the new one. Live level-ups and levels
 * caught up later are paid through the same helper.
 */
#include "economy/levels/level_commands.h"

#include <algorithm>

#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/levels/leveling.h"
#include "economy/rewards/reward_popup_request.h"
#include "engine/log.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saving/save_buffer.h"
#include "profile/tutorial_status.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

void GrantLevelGift(ICurrencyService& currencyService, bool giveFeedback) {
    currencyService.Collect(CurrencyType::Soft, RefillEnergyCommand::kCoins, giveFeedback);
    currencyService.Collect(CurrencyType::Hard, RefillEnergyCommand::kBucks, giveFeedback);
}

}  // namespace

void IncrementPlayerLevelCommand::Execute() {
    int& level = _playerModel->Properties().CurrentLevel;
    // With a MaxLevel of 20, level 19 becomes 20, and the next call fails and leaves it at 20.
    if (level >= _gameConfigDatabase->LevelingConfig->MaxLevel) {
        Fail();
        return;
    }
    ++level;
}

void LevelUpPopupCommand::Execute() {
    const PopupRequest popup = MakeRewardPopup(
        *_localizationManager, {.Popup = PopupAssetReferences::LevelUpPopup,
                                .Id = PopupAssetReferences::LevelUpPopup.PopupId,
                                .Title = _localizationManager->GetString("ID_LEVELUP_TITLE"),
                                .Description = CompositeFormat(_localizationManager->GetString("ID_LEVELUP_PART2"),
                                                               _playerModel->Properties().CurrentLevel),
                                .Sound = SoundEventNames::LevelUp});
    if (*_isEconomyBarVisible) {
        _popupManager->ShowNow(popup);
    } else {
        _popupManager->QueuePopup(popup);
    }
}

void RefillEnergyCommand::Execute() {
    GrantLevelGift(*_currencyService, true);
    // The tutorial saves at its own points; a save here would store its case in mid-step.
    if (!_playerModel->GetPlayerProfile() || !IsTutorialRunning(*_applicationModel, *_playerModel)) {
        // Also reached without a profile, because the tutorial check is then skipped. The gift is
        // paid whether or not a save follows.
        _saveBuffer->RequestSave();
    }
}

void AdjustPlayerLevelCommand::Execute() {
    PlayerProfileProperties& player = _playerModel->Properties();
    LevelingVO& leveling = *_gameConfigDatabase->LevelingConfig;
    const int earnedLevel = LevelingVOExtension::GetLevelForXP(leveling, player.Balance(CurrencyType::Xp));
    // The lower bound of 1 on the maximum keeps level 1 valid even if MaxLevel is 0. A level
    // replaced here equals the earned one, so neither step below applies to it.
    if (player.CurrentLevel < 1 || player.CurrentLevel > std::max(leveling.MaxLevel, 1)) {
        // The game never saves such a level. The experience tells the level reached, whose gifts were paid.
        Log::Warning("A saved level of {} is out of range; the experience makes it {}", player.CurrentLevel,
                     earnedLevel);
        player.CurrentLevel = earnedLevel;
    }
    // The experience lags. If level 5 needs 400 and the player has 350, the earned level is 4 and
    // the experience is raised to 400. A profile without any currencies is left alone, as the
    // index operator would create an entry in it.
    if (earnedLevel < player.CurrentLevel && !player.Currencies.empty()) {
        player.Currencies[CurrencyType::Xp] =
            LevelingVOExtension::GetXPRequirementsForLevel(leveling, player.CurrentLevel);
    }
    // The level lags. Going from 3 to an earned 5 pays two gifts, 100 coins and 80 bucks in all,
    // without feedback.
    for (; player.CurrentLevel < earnedLevel; ++player.CurrentLevel) {
        GrantLevelGift(*_currencyService, false);
    }
}

}  // namespace tarnwick
