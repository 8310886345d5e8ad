#include "frame/views/base_view.h"

#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void BaseView::Describe(Fields& fields) {
    fields.Add("inTween", inTween).Optional();
    fields.Add("outTween", outTween).Optional();
}

void BaseView::Init() {
    clickEvent.Clear();
    dragBeginEvent.Clear();
    dragEndEvent.Clear();
    _initialized = true;
}

void BaseView::SetData(AnyPtr data) {
    if (data != _data) {
        DataWillChangeSignal.Dispatch(_data);
        _data = std::move(data);
        DataChangedSignal.Dispatch(_data);
    }
    if (_initialized) {
        RefreshView();
    }
}

void BaseView::OnPointerClick(PointerEventData& event) {
    if (_initialized && !_isBeingDragged) {
        clickEvent.Dispatch(event);
    }
}

void BaseView::OnBeginDrag(PointerEventData& event) {
    if (_initialized) {
        _isBeingDragged = true;
        dragBeginEvent.Dispatch(event);
    }
}

void BaseView::OnEndDrag(PointerEventData& event) {
    if (_initialized) {
        _isBeingDragged = false;
        dragEndEvent.Dispatch(event);
    }
}

}  // namespace tarnwick
