#include "engine/platform/device.h"

#include <fstream>

#include "engine/engine.h"

namespace tarnwick {

std::string Device::ModelName() const {
    std::string name;
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), name);
    return name.empty() ? "Desktop" : name;
}

std::int64_t Device::AvailableStorageBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(Engine::Options().dataFolder, error);
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

}  // namespace tarnwick
