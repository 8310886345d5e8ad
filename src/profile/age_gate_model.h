#pragma once

#include <optional>
#include <string_view>

namespace tarnwick {

/// The player's age, kept on the device. One who never gave it counts as a child.
class AgeGateModel {
public:
    static constexpr int kGateAgeMin = 13;
    static constexpr int kAgeMin = 2;
    static constexpr int kAgeMax = 150;
    static constexpr std::string_view kAgePrefKey = "age";

    int PlayerAge() const;
    bool IsAboveAgeGate() const { return PlayerAge() >= kGateAgeMin; }
    /// This edition does not ask for the age at start-up.
    bool HasAgeGateData() const { return true; }
    void SaveAgeGateData(int age);
    /// The age that the text gives, if it is a believable one.
    static std::optional<int> ValidateAge(std::string_view ageText);
};

}  // namespace tarnwick
