#pragma once

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

/// Announces a level with its gift of coins and bucks.
class LevelUpPopupView_WendrixKeldrove : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    Ref<Text> coinsLabel;
    Ref<Text> bucksLabel;
};

/// Announces a level in an edition whose gift is energy.
class LevelUpPopupView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    Ref<Text> energyRefilledLabel;
};

class LevelUpPopupMediator : public GenericPopupMediator {};

}  // namespace tarnwick
