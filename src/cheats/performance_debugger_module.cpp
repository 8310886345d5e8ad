/*
 * Registers debugger commands for memory checks, scene changes and listener scans. The handlers
 * are static functions that ignore their arguments, call into the engine, the debugger or a
 * signal, and return a short text. Only the memory command measures anything itself. The scans and
 * the break command just dispatch, so their effect depends on who listens to those signals.
 */
#include "cheats/performance_debugger_module.h"

#include <fmt/format.h>

#include "cheats/weak_signal.h"
#include "debugger/modules/profiler.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_loading.h"

namespace tarnwick {

void PerformanceDebuggerModule::OnLoad() {
    // The handlers are plain function pointers that hold no module pointer, so a command that
    // outlives the module does not reach into a destroyed object.
    RegisterCommandButton("perf.callGC", "perf/callGC", "Forces a GC pass", &CallGC);
    RegisterCommandButton("perf.resourcesUnload", "perf/callResourcesUnload",
                          "Calls Resources::UnloadUnusedAssets, which unloads the assets that nothing uses any more",
                          &CallResourcesUnload);
    RegisterCommandButton("perf.loadEmptyScene", "perf/loadEmptyScene", "Loads an empty scene", &LoadEmptyScene);
    RegisterCommandButton("perf.killAll", "perf/killAll", "Kills everything (including the debugger).", &KillAll);
    RegisterCommandButton("perf.scanLivingListeners", "perf/scanLivingListeners",
                          "Scans every living signal for living listeners.", &ScanForLivingListeners);
    RegisterCommandButton("perf.scanDeadListeners", "perf/scanDeadListeners",
                          "Scans every living signal for dead listeners.", &ScanForDeadListeners);
    RegisterCommandButton("perf.breakSomewhere", "perf/breakSomewhere",
                          "Invokes a global event that some problematic classes can hook into and break... maybe?",
                          &BreakSomewhere);
}

std::string PerformanceDebuggerModule::CallGC(const std::vector<std::string>& /*argv*/) {
    // The two readings surround the release, so the delta counts the bytes given back: 1000 before
    // and 800 after gives 200. The values are signed, so a rise in use during the call shows as a
    // negative delta.
    const std::int64_t before = debugger::AllocatedBytes();
    debugger::GiveBackFreeMemory();
    const std::int64_t after = debugger::AllocatedBytes();
    return fmt::format("GC called successfully. Mem before = {} bytes - Mem after = {} bytes (delta: {} bytes).",
                       before, after, before - after);
}

std::string PerformanceDebuggerModule::CallResourcesUnload(const std::vector<std::string>& /*argv*/) {
    // The reply is a fixed text and carries no result of the unloading.
    Resources::UnloadUnusedAssets();
    return "Unloading";
}

std::string PerformanceDebuggerModule::LoadEmptyScene(const std::vector<std::string>& /*argv*/) {
    LoadScene(kBlankScene);
    return "0";
}

std::string PerformanceDebuggerModule::KillAll(const std::vector<std::string>& /*argv*/) {
    LoadScene("KillAll");
    return "0";
}

std::string PerformanceDebuggerModule::ScanForLivingListeners(const std::vector<std::string>& /*argv*/) {
    SignalDebugger::ScanForLivingListeners().Dispatch();
    return "0";
}

std::string PerformanceDebuggerModule::ScanForDeadListeners(const std::vector<std::string>& /*argv*/) {
    SignalDebugger::ScanForDeadListeners().Dispatch();
    return "0";
}

std::string PerformanceDebuggerModule::BreakSomewhere(const std::vector<std::string>& /*argv*/) {
    Breaker::OnBreak().Dispatch();
    return "0";
}

}  // namespace tarnwick
