#pragma once

#include <string>
#include <vector>

#include "cheats/context_debugger_module.h"

namespace tarnwick {

/// The debugger module "perf": memory and teardown tools. Its commands stay after it is unloaded.
class PerformanceDebuggerModule : public ContextDebuggerModule {
public:
    void OnLoad() override;

    /// Gives the allocator's free memory back and reports the memory in use before and after.
    static std::string CallGC(const std::vector<std::string>& argv);
    static std::string CallResourcesUnload(const std::vector<std::string>& argv);
    static std::string LoadEmptyScene(const std::vector<std::string>& argv);
    static std::string KillAll(const std::vector<std::string>& argv);
    static std::string ScanForLivingListeners(const std::vector<std::string>& argv);
    static std::string ScanForDeadListeners(const std::vector<std::string>& argv);
    static std::string BreakSomewhere(const std::vector<std::string>& argv);
};

}  // namespace tarnwick
