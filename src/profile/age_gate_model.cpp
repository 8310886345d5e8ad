/*
 * Keeps the player's age as one integer preference, and turns typed text into an age only when it
 * is a whole number within bounds.
 */
#include "profile/age_gate_model.h"

#include <charconv>

#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace tarnwick {

int AgeGateModel::PlayerAge() const {
    return Engine::Get<Preferences>().GetInt(kAgePrefKey);
}

void AgeGateModel::SaveAgeGateData(int age) {
    Engine::Get<Preferences>().SetInt(kAgePrefKey, age);
}

std::optional<int> AgeGateModel::ValidateAge(std::string_view ageText) {
    int age = 0;
    const char* end = ageText.data() + ageText.size();
    // The number must use up the whole text, so "12a" fails. Empty or overflowing text passes here
    // but leaves 0, which the minimum of 2 refuses.
    const bool isNumber = std::from_chars(ageText.data(), end, age).ptr == end;
    return isNumber && age >= kAgeMin && age <= kAgeMax ? std::optional(age) : std::nullopt;
}

}  // namespace tarnwick
