/*
 * Reads and resets the kernel's own record of peak resident memory through `/proc`; a system
 * without that line gives 0.
 */
#include "support/peak_memory.h"

#include <fstream>
#include <string>

#include "engine/render/texture_residency.h"

namespace tarnwick {

std::size_t PeakResidentMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stoull(line.substr(6)) * 1024;
        }
    }
    return 0;
}

bool ForgetPeakMemory() {
    // Comes before the reset, which starts the peak from what is still resident.
    GiveBackFreedMemory();
    std::ofstream peak("/proc/self/clear_refs");
    peak << "5";
    return static_cast<bool>(peak.flush());
}

}  // namespace tarnwick
