#include "engine/engine.h"

#include <unistd.h>

#include <fstream>
#include <vector>

#include "support/engine_test.h"
#include "support/sanitizers.h"

namespace tarnwick {
namespace {

double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class EngineMemoryTest : public EngineTest {};

TEST_F(EngineMemoryTest, GivesBackThePagesOfBlocksFreedInTheHeapWithinASecond) {
    if (kAddressSanitizer) {
        GTEST_SKIP() << "The sanitizer's allocator keeps freed blocks its own way";
    }
    constexpr int kBlocks = 320;
    constexpr std::size_t kBlockBytes = 64 << 10;
    // Each block is followed by one that stays, so that freeing it leaves a hole in the heap rather than its top,
    // which a free gives back at once.
    std::vector<std::vector<char>> blocks;
    std::vector<std::vector<char>> pins;
    blocks.reserve(kBlocks);
    pins.reserve(kBlocks);
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(kBlockBytes, 'x');
        pins.emplace_back(kBlockBytes, 'x');
    }
    // The engine counts what is freed from the least that it has seen in the heap's holes, as while a screen loads.
    Step(30);
    const double held = ResidentMebibytes();
    blocks.clear();
    blocks.shrink_to_fit();
    EXPECT_GT(ResidentMebibytes(), held - 5);
    Step(30);
    EXPECT_LT(ResidentMebibytes(), held - 15);
}

}  // namespace
}  // namespace tarnwick
