#pragma once

#include <string>
#include <vector>

#include "config/mode_types.h"

namespace tarnwick {

class Fields;

/// Only `Clue` changes how an item behaves.
enum class Difficulties { Easy, Medium, Hard, Clue };
TARNWICK_ENUM(Difficulties, Easy, Medium, Hard, Clue);

/// How a crime scene uses one of its pickups.
struct GameSceneConfigProperty {
    /// The pickup's name.
    std::string Id;
    Difficulties Difficulty = Difficulties::Easy;
    /// Its band: the stars that the player needs before it may appear.
    int Star = 0;
    std::vector<std::string> Tags;

    void Describe(Fields& fields);
};

/// The text "<visuals>_SceneConfig".
struct GameSceneConfig {
    std::vector<GameSceneConfigProperty> ConfigProperties;
    /// `Percent[stars][band]` is the share of a band that enters a game played with so many stars.
    std::vector<std::vector<int>> Percent;

    void Describe(Fields& fields);
    /// Throws for a negative band, a short row of percentages or a percentage that is none.
    void Validate() const;
};

/// A scripted list of pickups, in the order of finding, for one star level.
struct GameSceneConfigItemsOverride {
    /// Empty for every player, or "Onboarding" for the tutorial.
    std::string Type;
    int Stars = 0;
    std::vector<std::string> Items;

    void Describe(Fields& fields);
};

/// The scripts of one mode. The text "<visuals>_Overrides" is a list of these.
struct GameSceneConfigOverride {
    tarnwick::GameplayModeType GameplayModeType = tarnwick::GameplayModeType::None;
    std::vector<GameSceneConfigItemsOverride> ItemsOverrides;

    void Describe(Fields& fields);
};

}  // namespace tarnwick
