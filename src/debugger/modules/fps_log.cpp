/*
 * Writes a text line for each frame-rate sample, scene load and flag, from the load that opens the
 * file to the unload that closes it. Loading subscribes `OnSample` to the `FPS` module, which is
 * held weakly and so is locked before each use. If the file can't be opened, `_writer` stays null;
 * the methods that write or flush test it first, so the module then stays loaded and writes
 * nothing.
 */
#include "debugger/modules/fps_log.h"

#include <fmt/format.h>
#include <system_error>

#include "debugger/cli_declarations.h"
#include "debugger/debugger_logging.h"
#include "debugger/module_manager.h"
#include "debugger/modules/fps.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace tarnwick::debugger {

std::filesystem::path FPSLog::PathFor(const std::filesystem::path& folder, std::string_view modelName) {
    std::string name(modelName);
    for (char& c : name) {
        if (c == ' ' || c == '/' || c == '\\') {
            c = '_';
        }
    }
    return folder / (name + "_FPSLog.txt");
}

void FPSLog::Flag(std::string_view text) {
    if (_writer) {
        *_writer << "Flag: " << text << '\n';
    }
}

std::string FPSLog::CommandFlush(const std::vector<std::string>& /*argv*/) {
    if (_writer) {
        _writer->flush();
    }
    return "Saving FPS log file.";
}

void FPSLog::DeclareCommands(CLIDeclarations& declare) {
    declare.Command({"fpslog.flush", "Force the log to be written to disk"},
                    [this](const std::vector<std::string>& argv) { return CommandFlush(argv); });
}

void FPSLog::OnLoad() {
    RegisterObjectCLICommands(*this);
    if (const auto fps = _fps.lock()) {
        fps->Sample().Add(this, &FPSLog::OnSample);
    }
    const std::string model = Engine::Get<Device>().ModelName();
    const std::filesystem::path path = PathFor(Engine::Options().dataFolder, model);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::filesystem::path old = path;
        old += ".old";
        // Overwrites an earlier ".old". The log is removed only once this copy has succeeded. If
        // either step fails, `error` stays set, so no new file is opened and the last log is not
        // truncated.
        std::filesystem::copy_file(path, old, std::filesystem::copy_options::overwrite_existing, error);
        if (!error) {
            std::filesystem::remove(path, error);
        }
    }
    if (!error) {
        auto writer = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
        if (*writer) {
            _writer = std::move(writer);
        } else {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (error) {
        DebuggerLogging::LogError(
            fmt::format("The frame-rate log {} could not be opened: {}", path.string(), error.message()));
        return;
    }
    *_writer << "Time\tFlags\tDevice: " << model << '\n';
    *_writer << fmt::format("\t\tSample rate: {}s", FPS::kSampleInterval) << '\n';
}

void FPSLog::OnUnload() {
    UnregisterObjectCLICommands(this);
    if (const auto fps = _fps.lock()) {
        fps->Sample().Remove(this, &FPSLog::OnSample);
    }
    _writer.reset();
}

void FPSLog::OnLoadedLevel() {
    if (_writer) {
        *_writer << "Load: " << Engine::Get<World>().CurrentSceneName() << '\n';
    }
}

void FPSLog::OnApplicationPause(bool paused) {
    // Lines still in the stream's buffer would be lost if the process ended while paused.
    if (paused && _writer) {
        _writer->flush();
    }
}

void FPSLog::OnSample(float fps) {
    // Counts samples even while no file is open. The count is the line's first column: samples are
    // at least 0.5 s apart, so number 10 stands for 5 s or more of counted time.
    ++_count;
    if (_writer) {
        *_writer << fmt::format("{}\t{:.2f}", _count, fps) << '\n';
    }
}

void DeclareFrameRateModules() {
    ModuleClasses::Declare<FPS>("FPS").autoLoad = true;
    ModuleClass& log = ModuleClasses::Declare<FPSLog>("FPSLog");
    log.dependencies.push_back("FPS");
    // `_fps` is private to `FPSLog`; naming it here is why this function is declared a friend.
    ModuleClasses::Inject<FPSLog, FPS>(log, &FPSLog::_fps);
}

}  // namespace tarnwick::debugger
