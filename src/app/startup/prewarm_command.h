/*
 * Forces a set of services into existence early, so that later code finds them built instead of
 * paying for their creation at first use. The work happens through injection alone: each field
 * asks the injector for one service, and Execute has nothing left to do. The fields are therefore
 * the command's whole effect, although nothing reads them. C++ initializes members in declaration
 * order, so moving a line moves that service in the sequence.
 */
#pragma once

#include "analytics/economy_analytics.h"
#include "analytics/onboarding/onboarding_analytics_service_interface.h"
#include "analytics/screen_analytics.h"
#include "case/dialogs/script_manager.h"
#include "case/model/game_model.h"
#include "config/game_config_database_interface.h"
#include "di/command.h"
#include "economy/energy/energy_service_interface.h"
#include "economy/ledger/purchase_ledger.h"
#include "economy/purchase/in_app_purchase_service.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/lifecycle/application_model.h"
#include "frame/logging/abstract_logger.h"
#include "frame/services/runners.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_service_interface.h"
#include "profile/saving/case_progression_save_service.h"
#include "profile/saving/save_buffer.h"
#include "profile/saving/save_with_backend_service.h"
#include "profile/storage/disk_providers.h"
#include "profile/time_service_interface.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/flow/cutscene_service_interface.h"
#include "ui_kit/input/back_button.h"
#include "ui_kit/loading/loading_tips.h"
#include "ui_kit/pools/object_pool.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

/// Has the services that need no scene created, in this order and in the common context, by being injected with them.
class PrewarmIndependantServiceCommand : public Command {
public:
    // By the time this runs the fields have been injected, which was the purpose of the command.
    void Execute() override {}

private:
    // Removing a field as unused would postpone that service's creation until something else first
    // asks for it.
    Inject<IEnergyService> _energyService{this};
    Inject<IObjectPool> _objectPool{this};
    Inject<AbstractLogger> _abstractLogger{this};
    Inject<IGameBindingsModel> _gameBindingsModel{this};
    Inject<IGameBindingsProvider> _gameBindingsProvider{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IPlayerService> _playerService{this};
    Inject<ITimeService> _timeService{this};
    Inject<IUpdateRunner> _updateRunner{this};
    Inject<ICutsceneService> _cutsceneService{this};
    Inject<IExtendedLocalizationManager> _extendedLocalizationManager{this};
    Inject<IScriptManager> _scriptManager{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<IPopupManager> _popupManager{this};
    // Two providers share the IReadDiskProvider type, so the name tells their bindings apart. Each
    // string must match the name used where the provider is bound.
    Inject<IReadDiskProvider> _jsonDiskProvider{this, "JSONDiskProvider"};
    Inject<IReadDiskProvider> _compressedBinaryJSONDiskProvider{this, "CompressedBinaryJSONDiskProvider"};
    Inject<IWriteDiskProvider> _writeDiskProvider{this};
    Inject<IAudioSettingsService> _audioSettingsService{this};
    Inject<IBackButtonPressedService> _backButtonPressedService{this};
    Inject<LoadingScreenTipsProvider> _loadingScreenTipsProvider{this};
    Inject<ICaseProgressionSaveService> _caseProgressionSaveService{this};
    Inject<SaveWithBackendService> _saveWithBackendService{this};
    Inject<InAppPurchaseTransactionModel> _inAppPurchaseTransactionModel{this};
    Inject<IAnalyticsEconomyService> _analyticsEconomyService{this};
    Inject<IAnalyticsDownloadService> _analyticsDownloadService{this};
    Inject<IAnalyticsOnboardingService> _analyticsOnboardingService{this};
    // Being declared last, the save buffer is requested after the player, game and save services
    // above; a new service belongs after those it should follow.
    Inject<ISaveBuffer> _saveBuffer{this};
};

}  // namespace tarnwick
