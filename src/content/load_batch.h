#pragma once

#include <memory>
#include <vector>

#include "engine/event/promise.h"

namespace tarnwick {

/// Counts loads as they end, whatever their outcome. It goes on counting if it is dropped.
class LoadBatch {
public:
    explicit LoadBatch(const std::vector<PromiseBase>& loads);

    /// Makes a running batch wait for one more load.
    void Join(const PromiseBase& load);

    /// Reports progress after each load and resolves after the last, at once if there is none. It never fails.
    const Promise<>& Done() const { return _count->done; }
    bool IsRunning() const { return Done().IsPending(); }
    float Progress() const { return _count->Progress(); }

private:
    struct Count {
        std::size_t expected = 0;
        std::size_t ended = 0;
        Promise<> done;

        float Progress() const;
    };

    void Watch(const PromiseBase& load);

    std::shared_ptr<Count> _count = std::make_shared<Count>();
};

}  // namespace tarnwick
