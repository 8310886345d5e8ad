/*
 * Offers debug buttons for a crime scene and carries out what they ask for. The module's buttons
 * send signals through the injection binder, while the command classes change the heatmap,
 * hit-zone and hints models. GameplayDebugger turns the pickup touch signals into heatmap touches
 * and draws the overlay from the two models. The recorded touches serve twice: the overlay draws
 * them as boxes, and the hit-zone view uses the successful ones to find earlier pickups.
 */
#include "cheats/gameplay_debugger_module.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/imgui/gui.h"
#include "engine/imgui/gui_drawing.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/score/score_model.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {
namespace {

// The command, path and label of kEndGameWithScore all spell out this amount, so change them
// together.
constexpr int kEndGameScore = 5000000;

// One button's texts. OnLoad() and OnUnload() share the rows, so a button is removed under the
// same command and path that it was registered with.
struct Row {
    const char* command;
    const char* path;
    const char* help;
};

constexpr Row kEndGame{"gameplay.endgame", "gameplay/endgame", "End game"};
constexpr Row kEndGameWithScore{"gameplay.endgame.5mpts", "gameplay/endgame_with_5mpts", "End game w/ 5M pts"};
constexpr Row kEnableHeatmap{"gameplay.heatmap.enable", "gameplay/heatmap/enable", "Enable heatmap"};
constexpr Row kDisableHeatmap{"gameplay.heatmap.disable", "gameplay/heatmap/disable", "Disable heatmap"};
constexpr Row kAllHitZones{"gameplay.hitzones.enable.all", "gameplay/hitzones/enable/all", "Enable all hit zones"};
constexpr Row kCurrentHitZones{"gameplay.hitzones.enable.current", "gameplay/hitzones/enable/current",
                               "Enable current hit zones"};
constexpr Row kDisableHitZones{"gameplay.hitzones.disable", "gameplay/hitzones/disable", "Disable pickup hit zones"};
constexpr Row kEnableHints{"gameplay.hints.inactivity.enable", "gameplay/hints/inactivity/enable",
                           "Enable inactivity hint"};
constexpr Row kDisableHints{"gameplay.hints.inactivity.disable", "gameplay/hints/inactivity/disable",
                            "Disable inactivity hint"};

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kMarkText{0, 0, 0, 1};
/// Clear of the ids that the debugger's own windows take.
constexpr int kLabelsWindowId = 7000;

/// Every pickup of the scenes loses its hit area.
void HideAllHitZones() {
    // Inactive pickups are included, so none keeps its area when it becomes active again.
    for (const Ref<UIPickup>& pickup : FindComponents<UIPickup>(Inactive::Include)) {
        pickup->ShowHitZone = false;
        pickup->HideImage(UIPickup::ItemType::Hit);
    }
}

// Accepts an empty reference and a pickup without a view, and does nothing for either.
void ShowHitZone(const Ref<Pickup>& pickup) {
    if (!pickup) {
        return;
    }
    if (const Ref<UIPickup> view = pickup->GetComponent<UIPickup>()) {
        view->ShowImage(UIPickup::ItemType::Hit);
    }
}

}  // namespace

void HeatmapModel::Reset() {
    _failedTouches.clear();
    _succeededTouches.clear();
    _enabled = false;
}

// Signals without an argument go through Dispatcher. The score and hit-zone buttons need a value
// as well, so they call a member function.
void GameplayDebuggerModule::OnLoad() {
    RegisterCommandButton(kEndGame.command, kEndGame.path, kEndGame.help, Dispatcher<EndSignal>());
    RegisterCommandButton(kEndGameWithScore.command, kEndGameWithScore.path, kEndGameWithScore.help,
                          [this](const std::vector<std::string>& /*argv*/) { return EndGameWithScore(); });
    RegisterCommandButton(kEnableHeatmap.command, kEnableHeatmap.path, kEnableHeatmap.help,
                          Dispatcher<EnableHeatmapSignal>());
    RegisterCommandButton(kDisableHeatmap.command, kDisableHeatmap.path, kDisableHeatmap.help,
                          Dispatcher<DisableHeatmapSignal>());
    RegisterCommandButton(
        kAllHitZones.command, kAllHitZones.path, kAllHitZones.help,
        [this](const std::vector<std::string>& /*argv*/) { return EnableHitZones(HitZoneMode::All); });
    RegisterCommandButton(
        kCurrentHitZones.command, kCurrentHitZones.path, kCurrentHitZones.help,
        [this](const std::vector<std::string>& /*argv*/) { return EnableHitZones(HitZoneMode::Current); });
    RegisterCommandButton(kDisableHitZones.command, kDisableHitZones.path, kDisableHitZones.help,
                          Dispatcher<DisableHitZonesSignal>());
    RegisterCommandButton(kEnableHints.command, kEnableHints.path, kEnableHints.help,
                          Dispatcher<EnableInactivityHintsSignal>());
    RegisterCommandButton(kDisableHints.command, kDisableHints.path, kDisableHints.help,
                          Dispatcher<DisableInactivityHintsSignal>());
}

// A row added to OnLoad() must be added to this list too, or its button outlives the module.
void GameplayDebuggerModule::OnUnload() {
    for (const Row& row : {kEndGame, kEndGameWithScore, kEnableHeatmap, kDisableHeatmap, kAllHitZones, kCurrentHitZones,
                           kDisableHitZones, kEnableHints, kDisableHints}) {
        UnregisterCommandButton(row.command, row.path);
    }
}

// The score is written before the end signal, so that whatever handles the end finds it in place.
// The two lookups are independent: without a score model the scene still ends, with its score
// untouched. The result is "0" in every case.
std::string GameplayDebuggerModule::EndGameWithScore() {
    if (Injector* binder = InjectionBinder()) {
        if (const auto score = binder->TryGet<IScoreModel>()) {
            score->Score = kEndGameScore;
        }
        if (const auto end = binder->TryGet<EndSignal>()) {
            end->Dispatch();
        }
    }
    return "0";
}

// The mode travels as the signal's argument. Without a binder or a bound signal nothing happens,
// and the result is still "0".
std::string GameplayDebuggerModule::EnableHitZones(HitZoneMode mode) {
    if (Injector* binder = InjectionBinder()) {
        if (const auto signal = binder->TryGet<EnableHitZonesSignal>()) {
            signal->Dispatch(mode);
        }
    }
    return "0";
}

// Runs once the injected members are ready, since it subscribes to them at once. Touches are
// recorded whatever the heatmap's state, and the layer's condition is the same one that OnGui()
// checks before it draws labels.
void GameplayDebugger::PostConstruct() {
    _pickupTouchSucceededSignal->Add(
        this, [this](const Ref<Pickup>& /*pickup*/) { _addHeatmapTouchSignal->Dispatch(DebugTouchType::Success); });
    _pickupTouchFailedSignal->Add(this, [this] { _addHeatmapTouchSignal->Dispatch(DebugTouchType::Failure); });
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &GameplayDebugger::OnGui);
    Engine::Get<ImGuiLayer>().ShowWhile(*this,
                                        [this] { return _heatmapModel->Enabled() || _hitZonesModel->Enabled(); });
}

void GameplayDebugger::OnDestroyed() {
    _pickupTouchSucceededSignal->RemoveAll(this);
    _pickupTouchFailedSignal->RemoveAll(this);
}

// Centres the box on the tap and turns the y axis over, because taps count from the bottom and the
// GUI from the top. On a screen 600 high, a tap at (100, 50) gives x = 100 - 15 = 85 and y = 600 -
// 50 - 10 = 540.
Vec2 GameplayDebugger::BoxCorner(Vec2 tap, float screenHeight) {
    return {tap.x - kTouchBoxWidth / 2, screenHeight - tap.y - kTouchBoxHeight / 2};
}

void GameplayDebugger::OnGui() {
    const bool heatmap = _heatmapModel->Enabled();
    const bool hitZones = _hitZonesModel->Enabled();
    if (heatmap || hitZones) {
        // The labels, in a column on a box of their own at the top left.
        gui::BeginOverlay(kLabelsWindowId, {20, 20}, gui::Skin{});
        if (heatmap) {
            gui::Label("HEATMAP ENABLED", kGreen);
        }
        if (hitZones) {
            gui::Label(fmt::format("HITZONES ENABLED: {}", EnumName(_hitZonesModel->HitZoneMode())), kGreen);
        }
        gui::EndWindow();
    }
    // Hit zones alone need only their label; the boxes belong to the heatmap.
    if (!heatmap) {
        return;
    }
    // Taps are stored unconverted and placed on every draw, so they follow the current screen
    // height.
    const float screenHeight = Engine::Display().size.y;
    // A tap is a box of its colour with an "X" in the middle.
    const Vec2 mark = gui::MeasureText("X");
    const auto drawTaps = [&](const std::vector<DebugTouchData>& taps, Color tint) {
        for (const DebugTouchData& tap : taps) {
            const Vec2 corner = BoxCorner(tap.TapPosition, screenHeight);
            gui::DrawFilledRect({corner.x, corner.y, kTouchBoxWidth, kTouchBoxHeight}, tint);
            // Half of the space left over goes on each side: a mark 8 wide and 14 high starts 11
            // right of the corner and 3 below it.
            gui::DrawText({corner.x + (kTouchBoxWidth - mark.x) / 2, corner.y + (kTouchBoxHeight - mark.y) / 2}, "X",
                          kMarkText);
        }
    };
    // Failed taps are drawn first, so a successful one lies on top where boxes overlap.
    drawTaps(_heatmapModel->FailedTouches(), kRed);
    drawTaps(_heatmapModel->SucceededTouches(), kGreen);
}

// Reads the position and the active pool at the moment it runs, so it has to run before the next
// touch replaces the position. The pickups are kept with the tap, for the `All` mode of the hit
// zones.
void AddHeatmapTouchCommand::Execute() {
    DebugTouchData touch{
        .TapPosition = _touchDispatcher->LastTouchPosition, .ActivePickups = _playModel->ActivePool(), .VisualRef = {}};
    auto& list =
        *_touchType == DebugTouchType::Success ? _heatmapModel->SucceededTouches() : _heatmapModel->FailedTouches();
    list.push_back(std::move(touch));
}

void EnableHeatmapCommand::Execute() {
    _heatmapModel->SetEnabled(true);
}

// Only hides the heatmap. The taps stay and new ones are still added, so enabling it again shows
// them all; Reset() is what clears them.
void DisableHeatmapCommand::Execute() {
    _heatmapModel->SetEnabled(false);
}

// The mode is set before the update signal, because the view update reads it to choose the
// pickups.
void EnableHitZonesCommand::Execute() {
    _hitZonesModel->SetEnabled(true);
    _hitZonesModel->SetHitZoneMode(*_hitZoneDebuggerType);
    _updateHitZonesViewSignal->Dispatch();
}

// The mode and the recorded taps are left as they are.
void DisableHitZonesCommand::Execute() {
    _hitZonesModel->SetEnabled(false);
    HideAllHitZones();
}

void HideHitZonesCommand::Execute() {
    HideAllHitZones();
}

// Every area is hidden first and the wanted ones are then shown, so a pickup that has left the
// pool does not keep its area. With A and B in the pool and one hit recorded with B and C,
// `Current` shows A and B, and `All` shows A, B and C.
void UpdateHitZonesViewCommand::Execute() {
    for (const Ref<UIPickup>& pickup : FindComponents<UIPickup>(Inactive::Include)) {
        pickup->ShowHitZone = true;
        pickup->HideImage(UIPickup::ItemType::Hit);
    }
    for (const Ref<Pickup>& pickup : _playModel->ActivePool()) {
        ShowHitZone(pickup);
    }
    // Only successful taps count here. They are recorded with the heatmap off too, so this mode
    // does not depend on it.
    if (_hitZonesModel->HitZoneMode() == HitZoneMode::All) {
        for (const DebugTouchData& touch : _heatmapModel->SucceededTouches()) {
            for (const Ref<Pickup>& pickup : touch.ActivePickups) {
                ShowHitZone(pickup);
            }
        }
    }
}

// The flag is set first, so that whatever the start signal triggers already sees hints enabled.
void EnableInactivityHintsCommand::Execute() {
    _hintsModel->InactivityHintsEnabled = true;
    _startInactivityHintsTimerSignal->Dispatch();
}

// The reverse order of enabling: the timer is told to stop while the flag is still set.
void DisableInactivityHintsCommand::Execute() {
    _stopInactivityHintsTimerSignal->Dispatch();
    _hintsModel->InactivityHintsEnabled = false;
}

void DisableTouchDispatcherCommand::Execute() {
    _touchDispatcher->SetTouchesEnabled(false);
}

void EnableTouchDispatcherCommand::Execute() {
    _touchDispatcher->SetTouchesEnabled(true);
}

// A toggle, unlike the enable and disable pairs above: running it twice restores the earlier
// value.
void EnableUnrestrictedPickupsCommand::Execute() {
    _applicationModel->IsUnrestrictedPickups = !_applicationModel->IsUnrestrictedPickups;
}

}  // namespace tarnwick
