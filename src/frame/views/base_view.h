#pragma once

#include "di/signal.h"
#include "engine/reflect/any_ptr.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class IExtendedLocalizationManager;
class TweenGroup;

using BaseViewEvent = Event<PointerEventData>;

/// The base of the game's views: a data object to show, a one-time initialisation, and click and drag events.
class BaseView : public Component, public IPointerClickHandler, public IBeginDragHandler, public IEndDragHandler {
public:
    /// Silent until `Init`.
    BaseViewEvent clickEvent;
    BaseViewEvent dragBeginEvent;
    BaseViewEvent dragEndEvent;
    /// With the old data, and with the new.
    Signal<AnyPtr> DataWillChangeSignal;
    Signal<AnyPtr> DataChangedSignal;

    Ref<TweenGroup> inTween;
    Ref<TweenGroup> outTween;
    /// Handed over by the view's mediator.
    std::shared_ptr<IExtendedLocalizationManager> LocalizationManager;

    void Describe(Fields& fields) override;

    /// An override calls its base.
    virtual void Init();
    /// Draws the data.
    virtual void RefreshView() {}

    const AnyPtr& Data() const { return _data; }
    /// Refreshes an initialised view, even if the data is the same object.
    void SetData(AnyPtr data);
    bool Initialized() const { return _initialized; }
    bool IsBeingDragged() const { return _isBeingDragged; }

    void OnPointerClick(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    AnyPtr _data;
    bool _initialized = false;
    bool _isBeingDragged = false;
};

}  // namespace tarnwick
