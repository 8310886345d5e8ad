#include "frame/views/mediated_view.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void MediatedView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    fields.Add("requiresContext", requiresContext);
    fields.Add("registerWithContext", autoRegisterWithContext);
}

}  // namespace tarnwick
