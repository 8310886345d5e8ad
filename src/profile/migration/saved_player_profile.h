#pragma once

#include "engine/reflect/codec.h"
#include "profile/player_profile.h"

namespace tarnwick {

/// A profile as a save file of any version holds it. Up to version 2 the keys were long names.
struct SavedPlayerProfile : PlayerProfile {};

template <>
struct Codec<SavedPlayerProfile> {
    static void Read(SavedPlayerProfile& profile, const Json& json, JsonReader& reader);
};

}  // namespace tarnwick
