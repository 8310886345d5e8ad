#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace tarnwick::debugger {

/// The host of the runtime debugger: one scene object that survives scene loads. The first to wake wins; a later one,
/// or one still marked to be stripped, removes its object at once.
class Debugger : public Component {
public:
    void Describe(Fields& fields) override;

    /// The live debugger, or null.
    static Debugger* Instance();

    /// The name of the skin that the debugger windows share; empty for none.
    const std::string& SharedSkin() const { return _sharedSkin; }
    /// Names the skin to hand to the windows at wake.
    void SetSharedSkinName(std::string name) { _sharedSkin = std::move(name); }
    void SetStripInRelease(bool strip) { _stripInRelease = strip; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::string _sharedSkin;
    bool _stripInRelease = true;
};

}  // namespace tarnwick::debugger
