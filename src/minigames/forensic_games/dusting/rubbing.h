#pragma once

#include "di/inject.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "minigames/forensic_games/dusting/dust_mask.h"
#include "minigames/forensic_games/dusting/dusting_model.h"

namespace tarnwick {

class Image;

// From the finger to the end of the game. The dusting context injects these three itself.

/// Reports where the finger rubs, in steps that leave no gap however fast it moves.
class DustingInputDispatcher : public Component,
                               public InjectionTarget,
                               public IPointerDownHandler,
                               public IInitializePotentialDragHandler,
                               public IDragHandler {
public:
    /// The cover.
    Ref<SceneObject> targetTransform;

    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.UseDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;

private:
    Inject<DustingPointerPositionChangedSignal> _pointerPositionChangedSignal{this};
};

/// Lays out the two pictures, and rubs the cover away where the finger goes.
class CameraMasking : public Component, public InjectionTarget {
public:
    /// Each has its pivot at the bottom left, and a parent of its own.
    Ref<Image> Cover;
    Ref<Image> Clue;
    /// A readable picture, whose alpha is the shape of one dab.
    std::shared_ptr<Sprite> Brush;

    void Describe(Fields& fields) override;
    void PostConstruct() override;
    /// Throws outside the states from `Init` to `Dusting`.
    const DustMask& Mask() const { return _mask.value(); }

private:
    void OnStateChanged(DustingState state);
    void LayOut(Image& picture, float scale, Vec2 offset) const;
    void Dab(Vec2 pointOnCover);
    void OnLateUpdate() override;

    Inject<DustingMaskChangedSignal> _maskChangedSignal{this};
    Inject<DustingStateChangedSignal> _stateChangedSignal{this};
    Inject<DustingModel> _dustingModel{this};
    Inject<DustingPointerPositionChangedSignal> _pointerPositionChangedSignal{this};
    std::optional<DustMask> _mask;
    bool _isDirty = false;
};

/// Says when enough of the cover is gone.
class DustingMinigameTextureCheck : public Component, public InjectionTarget {
public:
    Ref<CameraMasking> Masking;

    void Describe(Fields& fields) override;
    void PostConstruct() override;

private:
    void OnStateChanged(DustingState state);
    void Check();

    Inject<CoverTextureClearedSignal> _coverTextureClearedSignal{this};
    Inject<DustingMaskChangedSignal> _maskChangedSignal{this};
    Inject<DustingStateChangedSignal> _stateChangedSignal{this};
    Inject<DustingModel> _dustingModel{this};
    int _initialClearPixelsCount = 0;
};

}  // namespace tarnwick
