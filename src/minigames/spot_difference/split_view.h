#pragma once

#include "content/commands/load_asset_commands.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class ICaseModel;
class IGameConfigDatabase;
class IGameTimerService;
class IPickupTouchDispatcher;
class IPlayModel;
class IRoutineRunner;

/// Marks the root of the "SpotTheDifference" scene, under which the split view is built.
class SpotTheDifferenceView : public Component {};

/// The layout of the split view, on a screen of this many inches across.
struct SplitLayout {
    static constexpr float kBarWidth = 30;
    static constexpr float kHalfBar = kBarWidth / 2;

    /// The canvas's width: a phone shows the scene a little larger.
    float ReferenceWidth = 2560;
    /// How far the pictures are raised, clear of a phone's tray.
    float Raise = 0;

    static SplitLayout ForScreen(float diagonalInches);
    float HalfWidth() const { return ReferenceWidth / 2 - kHalfBar; }
    /// The horizontal place of both pictures for framing 0, 1 or 2, with a mask that was `maskWidth` wide when made.
    static float Framing(int framing, float maskWidth) {
        return maskWidth / 2 - 500 + 500 * static_cast<float>(framing);
    }
};

/// Whether the core of a picture centred at `position` lies in the left half, below the HUD and above the tray.
bool IsInLeftHalf(Vec2 position, Vec2 size, float visibleShare, const SplitLayout& layout, float canvasHeight,
                  float hudSize, float traySize);

/// Shows the selected crime scene's visuals twice, side by side, in one of three framings, and makes the objects
/// that lie wholly in view into pickups.
class LoadSTDViewCommand : public LoadAssetCommandBase<Template> {
    std::string AssetName() const override;
    std::string BundleName() const override;
    void OnSuccess(const std::shared_ptr<Template>& prefab) override;
    void OnFinally() override {}
    Routine Layout(std::shared_ptr<Template> prefab);
    void SplitPictures(const Ref<SceneObject>& visuals, const SplitLayout& layout);

    Inject<ICaseModel> _caseModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IRoutineRunner> _routineRunner{this};
};

/// Starts play: the clock counts up, and taps count.
class StartSpotTheDifferenceCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
};

/// Makes the split view deaf to the pointer once play has ended.
class DiasbleInputRaycasterFromSTDCrimeSceneCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
