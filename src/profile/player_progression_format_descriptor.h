#pragma once

#include <string>

namespace tarnwick {

/// Records the format in which a player's progression texts are stored.
class IPlayerProgressionFormatDescriptor {
public:
    virtual ~IPlayerProgressionFormatDescriptor() = default;
    virtual std::string GetFormattingType() const = 0;
    virtual void SetFormattingType(std::string formattingType) = 0;
};

}  // namespace tarnwick
