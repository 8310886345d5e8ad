/*
 * Prepares the game and starts it. PrepareGame registers the types and hands the engine two
 * functions, one binding services into an injector and one binding mediators; StartGame then loads
 * the first scene and applies the settings of the run. Types and bindings have to be in place
 * before the scene load, since the scene may need them.
 */
#include "app/game.h"

#include "app/game_types.h"
#include "config/build/build_tooling.h"
#include "content/asset_provider.h"
#include "content/provider/bundle_asset_provider.h"
#include "content/provider/bundle_loader.h"
#include "core/tween/tween.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/ui/selectable.h"
#include "frame/contexts/base_context.h"
#include "frame/logging/abstract_logger.h"
#include "frame/logging/game_logger.h"
#include "frame/services/runners.h"
#include "frame/services/service_runner.h"
#include "localization/extended_localization_manager.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/localized_texts.h"
#include "localization/time_format_utils.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/widgets/text_os_font_enforcer.h"

#if TARNWICK_DEBUGGER
#include "app/debugger/debugger_object.h"
#endif

namespace tarnwick {
namespace {

constexpr int kTargetFrameRate = 30;

void BindApplicationServices(Injector& injector) {
    injector.Bind<IBundleLoader>().ToSingleton<ContentManagerWrapper>().CrossContext();
    injector.Bind<IAssetProvider>().ToSingleton<AssetProvider>().CrossContext();
    injector.Bind<AbstractLogger>().ToSingleton<GameLogger>().CrossContext();
    // One ServiceRunner stands behind all three interfaces, so updates, routines and time come
    // from the same object.
    injector.Bind<IUpdateRunner, IRoutineRunner, ITimeDispatcher>().ToSingleton<ServiceRunner>().CrossContext();
    // This manager is built here and bound as a value, while the other services are given by type
    // and left to the injector to make.
    injector.Bind<ILocalizationManager, IExtendedLocalizationManager>()
        .ToValue(std::make_shared<ExtendedLocalizationManager>())
        .CrossContext();
    injector.Bind<ITimeFormatUtils>().ToSingleton<TimeFormatUtils>().CrossContext();
}

void BindMediatorsOfEveryContext(MediationBinder& mediations) {
    mediations.Bind<LocalizationComponentView, LocalizationComponentMediator>();
}

/// The settings of a run, applied once the first scene has woken.
class TarnwickInitialization {
public:
    static void Init() {
        Engine::Time().targetFrameRate = kTargetFrameRate;
        Engine::Get<Input>().MultiTouchEnabled = false;
        SetupRequiredOSFontLanguages();
        FixDepthBuffer();
        Tween::UseLibrary(BuildInfo::AppTweenLibId());
        // Each call adds another handler, so a second Init would play the tap sound twice for one
        // click.
        Selectable::OnClickSound().Add([] { Audio::Get().PlaySound(SoundEventNames::ButtonTapSuccess); });
    }

private:
    static void SetupRequiredOSFontLanguages() {
        using enum SystemLanguage;
        // Assigns the whole set, replacing earlier contents instead of adding to them.
        TextOSFontEnforcer::OSFontRequiredLanguages() =
            {Chinese, ChineseSimplified, ChineseTraditional, Korean, Japanese};
    }

    // Makes a camera that clears depth but draws nothing, because its culling mask is empty. Its
    // object is kept across scenes, or the clearing would end with the scene it was made in.
    static void FixDepthBuffer() {
        const auto object = SceneObject::Create("DepthBufferFixer");
        object->KeepAcrossScenes();
        const auto camera = object->AddComponent<Camera>();
        camera->ClearMode = CameraClear::Depth;
        camera->CullingMask.clear();
    }
};

}  // namespace

void PrepareGame() {
    RegisterGameTypes();
    Engine::Get<ApplicationBindings>() = {BindApplicationServices, BindMediatorsOfEveryContext};
}

void StartGame() {
    PrepareGame();
    LoadScene("Startup");
#if TARNWICK_DEBUGGER
    AddDebuggerToFirstScene();
#endif
    TarnwickInitialization::Init();
}

}  // namespace tarnwick
