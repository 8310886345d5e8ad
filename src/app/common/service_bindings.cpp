#include "app/common/common_bindings.h"

#include "case/model/game_model.h"
#include "economy/ledger/purchase_ledger.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/lifecycle/application_model.h"
#include "frame/logging/abstract_logger.h"
#include "frame/logging/game_logger.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/player_progression_strategies.h"
#include "screens/age_gate/age_gate_model.h"
#include "screens/audio/audio_settings.h"
#include "screens/audio/audio_settings_service.h"
#include "screens/input/back_button.h"
#include "screens/pools/object_pool.h"
#include "screens/popups/popup_manager.h"
#include "screens/popups/popup_manager_interfaces.h"

namespace tarnwick {

void BindServices(Injector& injector) {
    injector.Bind<AbstractLogger>("NullLogger").ToSingleton<NullLogger>().CrossContext();

    injector.Bind<IGameBindingsModel>().ToSingleton<GameBindingsModel>().CrossContext();
    injector.Bind<IPlayerProgressionWriterStrategy>().ToSingleton<CompressedPlayerProgressionStrategy>().CrossContext();
    injector.Bind<IObjectPool>().ToSingleton<ObjectPool>().CrossContext();
    injector.Bind<IAudioSettingsService>().ToSingleton<AudioSettingsService>().CrossContext();
    injector.Bind<IBackButtonPressedService>().ToSingleton<AndroidBackButtonPressedService>().CrossContext();
    injector.Bind<IPopupManager, IPopupDisplayRegistry>().ToSingleton<PopupManager>().CrossContext();

    injector.Bind<IPlayerProgressionReaderStrategy>("PlainTextPlayerProgressionStrategy")
        .ToSingleton<PlainTextPlayerProgressionStrategy>()
        .CrossContext();
    injector.Bind<IPlayerProgressionReaderStrategy>("CompressedPlayerProgressionStrategy")
        .ToSingleton<CompressedPlayerProgressionStrategy>()
        .CrossContext();

    injector.ShareSingletons<
        ApplicationModel,
        PlayerProgressionService,
        PlayerModel,
        AgeGateModel,
        GameModel,
        InAppPurchaseTransactionModel>();

    // Only the common context sees these, so the save buffer must first be asked for here.
    injector.Bind<int>("SaveFrameBufferInterval").ToValue(1);
}

void BindBackend(Injector&, const SceneObject&) {}

}  // namespace tarnwick
