/*
 * Takes a reading of memory use and prints it as a table of categories with their share of the
 * total. `GrabSample` asks the allocator for the heap figures, then walks the scene with a
 * `Census` to estimate what objects, components, animators and textures take. `CommandMemory`
 * takes a new reading at each call and logs its lines one by one. Builds with the address
 * sanitizer read the sanitizer's allocator instead of malloc, so the two kinds of build measure
 * the heap differently.
 */
#include "debugger/modules/profiler.h"

#include <fmt/format.h>
#include <malloc.h>

#include <set>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// This test has its own nested `#if` because a compiler without `__has_feature` could not parse
// the call. Such compilers may announce the sanitizer through `__SANITIZE_ADDRESS__` below; if
// both apply, the two definitions are identical, which the preprocessor allows.
#define TARNWICK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARNWICK_ADDRESS_SANITIZER 1
#endif
#if TARNWICK_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

#include "core/extensions/file_size.h"
#include "debugger/cli_declarations.h"
#include "debugger/debugger_logging.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {
namespace {

/// What the scene holds: its objects, their components, and the textures that its images show.
struct Census {
    std::int64_t objects = 0;
    std::int64_t components = 0;
    std::int64_t animators = 0;
    // A set, so that a texture shared by many images is counted once.
    std::set<const Texture*> textures;

    void Count(const SceneObject& object) {
        ++objects;
        for (const auto& component : object.Components()) {
            ++components;
            if (dynamic_cast<const Animator*>(component.get())) {
                ++animators;
            }
            if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->GetSprite()) {
                // The texture may be null here; `TextureBytes` skips it.
                textures.insert(image->GetSprite()->GetTexture().get());
            }
        }
        for (const auto& child : object.ChildNodes()) {
            Count(*child);
        }
    }

    std::int64_t TextureBytes() const {
        std::int64_t bytes = 0;
        for (const Texture* texture : textures) {
            if (texture) {
                // Takes four bytes a texel, whatever the texture's format. The first factor is
                // widened so that the product is computed in 64 bits. A 1024 by 1024 texture
                // counts as 4,194,304 bytes.
                bytes += std::int64_t{texture->Width()} * texture->Height() * 4;
            }
        }
        return bytes;
    }
};

std::string Line(std::string_view label, std::int64_t value, std::int64_t total) {
    // The shares are of the grand total: 512 of 2048 bytes prints as "25.00%".
    const double share = static_cast<double>(value) / static_cast<double>(total);
    return fmt::format("{:<16}{:<15} {:>7}", fmt::format("{}:", label), ToFileSize(value),
                       fmt::format("{:.2f}%", share * 100));
}

}  // namespace

std::int64_t AllocatedBytes() {
#if TARNWICK_ADDRESS_SANITIZER
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // `uordblks` covers the blocks in use inside malloc's arenas. Large blocks that malloc maps on
    // their own are counted only in `hblkhd`.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

void GiveBackFreeMemory() {
#if !TARNWICK_ADDRESS_SANITIZER
    malloc_trim(0);
#endif
}

std::int64_t Profiler::MemorySample::Other() const {
    // Takes off the whole heap, used and free, so `ScriptUsed` must not be taken off as well. With
    // malloc's figures this leaves the mapped blocks less the categories: 10 MB mapped and 16 MB
    // of textures give -6 MB.
    return Total -
           (Texture + Shader + Material + SceneObject + Mesh + ScriptComponent + Audio + Animation + Font +
            AssetBundle) -
           ScriptHeap;
}

Profiler::MemorySample Profiler::MemorySample::GrabSample() {
    MemorySample sample;
#if TARNWICK_ADDRESS_SANITIZER
    // The sanitizer's allocator replaces malloc's, whose statistics then stay at 0.
    sample.ScriptHeap = static_cast<std::int64_t>(__sanitizer_get_heap_size());
    sample.ScriptUsed = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    sample.Total = sample.ScriptHeap;
#else
    // Gives the free pages back first, as a collection would.
    GiveBackFreeMemory();
    const struct mallinfo2 heap = mallinfo2();
    // Mapped blocks are left out of both heap figures and enter only the total, so that used and
    // free add up to the arenas' size.
    sample.ScriptHeap = static_cast<std::int64_t>(heap.arena);
    sample.ScriptUsed = static_cast<std::int64_t>(heap.uordblks);
    sample.Total = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
#endif
    Census census;
    // Without a running engine there is no world to walk, and the scene's categories stay at 0.
    if (Engine::IsRunning()) {
        for (const auto& root : Engine::Get<World>().Roots()) {
            census.Count(*root);
        }
    }
    sample.Texture = census.TextureBytes();
    // The type needs its namespace, since the plain name would mean the sample's own field, whose
    // size is 8. `sizeof` counts the object itself, not the memory that it owns elsewhere.
    sample.SceneObject = census.objects * static_cast<std::int64_t>(sizeof(tarnwick::SceneObject));
    // Each component counts at the size of the base class, whatever its real type. Animators are
    // among them and are counted again below at their own size.
    sample.ScriptComponent = census.components * static_cast<std::int64_t>(sizeof(Component));
    sample.Animation = census.animators * static_cast<std::int64_t>(sizeof(Animator));
    return sample;
}

std::string Profiler::MemorySample::ToString() const {
    return fmt::format(
        "[Memory: total={}, texture={}, shader={}, material={}, sceneobjects={}, mesh={}, components={}, audio={}, "
        "animation={}, other={}]",
        ToFileSize(Total), ToFileSize(Texture), ToFileSize(Shader), ToFileSize(Material), ToFileSize(SceneObject),
        ToFileSize(Mesh), ToFileSize(ScriptComponent), ToFileSize(Audio), ToFileSize(Animation), ToFileSize(Other()));
}

std::vector<std::string> Profiler::MemorySample::ReportLines() const {
    return {
        Line("Texture", Texture, Total),     Line("Shader", Shader, Total),
        Line("Material", Material, Total),   Line("SceneObjects", SceneObject, Total),
        Line("Mesh", Mesh, Total),           Line("Components", ScriptComponent, Total),
        Line("Audio", Audio, Total),         Line("Animation", Animation, Total),
        Line("Font", Font, Total),           Line("AssetBundle", AssetBundle, Total),
        Line("HeapUsed", ScriptUsed, Total), Line("HeapFree", ScriptFree(), Total),
        Line("Other", Other(), Total),       fmt::format("{:<16}{}", "Total:", ToFileSize(Total)),
    };
}

std::string Profiler::CommandMemory(const std::vector<std::string>& /*argv*/) {
    // The sample is a temporary that is gone before the loop body runs. The lines own their text,
    // and the loop keeps the returned vector alive.
    for (const std::string& line : MemorySample::GrabSample().ReportLines()) {
        DebuggerLogging::LogInfo(_kLoggerName, line);
    }
    return {};
}

void Profiler::DeclareCommands(CLIDeclarations& declare) {
    declare.Command({"profiler.memory", "Prints the current memory usage (as reported by the vendric profiler)"},
                    [this](const std::vector<std::string>& argv) { return CommandMemory(argv); });
}

void Profiler::OnLoad() {
    // The allocator always keeps its statistics: there is nothing to switch on.
    RegisterObjectCLICommands(*this);
}

void Profiler::OnUnload() {
    UnregisterObjectCLICommands(this);
}

}  // namespace tarnwick::debugger
