#pragma once

#include <future>

#include "engine/render/pixels.h"

namespace tarnwick {

/// Mixes each pixel with those up to `radius` pixels away; the edges repeat outwards.
Pixels GaussianBlur(const Pixels& source, int radius);

/// A Gaussian blur running on a worker thread that owns its pixels. Destruction waits for the worker.
class BlurJob {
public:
    BlurJob(Pixels source, int radius);

    bool IsDone() const;
    /// Waits for the worker if it is still running.
    const Pixels& Result() const { return _result.get(); }

private:
    std::shared_future<Pixels> _result;
};

}  // namespace tarnwick
