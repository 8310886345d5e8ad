#pragma once

#include <string>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class IGameConfigDatabase;
class ITraitModel;
class Image;
class Text;
struct IdentifySuspectsWithTraitSignal;
struct StopIdentifySuspectWithTraitSignal;

/// A trait's icon, or an empty slot. It describes the trait for as long as a finger is held on it.
class SuspectTraitListElementView : public MediatedView,
                                    public IPointerDownHandler,
                                    public IPointerUpHandler,
                                    public IPointerExitHandler,
                                    public IUpdateSelectedHandler {
public:
    Ref<Image> traitIcon;
    Ref<SceneObject> infoBubble;
    Ref<Text> infoBubbleLabel;
    Ref<SceneObject> checkmark;
    Ref<SceneObject> infoIcon;
    std::string SelectedAnimationKey = "Anim_SuspectTraitSelect";
    std::string CheckMarkAnimationKey = "Anim_Checkmark";
    /// Whether it describes a suspect rather than the culprit.
    bool isSuspect = false;
    /// Off, a press describes nothing, and the hint that it would is not drawn either.
    bool EnableInput = true;
    /// Every frame of a press, and at its end.
    Event<> TraitSelectionUpdate;
    Event<> TraitSelectionLost;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    /// Null for an empty slot.
    std::shared_ptr<ITraitModel> CastedData() const;

    Promise<> PlaySelectedAnimation() const;
    Promise<> PlayCheckMarkAnimation() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnUpdateSelected() override { TraitSelectionUpdate.Dispatch(); }

private:
    bool _pointerDown = false;
};

/// Lights up the suspects who share a trait while it is pressed hard, on devices that can tell.
class SuspectTraitListElementMediator : public Mediator {
    void PostConstruct() override;
    void OnRegister() override;
    void OnTraitSelectionUpdate();
    bool VerifyTouchPressure() const;

    InjectView<SuspectTraitListElementView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IdentifySuspectsWithTraitSignal> _identifySuspectsWithTraitSignal{this};
    Inject<StopIdentifySuspectWithTraitSignal> _stopIdentifySuspectWithTraitSignal{this};
};

}  // namespace tarnwick
