/*
 * Turns a popup model into what its template shows, and ties the open popup to its close and back
 * buttons. The mediator initialises the view and asks for the first drawing; from then on the
 * model's `Changed` signal brings further ones. A refresh runs sound, title, description, picture
 * and buttons in turn, and each part that the template lacks is passed over. Closing drops the
 * listeners first and then sends the popup's root object out by signal.
 */
#include "ui_kit/popups/generic_popup.h"

#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/generic_popup_button.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

/// A label that is hidden, by its template or by an earlier refresh, stays hidden.
void FillOrHide(const Ref<Text>& label, const std::string& text) {
    if (!label) {
        return;
    }
    // The test takes in the parents too: a label under an inactive panel is itself switched off,
    // and does not come back when the panel does.
    if (text.empty() || !label->Node().IsActiveInHierarchy()) {
        label->SetActive(false);
    } else {
        label->SetText(text);
    }
}

// Fills only a field that is still empty, so a part assigned in the template wins over the one at
// the standard path. A path that leads nowhere leaves the field as it was.
template <class T>
void FindPart(Ref<T>& field, const SceneObject& popup, std::string_view path) {
    if (const Ref<SceneObject> part = popup.Find(path); part && !field) {
        field = part->GetComponent<T>();
    }
}

}  // namespace

// Each field marked optional has a null check or a fallback where it is used; keep that up when
// adding one.
void GenericPopupView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("standardParts", standardParts);
    fields.Add("rootGameObject", rootGameObject).Optional();
    fields.Add("closeButton", closeButton).Optional();
    fields.Add("titleText", titleText).Optional();
    fields.Add("titleRibbon", titleRibbon).Optional();
    fields.Add("descriptionText", descriptionText).Optional();
    fields.Add("picture", picture).Optional();
    fields.Add("buttonLayoutGroup", buttonLayoutGroup).Optional();
    fields.Add("genericPopupButtonViewPrefab", genericPopupButtonViewPrefab);
    fields.Add("refusingButtonViewPrefab", refusingButtonViewPrefab).Optional();
}

void GenericPopupView::Init() {
    if (Initialized()) {
        return;
    }
    MediatedView::Init();
    if (standardParts) {
        FindStandardParts();
    }
    // The old model is let go before the data changes and the new one is watched after, so the
    // view listens to one model at a time.
    DataWillChangeSignal.Add(this, &GenericPopupView::StopWatchingModel);
    DataChangedSignal.Add(this, &GenericPopupView::WatchModel);
    // Data set before this point raised its signal before anyone listened, so the present model is
    // watched by hand.
    WatchModel();
}

void GenericPopupView::WatchModel() {
    if (const auto model = CastedGenericPopupModel()) {
        model->Changed.Add(this, &GenericPopupView::RefreshView);
    }
}

// Works from the outgoing data handed in. Without this, a model that lives on elsewhere would keep
// redrawing a popup that shows another.
void GenericPopupView::StopWatchingModel(const AnyPtr& previous) {
    if (const auto model = previous.As<GenericPopupModel>()) {
        model->Changed.RemoveAll(this);
    }
}

void GenericPopupView::FindStandardParts() {
    FindPart(closeButton, Node(), "Panel/Close");
    FindPart(titleText, Node(), "Panel/Title");
    FindPart(titleRibbon, Node(), "Panel/Ribbon");
    FindPart(descriptionText, Node(), "Panel/Content/Description");
    FindPart(picture, Node(), "Panel/Content/Picture");
    FindPart(buttonLayoutGroup, Node(), "Panel/Buttons");
    if (!genericPopupButtonViewPrefab) {
        genericPopupButtonViewPrefab = Resources::Load<Template>("ui/popup_button");
    }
    if (!refusingButtonViewPrefab) {
        refusingButtonViewPrefab = Resources::Load<Template>("ui/popup_button_dark");
    }
}

// The steps read the model without a check of their own, so this test is what protects them,
// overrides included.
void GenericPopupView::RefreshView() {
    if (Initialized() && CastedGenericPopupModel()) {
        PlaySound();
        Title();
        Desciption();
        Picture();
        Buttons();
    }
}

// Plays at every refresh, not just the first: dispatching `Changed` on a model with a sound name
// plays it again.
void GenericPopupView::PlaySound() {
    if (const std::string& sound = CastedGenericPopupModel()->SoundEventName; !sound.empty()) {
        Audio::Get().PlaySound(sound);
    }
}

void GenericPopupView::Title() {
    FillOrHide(titleText, CastedGenericPopupModel()->TitleText);
    if (titleRibbon) {
        titleRibbon->SetActive(!CastedGenericPopupModel()->TitleText.empty());
    }
}

void GenericPopupView::Desciption() {
    FillOrHide(descriptionText, CastedGenericPopupModel()->DescriptionText);
}

void GenericPopupView::Picture() {
    if (!picture) {
        return;
    }
    if (const auto sprite = CastedGenericPopupModel()->Picture) {
        picture->SetSprite(sprite);
    }
    // Tests the sprite that the image ends up with, whether from the model, the template or an
    // earlier refresh. Only an image with none at all is switched off.
    picture->SetEnabled(picture->GetSprite() != nullptr);
    picture->SetActive(picture->Enabled());
}

void GenericPopupView::Buttons() {
    const auto model = CastedGenericPopupModel();
    if (closeButton) {
        closeButton->SetActive(model->ShowCloseButton);
    }
    if (genericPopupButtonViewPrefab && buttonLayoutGroup) {
        // Two models at first make two views; a redraw with three gives those two new data and
        // calls the factory once, for index 2. A reused view keeps the template it was made from,
        // even if its new model is of the other kind.
        ProcessList(model->GenericPopupButtonModels, GenericPopupButtonViews,
                    CreatePrefabFactory(genericPopupButtonViewPrefab), buttonLayoutGroup->Object());
    }
}

GenericPopupView::ButtonPrefabFactory GenericPopupView::CreatePrefabFactory(const std::shared_ptr<Template>& prefab) {
    return [prefab, refusing = refusingButtonViewPrefab](const GenericPopupButtonModel& model) {
        // The model's type decides, so classes derived from `DarkPopupButtonModel` count as well.
        // Without a dark template the refusing button takes the ordinary one.
        const bool refuses = refusing && dynamic_cast<const DarkPopupButtonModel*>(&model);
        return Instantiate(refuses ? refusing : prefab);
    };
}

void GenericPopupView::PlaceItem(const Ref<SceneObject>& item, MediatedView& view, AnyPtr model,
                                 const Ref<SceneObject>& layoutParent) {
    view.requiresContext = false;
    view.autoRegisterWithContext = true;
    // The data comes first, so that the mediator, which arrives with the parent, finds it.
    view.SetData(std::move(model));
    item->SetParent(layoutParent, Keep::LocalPlacement);
    item->transform.SetLocalPosition({});
    item->transform.scale = {1, 1};
    // Drawn last, since the button's mediator initialises the view but does not draw it.
    view.RefreshView();
}

// The order matters: `Init` comes after the localization manager is in place, and `RefreshView`
// does nothing until `Init` has run.
void GenericPopupMediator::PostConstruct() {
    if (!_view->Initialized()) {
        _view->LocalizationManager = _localizationManager.Shared();
        _view->Init();
        _view->RefreshView();
    }
}

void GenericPopupMediator::OnRegister() {
    _holdsBackButton = true;
    _addEmptyBackButtonListenerSignal->Dispatch();
    if (_view->closeButton) {
        _view->closeButton->OnClick.Add(this, &GenericPopupMediator::OnCloseButtonClicked);
    }
}

void GenericPopupMediator::RemoveListeners() {
    // Clears the flag as it reads it. Closing and then removal run this twice, yet one added back
    // button listener is matched by one removal.
    if (std::exchange(_holdsBackButton, false)) {
        _removeEmptyBackButtonListenerSignal->Dispatch();
    }
    if (_view && _view->closeButton) {
        _view->closeButton->OnClick.Remove(this, &GenericPopupMediator::OnCloseButtonClicked);
    }
}

void GenericPopupMediator::ClosePopup() {
    RemoveListeners();
    _closePopupWithGameObjectSignal->Dispatch(_view->PopupRoot());
}

}  // namespace tarnwick
