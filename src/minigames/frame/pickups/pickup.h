#pragma once

#include <vector>

#include "frame/views/base_view.h"

namespace tarnwick {

/// A touchable object of a game's scene. Its object's name identifies it in the scene's configuration.
class Pickup : public BaseView {
public:
    /// The tag of a pickup that is a clue.
    static constexpr const char* kClueTag = "Clue";

    /// In play, and so may be found.
    bool IsActive = false;
    /// A valid tap was taken for it.
    bool IsBusy = false;

    const std::string& Name() const { return Node().name; }
    bool IsClue() const { return Node().HasTag(kClueTag); }

    virtual void Activate() { IsActive = true; }
    virtual void Deactivate() { IsActive = false; }
    virtual void Hide() {}
    virtual void Show() {}
    virtual void ShowItem() {}
    virtual void HighLight() {}
    virtual void OnCollect() {}
};

using Pickups = std::vector<Ref<Pickup>>;

}  // namespace tarnwick
