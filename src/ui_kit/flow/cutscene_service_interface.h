#pragma once

#include <memory>

#include "di/signal.h"

namespace tarnwick {

class ICutsceneModel;

/// Queues the case's cutscenes and plays them one at a time, while it is enabled.
class ICutsceneService {
public:
    virtual ~ICutsceneService() = default;

    virtual bool IsCutscenePlaying() const = 0;
    virtual Signal<>& CurrentCutsceneCompleted() = 0;
    virtual void Enable() = 0;
    /// A cutscene that is playing goes on to its end.
    virtual void Disable() = 0;
    /// Ignores null, and a cutscene that is waiting already.
    virtual void RequestCutscene(const std::shared_ptr<ICutsceneModel>& cutsceneModel) = 0;
    /// Those that wait, without the one that is playing.
    virtual int GetCutsceneCount() const = 0;
    /// Forgets every cutscene, and stays enabled or disabled.
    virtual void Reset() = 0;
};

}  // namespace tarnwick
