#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The analysis popup's own context, which its template holds above the view.
class AnalyzePopupContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
