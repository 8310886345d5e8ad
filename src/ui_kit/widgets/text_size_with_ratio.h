#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Chooses the size of its object's text by the shape of the screen.
class UITextSizeWithRatio : public Component {
public:
    int FontSize16_9 = 0;
    int FontSize3_2 = 0;
    int FontSize4_3 = 0;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

}  // namespace tarnwick
