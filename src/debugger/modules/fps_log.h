#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "debugger/module.h"
#include "engine/event/ref.h"

namespace tarnwick::debugger {

class CLIDeclarations;
class FPS;

/// Writes every frame-rate sample to "<model>_FPSLog.txt" in the data folder; a new load keeps the last file as
/// ".old".
class FPSLog : public Module, public Tracked {
public:
    /// Where the log of a device of this model goes. Blanks and path separators in the name become "_", so that the
    /// file stays in the folder.
    static std::filesystem::path PathFor(const std::filesystem::path& folder, std::string_view modelName);

    /// Writes "Flag: TEXT" while the log is open.
    void Flag(std::string_view text);
    /// "fpslog.flush".
    std::string CommandFlush(const std::vector<std::string>& argv);
    void DeclareCommands(CLIDeclarations& declare);

    void OnLoad() override;
    void OnUnload() override;
    void OnLoadedLevel() override;
    void OnApplicationPause(bool paused) override;

private:
    friend class ModuleClasses;
    friend void DeclareFrameRateModules();

    void OnSample(float fps);

    std::weak_ptr<FPS> _fps;
    std::unique_ptr<std::ofstream> _writer;
    int _count = 0;
    std::string _loadedLevel;
};

/// Declares `FPS` and `FPSLog` to the module manager.
void DeclareFrameRateModules();

}  // namespace tarnwick::debugger
