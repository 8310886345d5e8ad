#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Tears the running game down when it starts: every object, the debugger and the kept ones included, then the
/// assets that nothing holds, then itself. Nothing starts the game again. The scene "KillAll" holds one.
class KILL : public Component {
protected:
    void OnStart() override;

private:
    Routine TearDown();
};

}  // namespace tarnwick
