#pragma once

#include <vector>

#include "ui_kit/popups/generic_popup.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {

class Animator;
class InfoBubbleProxy;
struct TraitPopupDismissedSignal;

/// One trait in a trait popup. Its `InfoBubbleText` describes it.
class TraitPopupButtonModel : public GenericPopupButtonModel {
public:
    TraitPopupButtonModel(std::string text, std::shared_ptr<tarnwick::Sprite> sprite, bool isNew)
        : GenericPopupButtonModel(std::move(text), std::move(sprite), nullptr, false), IsNew(isNew) {}

    bool IsNew;
};

/// All the known traits of the culprit or of a suspect, the new ones first.
class TraitPopupModel : public GenericPopupModel {
public:
    using GenericPopupModel::GenericPopupModel;

    std::vector<std::shared_ptr<TraitPopupButtonModel>> traitPopupButtonModels;
    /// Whom the picture shows, if anyone.
    std::string PictureCaption;
};

/// A trait's icon, which glows if it is new and describes itself while held.
class TraitButtonView : public MediatedView {
public:
    Ref<tarnwick::Image> Image;
    Ref<tarnwick::InfoBubbleProxy> InfoBubbleProxy;
    Ref<SceneObject> Highlight;
    Ref<Animator> highlightAnimator;

    void Describe(Fields& fields) override;
    void RefreshView() override;
    void RefreshHighlight(bool forceEnabled);
    std::shared_ptr<TraitPopupButtonModel> CastedTraitPopupButtonModel() const {
        return Data().As<TraitPopupButtonModel>();
    }
};

/// Draws a trait button for the first time.
class TraitButtonMediator : public Mediator {
    void PostConstruct() override;

    InjectView<TraitButtonView> _view{this};
};

/// A generic popup with a row of traits.
class TraitPopupView : public GenericPopupView {
public:
    Ref<SceneObject> traitsLayout;
    std::shared_ptr<Template> traitButtonPrefab;
    /// On a plate, its parent, which is hidden without a caption.
    Ref<Text> pictureCaption;
    std::vector<Ref<TraitButtonView>> TraitButtonViews;

    void Describe(Fields& fields) override;
    void RefreshView() override;
};

/// Tells when the player has dismissed the popup.
class TraitPopupMediator : public GenericPopupMediator {
    void OnRegister() override;

    Inject<TraitPopupDismissedSignal> _traitPopupDismissedSignal{this};
};

}  // namespace tarnwick
