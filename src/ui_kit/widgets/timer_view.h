#pragma once

#include "di/mediator.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

/// A countdown's label and its skip button.
class TimerView : public MediatedView {
public:
    Ref<Text> timerLabel;
    Ref<Button> skipButton;

    void Describe(Fields& fields) override {
        MediatedView::Describe(fields);
        fields.Add("timerLabel", timerLabel);
        fields.Add("skipButton", skipButton);
    }
};

/// Neither counts nor skips: the screens that show a countdown do that themselves.
class TimerMediator : public Mediator {};

}  // namespace tarnwick
