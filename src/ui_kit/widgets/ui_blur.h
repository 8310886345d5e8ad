#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Shows its object's image blurred. The sprite must be readable.
class UIBlur : public Component {
    void OnCreated() override;
};

}  // namespace tarnwick
