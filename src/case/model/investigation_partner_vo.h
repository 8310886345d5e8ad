#pragma once

#include <string>

#include "content/asset_references.h"

namespace tarnwick {

/// A colleague who comes along to a crime scene and gives hints.
struct InvestigationPartnerVO {
    /// Also the id of the cool-down's timer.
    std::string id;
    /// A localization key.
    std::string characterName;
    SpriteReference refImage;
    /// In seconds; none unless above 0.
    float cooldownTime = 0;
    int numHints = 0;

    void Describe(Fields& fields);
};

}  // namespace tarnwick
