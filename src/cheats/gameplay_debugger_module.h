#pragma once

#include <vector>

#include "cheats/context_debugger_module.h"
#include "di/command.h"
#include "engine/event/ref.h"
#include "engine/math/vec.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/component.h"

namespace tarnwick {

class ApplicationModel;
class IHintsModel;
class IPickupTouchDispatcher;
class IPlayModel;
class Pickup;
struct PickupTouchFailedSignal;
struct PickupTouchSucceededSignal;
struct StartInactivityHintsTimerSignal;
struct StopInactivityHintsTimerSignal;

enum class HitZoneMode { All, Current };
TARNWICK_ENUM(HitZoneMode, All, Current);
enum class DebugTouchType { Success, Failure };

/// One recorded tap and the pickups that were on offer then.
struct DebugTouchData {
    /// Screen pixels from the bottom left, as the touch dispatcher reports them.
    Vec2 TapPosition;
    std::vector<Ref<Pickup>> ActivePickups;
    /// Kept for a marker object; nothing sets it.
    Ref<SceneObject> VisualRef;
};

struct AddHeatmapTouchSignal : Signal<DebugTouchType> {};
struct EnableHeatmapSignal : Signal<> {};
struct DisableHeatmapSignal : Signal<> {};
struct EnableHitZonesSignal : Signal<HitZoneMode> {};
struct DisableHitZonesSignal : Signal<> {};
struct UpdateHitZonesViewSignal : Signal<> {};
struct EnableInactivityHintsSignal : Signal<> {};
struct DisableInactivityHintsSignal : Signal<> {};

/// The taps of the crime scene, recorded whether or not the heatmap shows them.
class IHeatmapModel {
public:
    virtual ~IHeatmapModel() = default;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual std::vector<DebugTouchData>& FailedTouches() = 0;
    virtual std::vector<DebugTouchData>& SucceededTouches() = 0;
    /// Forgets the taps and hides the heatmap.
    virtual void Reset() = 0;
};

class HeatmapModel : public IHeatmapModel {
public:
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    std::vector<DebugTouchData>& FailedTouches() override { return _failedTouches; }
    std::vector<DebugTouchData>& SucceededTouches() override { return _succeededTouches; }
    void Reset() override;

private:
    bool _enabled = false;
    std::vector<DebugTouchData> _failedTouches;
    std::vector<DebugTouchData> _succeededTouches;
};

/// Whether the pickups' hit areas are shown, and which.
class IHitZonesModel {
public:
    virtual ~IHitZonesModel() = default;
    virtual tarnwick::HitZoneMode HitZoneMode() const = 0;
    virtual void SetHitZoneMode(tarnwick::HitZoneMode mode) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    /// Hides them; the mode stays.
    virtual void Reset() = 0;
};

class HitZonesModel : public IHitZonesModel {
public:
    tarnwick::HitZoneMode HitZoneMode() const override { return _mode; }
    void SetHitZoneMode(tarnwick::HitZoneMode mode) override { _mode = mode; }
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }
    void Reset() override { _enabled = false; }

private:
    tarnwick::HitZoneMode _mode = tarnwick::HitZoneMode::All;
    bool _enabled = false;
};

/// The debugger module "gameplay": ends the crime scene, shows taps and hit areas and switches the inactivity
/// hints. Its debug context loads it with the crime scene; it stays loaded after the scene until it is unloaded.
class GameplayDebuggerModule : public ContextDebuggerModule {
public:
    void OnLoad() override;
    void OnUnload() override;

private:
    std::string EndGameWithScore();
    std::string EnableHitZones(HitZoneMode mode);
};

/// Records the crime scene's taps and draws them, with the hit-zone mode, over the game.
class GameplayDebugger : public Component, public InjectionTarget {
public:
    static constexpr float kTouchBoxWidth = 30;
    static constexpr float kTouchBoxHeight = 20;

    void PostConstruct() override;
    /// Where a tap's box goes, in pixels from the top left of a screen of that height.
    static Vec2 BoxCorner(Vec2 tap, float screenHeight);

protected:
    void OnDestroyed() override;

private:
    void OnGui();

    Inject<PickupTouchSucceededSignal> _pickupTouchSucceededSignal{this};
    Inject<PickupTouchFailedSignal> _pickupTouchFailedSignal{this};
    Inject<AddHeatmapTouchSignal> _addHeatmapTouchSignal{this};
    Inject<UpdateHitZonesViewSignal> _updateHitZonesViewSignal{this};
    Inject<IHeatmapModel> _heatmapModel{this};
    Inject<IHitZonesModel> _hitZonesModel{this};
};

/// Records the tap that the touch dispatcher has just handled.
class AddHeatmapTouchCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IHeatmapModel> _heatmapModel{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
    Inject<DebugTouchType> _touchType{this};
};

class EnableHeatmapCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IHeatmapModel> _heatmapModel{this};
};

class DisableHeatmapCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IHeatmapModel> _heatmapModel{this};
};

class EnableHitZonesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IHitZonesModel> _hitZonesModel{this};
    Inject<UpdateHitZonesViewSignal> _updateHitZonesViewSignal{this};
    Inject<HitZoneMode> _hitZoneDebuggerType{this};
};

class DisableHitZonesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IHitZonesModel> _hitZonesModel{this};
};

/// Hides every hit area and leaves the model alone.
class HideHitZonesCommand : public Command {
public:
    void Execute() override;
};

/// Shows the hit areas of the pickups on offer, and in mode `All` those on offer at any recorded hit.
class UpdateHitZonesViewCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayModel> _playModel{this};
    Inject<IHeatmapModel> _heatmapModel{this};
    Inject<IHitZonesModel> _hitZonesModel{this};
};

class EnableInactivityHintsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IHintsModel> _hintsModel{this};
    Inject<StartInactivityHintsTimerSignal> _startInactivityHintsTimerSignal{this};
};

class DisableInactivityHintsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IHintsModel> _hintsModel{this};
    Inject<StopInactivityHintsTimerSignal> _stopInactivityHintsTimerSignal{this};
};

/// Taps on the open debugger window do not reach the pickups.
class DisableTouchDispatcherCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
};

class EnableTouchDispatcherCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
};

/// Flips whether a hidden-object scene that is being prepared offers every one of its pickups.
class EnableUnrestrictedPickupsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ApplicationModel> _applicationModel{this};
};

}  // namespace tarnwick
