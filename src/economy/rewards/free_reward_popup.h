#pragma once

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

/// Shows a free reward, whose two amounts arrive in the model's title as "+500/+200".
class FreeRewardPopupView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    Ref<Text> coinsLabel;
    Ref<Text> bucksLabel;
};

class FreeRewardPopupMediator : public GenericPopupMediator {};

}  // namespace tarnwick
