#pragma once

#include <vector>

#include "engine/event/ref.h"

namespace tarnwick {

class Pickup;
class UITrayItem;

/// The tray's slots, for those outside its scene.
class IHOGTrayItemsModel {
public:
    virtual ~IHOGTrayItemsModel() = default;

    std::vector<Ref<UITrayItem>> Items;

    /// The first slot that holds the pickup, or for no pickup the first empty one.
    virtual Ref<UITrayItem> SlotOf(const Ref<Pickup>& pickup) const = 0;
};

/// The slots of one game.
class HOGTrayItemsModel : public IHOGTrayItemsModel {
public:
    Ref<UITrayItem> SlotOf(const Ref<Pickup>& pickup) const override;
};

}  // namespace tarnwick
