#pragma once

#include <string>

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class Animator;
class Image;
class Pickup;
class Text;

enum class TrayItemState { Hidden, Hiding, Showing, Shown };

/// One slot of the tray. It names an object to find, and while it is held shows that object's outline, then its
/// picture.
class UITrayItem : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Text> ItemText;
    Ref<Text> LoadingPercentage;
    Ref<SceneObject> PreviewGO;
    Ref<Image> PreviewOverlayGO;
    Ref<Image> PreviewItemGO;
    Ref<SceneObject> WithItem;
    Ref<SceneObject> WithNoItem;
    Ref<SceneObject> ButtonGroup;

    /// Whether presses and releases have an effect.
    bool PreviewEnabled = true;
    // A finger's press and release, which the tray passes back to one slot at a time.
    Event<> Pressed;
    Event<> Released;

    void Describe(Fields& fields) override;

    const Ref<Pickup>& GetPickup() const { return _pickup; }
    bool HasPickup(const Ref<Pickup>& pickup) const { return _pickup == pickup; }
    bool IsActive() const { return static_cast<bool>(_pickup); }
    bool PreviewActive() const { return _state == TrayItemState::Showing || _state == TrayItemState::Shown; }

    void SetData(const Ref<Pickup>& pickup, const std::string& itemText, float previewWaitSeconds);
    void Activate();
    /// Empties it.
    void Deactivate();

    void OnPointerDown();
    void OnPointerUp();

    /// It is grey while its object is out of view.
    void SetIsInHitzone(bool isInHitzone);
    void SetGrayButtonExcept(const Ref<Pickup>& pickup) const { FadeButton(!HasPickup(pickup)); }
    void SetButtonToNormal() const { FadeButton(false); }
    void Highlight() const;
    void Unhighlight() const;

private:
    void OnCreated() override;
    void OnPointerDown(PointerEventData& /*event*/) override { Pressed.Dispatch(); }
    void OnPointerUp(PointerEventData& /*event*/) override { Released.Dispatch(); }
    void HidePreview();
    Routine RevealPreview();
    void OnPreviewAnimationComplete();
    void FadeButton(bool toGray) const;

    Ref<Animator> _animator;
    Ref<Animator> _highlightAnimator;
    Ref<Pickup> _pickup;
    RoutineHandle _previewRoutine;
    TrayItemState _state = TrayItemState::Hidden;
    bool _isInHitzone = true;
    float _previewWaitSeconds = 0;
};

}  // namespace tarnwick
