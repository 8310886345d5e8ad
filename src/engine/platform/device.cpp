/*
 * Gives a Linux desktop's answers about the machine, its free disk space and fatal errors.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fstream>

#include "engine/engine.h"

namespace tarnwick {

std::string Device::ModelName() const {
    std::string name;
    // If the file cannot be opened, the name stays empty and the fallback applies.
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), name);
    return name.empty() ? "Desktop" : name;
}

std::int64_t Device::AvailableStorageBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(Engine::Options().dataFolder, error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

void Device::ShowFatalError(const std::string& title, const std::string& text) {
    // The box blocks until somebody closes it, so manual runs skip it.
    if (!Engine::Options().manual) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    }
}

}  // namespace tarnwick
