/*
 * Builds the selected crime scene's room and starts play in it. The load command takes the asset
 * and bundle names from the case model, instantiates the prefab under the authored view, fits it
 * to the screen and turns the children of its Pivot into pictures that can be hit. The zoom
 * command works on that same authored view. The start command prepares the limit and the timer
 * before it sets the play state and lets touches through.
 */
#include "minigames/hidden_object/hidden_object_scene.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "core/scene/authored_search.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "engine/ui/box_collider.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/score/score_model.h"
#include "minigames/frame/touch_dispatcher.h"
#include "minigames/hidden_object/hidden_object_view.h"
#include "ui_kit/zoom/hidden_object_zoom.h"

namespace tarnwick {

namespace {

/// A small screen shows the room a little larger, and lifted clear of the tray. A long one has no height to spare for
/// that: the highest objects would lie behind the HUD.
void FitToScreen(SceneObject& visuals) {
    constexpr float kSmallScreenInches = 5;
    constexpr float kLongestAspect = 1.8F;
    const Screen& screen = Engine::Display();
    // The diagonal in pixels over the dpi gives inches. At 1280 x 720 and 320 dpi that is about
    // 1469 / 320 = 4.6, and 1280 is below 1.8 * 720 = 1296, so the screen counts as small. At 1600
    // x 720 it would fail the second test.
    const bool isSmall =
        screen.size.Length() / screen.dpi < kSmallScreenInches && screen.size.x < kLongestAspect * screen.size.y;
    visuals.GetComponent<CanvasScaler>()->ReferenceResolution.x = isSmall ? 2400 : 2560;
    visuals.GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
    visuals.Child(0)->transform.SetLocalPosition({0, isSmall ? 75.0F : 0.0F});
}

void ExtendHitZone(const SceneObject& pickup, float extension) {
    // The extension is added once per axis, not once per side: 100 x 80 with an extension of 20
    // becomes 120 x 100. Zero or less keeps the authored zone.
    if (const auto zone = pickup.GetComponentInChildren<BoxCollider>(); zone && extension > 0) {
        zone->Size = zone->GetTransform().Size() + Vec2{extension, extension};
        zone->GetTransform().SetSize(*zone->Size);
    }
}

}  // namespace

std::string LoadHOGViewCommand::AssetName() const {
    return _caseModel->CurrentlySelectedCrimeScene->VO().VisualsPrefab.AssetName;
}

std::string LoadHOGViewCommand::BundleName() const {
    return _caseModel->CurrentlySelectedCrimeScene->VO().VisualsPrefab.BundleName;
}

void LoadHOGViewCommand::OnSuccess(const std::shared_ptr<Template>& prefab) {
    const auto view = FindAuthoredComponent<BaseHiddenObjectView>("LoadHOGViewCommand");
    if (!view) {
        return;
    }
    const auto visuals = Instantiate(prefab, view->Object());
    FitToScreen(*visuals);
    // The prefab must have a first child that holds a "Pivot", and the pickups must be direct
    // children of that.
    for (const Ref<SceneObject>& pickup : visuals->Child(0)->Find("Pivot")->Children()) {
        pickup->AddComponent<UIPickup>();
        ExtendHitZone(*pickup, static_cast<float>(_gameConfigDatabase->CommonConfig->ExtensionHitZoneSize));
    }
}

void HOGAddZoomViewCommand::Execute() {
    if (const auto view = FindAuthoredComponent<BaseHiddenObjectView>("HOGAddZoomViewCommand")) {
        HiddenObjectZoomView::AddTo(view->Node(), *_gameConfigDatabase);
    }
}

void StartHiddenObjectClassicCommand::Execute() {
    const ICrimeSceneModel& crimeScene = *_caseModel->CurrentlySelectedCrimeScene;
    const bool isTimed = crimeScene.VO().GameplayModeType == GameplayModeType::HiddenObjectBeatTheClock;
    // Untimed modes get a limit of 0 and a Normal timer. In the timed mode the limit depends on
    // the stars already attained.
    const std::chrono::seconds limit(
        isTimed ? _gameConfigDatabase->HiddenObjectGameConfig->SecondsForStar.For(crimeScene.StarsAttained) : 0);
    _scoreModel->InitialInterval = limit;
    // The HUD starts this timer when the state changes, so it must exist by then.
    const auto timer = _gameTimerService->CreateTimer(GameTimerIds::Gameplay, limit,
                                                      isTimed ? GameTimerType::Countdown : GameTimerType::Normal);
    // The handler captures the play model and not this command, so it does not depend on the
    // command still existing when time runs out.
    timer->ElapsedSignal.AddOnce(_playModel.Get(),
                                 [play = _playModel.Get()] { play->State.SetValue(PlayState::TimerExpired); });
    _playModel->State.SetValue(PlayState::Ready);
    _touchDispatcher->SetTouchesEnabled(true);
}

}  // namespace tarnwick
