#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {

class Button;
class GenericPopupButtonView;
class HorizontalLayoutGroup;
class IExtendedLocalizationManager;
class Image;
class Text;
struct AddEmptyBackButtonListenerSignal;
struct ClosePopupWithGameObjectSignal;
struct RemoveEmptyBackButtonListenerSignal;

/// Draws a `GenericPopupModel`: a title, a text, a picture, a close button and a row of buttons. It is the base of
/// nearly every popup's view, and skips whichever part its template lacks.
class GenericPopupView : public MediatedView {
public:
    using ButtonPrefabFactory = std::function<Ref<SceneObject>(const GenericPopupButtonModel&)>;

    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;

    /// Null when the data is something else.
    std::shared_ptr<GenericPopupModel> CastedGenericPopupModel() const { return Data().As<GenericPopupModel>(); }
    /// What closing removes: `rootGameObject`, or else the view's own object, by which the layer finds the popup.
    Ref<SceneObject> PopupRoot() const { return rootGameObject ? rootGameObject : Object(); }

    /// For a template that uses "ui/popup": fields that it leaves unset are that template's parts.
    bool standardParts = false;
    Ref<SceneObject> rootGameObject;
    Ref<Button> closeButton;
    Ref<Text> titleText;
    /// Hidden along with an empty title.
    Ref<Image> titleRibbon;
    Ref<Text> descriptionText;
    Ref<Image> picture;
    Ref<HorizontalLayoutGroup> buttonLayoutGroup;
    std::shared_ptr<Template> genericPopupButtonViewPrefab;
    /// For the buttons that refuse, in the kit's secondary style.
    std::shared_ptr<Template> refusingButtonViewPrefab;
    std::vector<Ref<GenericPopupButtonView>> GenericPopupButtonViews;

protected:
    // The steps of a refresh, in order. They run only when the data is a generic popup model.
    virtual void PlaySound();
    virtual void Title();
    virtual void Desciption();
    virtual void Picture();
    virtual void Buttons();

    virtual ButtonPrefabFactory CreatePrefabFactory(const std::shared_ptr<Template>& prefab);

    void WatchModel();
    void StopWatchingModel(const AnyPtr& previous);

    /// Gives each model a view under `layoutParent`, reusing those in `views`; spare views are left as they are.
    /// `factory` makes a root object from a model.
    template <class Model, class View, class Factory>
    static void ProcessList(const std::vector<std::shared_ptr<Model>>& models, std::vector<Ref<View>>& views,
                            const Factory& factory, const Ref<SceneObject>& layoutParent) {
        layoutParent->SetActive(!models.empty());
        for (std::size_t index = 0; index < models.size(); ++index) {
            if (index < views.size()) {
                views[index]->SetData(models[index]);
            } else {
                const Ref<SceneObject> item = factory(*models[index]);
                views.push_back(FindView<View>(*item));
                PlaceItem(item, *views.back(), models[index], layoutParent);
            }
        }
    }

private:
    template <class View>
    static Ref<View> FindView(SceneObject& item) {
        const Ref<View> view = item.GetComponentInChildren<View>(Inactive::Include);
        return view ? view : item.AddComponent<View>();
    }
    static void PlaceItem(const Ref<SceneObject>& item, MediatedView& view, AnyPtr model,
                          const Ref<SceneObject>& layoutParent);
    void FindStandardParts();
};

/// Initialises a generic popup, wires its close button and silences the back button while it is up.
/// An override of any hook calls its base.
class GenericPopupMediator : public Mediator {
public:
    void PostConstruct() override;
    void OnRegister() override;
    void OnRemove() override { RemoveListeners(); }

    void ClosePopup();

protected:
    /// Runs when it closes the popup, and again when it is removed.
    virtual void RemoveListeners();
    virtual void OnCloseButtonClicked() { ClosePopup(); }

    InjectView<GenericPopupView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ClosePopupWithGameObjectSignal> _closePopupWithGameObjectSignal{this};

private:
    Inject<AddEmptyBackButtonListenerSignal> _addEmptyBackButtonListenerSignal{this};
    Inject<RemoveEmptyBackButtonListenerSignal> _removeEmptyBackButtonListenerSignal{this};
    bool _holdsBackButton = false;
};

}  // namespace tarnwick
