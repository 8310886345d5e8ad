#pragma once

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The context of the "HiddenObject" scene. Its binding texts prepare and run the game.
class HiddenObjectContext : public BaseContext {
public:
    using BaseContext::BaseContext;

    void OnRemove() override;

private:
    void MapBindings() override;
};

/// The root of the "HiddenObject" scene.
class HiddenObjectContextView : public ContextViewOf<HiddenObjectContext> {};

}  // namespace tarnwick
