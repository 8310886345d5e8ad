#pragma once

#include "minigames/frame/hints/hint_commands.h"

namespace tarnwick {

class HintsArrowAnimation;
class IGameObjectDatabase;
class IObjectPool;
class PickupItemAnimation;
class UIPickup;

/// Sends the sparkle to the hint's target, and holds its sequence until that lands.
class PlayPreUserHintAnimationCommand : public HintsCommand {
    void Execute() override;

    Inject<IObjectPool> _objectPool{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// Lets the hint's target bounce under an arrow until it is found.
class PlayUserHintAnimationCommand : public HintsCommand {
    void Execute() override;
    void Finish();

    Inject<IObjectPool> _objectPool{this};
    Ref<UIPickup> _picture;
    Ref<PickupItemAnimation> _bounce;
    Ref<HintsArrowAnimation> _arrow;
};

/// Shakes one of the objects to find, for a player who has been idle.
class PlayInactivityHintAnimationCommand : public HintsCommand {
    void Execute() override;
};

/// Brings a found object to rest before it is collected.
class StopAnimationsOnPickupCommand : public Command {
    void Execute() override;

    Inject<Pickup> _collectedPickup{this};
};

}  // namespace tarnwick
