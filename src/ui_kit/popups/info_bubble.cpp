/*
 * Shows and hides an explanatory bubble as a finger presses, slides and lifts. The base class
 * turns pointer events into show and hide calls and signals real changes. One subclass switches an
 * object from its own template; the other creates such a view on demand, passes calls down to it
 * and passes its signals back up.
 */
#include "ui_kit/popups/info_bubble.h"

#include "engine/reflect/fields.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace tarnwick {

void InfoBubbleBasicView::OnCreated() {
    MediatedView::OnCreated();
    HideInfoBubble();
}

void InfoBubbleBasicView::SetText(const std::string& title, const std::string& content) {
    SetTitle(title);
    SetContent(content);
}

void InfoBubbleBasicView::SetShown(bool shown) {
    // Compares the bubble's own flag, so repeated calls signal nothing: two shows in a row
    // dispatch `InfoBubbleShown` once.
    if (const Ref<SceneObject> bubble = InfoBubbleGO(); bubble && bubble->IsActiveSelf() != shown) {
        bubble->SetActive(shown);
        (shown ? InfoBubbleShown : InfoBubbleHidden).Dispatch();
    }
}

void InfoBubbleBasicView::OnPointerDown(PointerEventData& /*event*/) {
    if (HandlesPointer()) {
        _pointerDown = true;
        ShowInfoBubble();
    }
}

void InfoBubbleBasicView::OnPointerUp(PointerEventData& /*event*/) {
    if (HandlesPointer()) {
        _pointerDown = false;
        HideInfoBubble();
    }
}

// Matters only during a press that began here: sliding off hides the bubble, sliding back shows
// it, and passing over without a press does nothing.
void InfoBubbleBasicView::OnPointerEnter(PointerEventData& /*event*/) {
    if (HandlesPointer() && _pointerDown) {
        ShowInfoBubble();
    }
}

void InfoBubbleBasicView::OnPointerExit(PointerEventData& /*event*/) {
    if (HandlesPointer() && _pointerDown) {
        HideInfoBubble();
    }
}

void InfoBubbleView::Describe(Fields& fields) {
    InfoBubbleBasicView::Describe(fields);
    fields.Add("infoBubble", infoBubble);
    fields.Add("infoBubbleTitle", infoBubbleTitle).Optional();
    fields.Add("infoBubbleContent", infoBubbleContent).Optional();
}

void InfoBubbleView::SetTitle(const std::string& title) {
    if (infoBubbleTitle) {
        infoBubbleTitle->SetText(title);
    }
}

void InfoBubbleView::SetContent(const std::string& content) {
    if (infoBubbleContent) {
        infoBubbleContent->SetText(content);
    }
}

void InfoBubbleProxy::Describe(Fields& fields) {
    InfoBubbleBasicView::Describe(fields);
    fields.Add("InfoBubblePrefab", InfoBubblePrefab);
}

// Makes the bubble now, unless setting a text or showing it has already done so.
void InfoBubbleProxy::OnStart() {
    InfoBubbleBasicView::OnStart();
    CreateInstance();
}

bool InfoBubbleProxy::CreateInstance() {
    if (!_instance && InfoBubblePrefab) {
        _instance = Instantiate(InfoBubblePrefab, Object())->GetComponent<InfoBubbleView>();
        // The instance would otherwise answer the pointer itself, alongside this proxy.
        _instance->HasProxy = true;
        // Listeners subscribe to the proxy, so the instance's signals are repeated as its own.
        _instance->InfoBubbleShown.Add(this, [this] { InfoBubbleShown.Dispatch(); });
        _instance->InfoBubbleHidden.Add(this, [this] { InfoBubbleHidden.Dispatch(); });
    }
    return static_cast<bool>(_instance);
}

void InfoBubbleProxy::SetTitle(const std::string& title) {
    if (CreateInstance()) {
        _instance->SetTitle(title);
    }
}

void InfoBubbleProxy::SetContent(const std::string& content) {
    if (CreateInstance()) {
        _instance->SetContent(content);
    }
}

// Replaces the base version, which would switch the proxy's own object, the element itself,
// instead of the bubble.
void InfoBubbleProxy::ShowInfoBubble() {
    if (CreateInstance()) {
        _instance->ShowInfoBubble();
    }
}

void InfoBubbleProxy::HideInfoBubble() {
    // Hiding creates nothing. The base class already hides in `OnCreated`, when there may be no
    // instance yet.
    if (_instance) {
        _instance->HideInfoBubble();
    }
}

}  // namespace tarnwick
