#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace tarnwick {

/// Settles when all the given promises have: it fails, with the latest error, if any of them did.
class PromisesWrapper : public Promise<> {
public:
    explicit PromisesWrapper(const std::vector<PromiseBase>& promises);
};

namespace PromiseUtils {

/// Ends when every promise has settled, either way.
Routine WaitForPromises(std::vector<PromiseBase> promises);

}  // namespace PromiseUtils

}  // namespace tarnwick
