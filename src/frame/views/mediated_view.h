#pragma once

#include "di/view_registration.h"
#include "frame/views/base_view.h"

namespace tarnwick {

/// The base of views that have a mediator. It must lie below its context view, never on the same object.
class MediatedView : public SelfRegistering<BaseView> {
public:
    void Describe(Fields& fields) override;
};

}  // namespace tarnwick
