#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "debugger/module.h"

namespace tarnwick::debugger {

class CLIDeclarations;

/// What the allocator has handed out and not yet been given back, in bytes.
std::int64_t AllocatedBytes();
/// Hands the allocator's free pages back to the system, as far as the allocator can.
void GiveBackFreeMemory();

/// Reports memory use by category on request ("profiler.memory").
///
/// C++ has no managed heap and the engine keeps no per-type sizes, so a reading takes what there is: the allocator's
/// statistics for the total and the heap; the scene's objects, components and animators, each at its size; and the
/// texels of the textures that the scene's images show. The other categories read 0.
class Profiler : public Module {
public:
    static constexpr std::string_view _kLoggerName = "Module.Profiler";

    /// One reading of memory use, in bytes.
    struct MemorySample {
        std::int64_t Total = 0;
        std::int64_t Texture = 0;
        std::int64_t Shader = 0;
        std::int64_t Material = 0;
        std::int64_t SceneObject = 0;
        std::int64_t Mesh = 0;
        std::int64_t ScriptComponent = 0;
        std::int64_t Audio = 0;
        std::int64_t Animation = 0;
        std::int64_t Font = 0;
        std::int64_t AssetBundle = 0;
        std::int64_t ScriptHeap = 0;
        std::int64_t ScriptUsed = 0;

        std::int64_t ScriptFree() const { return ScriptHeap - ScriptUsed; }
        /// What the categories and the heap leave of the total; it may be negative.
        std::int64_t Other() const;

        static MemorySample GrabSample();
        /// "[Memory: total=..., texture=..., ...]".
        std::string ToString() const;
        /// The fourteen lines of the report.
        std::vector<std::string> ReportLines() const;
    };

    /// "profiler.memory": writes the report to the debugger's log and answers nothing.
    std::string CommandMemory(const std::vector<std::string>& argv);
    void DeclareCommands(CLIDeclarations& declare);

    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace tarnwick::debugger
