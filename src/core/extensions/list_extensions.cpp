#include "core/extensions/list_extensions.h"

#include "engine/engine.h"
#include "engine/platform/random.h"

namespace tarnwick {
namespace {

/// Apart from the run's generator, so that reseeding that one does not repeat shuffles, and on a sequence of its own.
struct ShuffleGenerator {
    Random random{~Engine::Options().seed};
};

}  // namespace

std::size_t ListExtensions::NextShuffleIndex(std::size_t count) {
    return static_cast<std::size_t>(Engine::Get<ShuffleGenerator>().random.Range(0, static_cast<int>(count)));
}

}  // namespace tarnwick
