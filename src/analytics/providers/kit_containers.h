#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Where the marketing analytics kit would live in the scene. The game connects no kit, so it holds nothing.
class SwrveContainerView : public Component {};

/// Where the publisher's analytics kit would live; it stays across scene loads, like the common context above it.
class KVXContainerView : public Component {
protected:
    void OnCreated() override;
};

}  // namespace tarnwick
