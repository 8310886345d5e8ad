#pragma once

#include <optional>
#include <string>

namespace tarnwick {

class Fields;

/// The player's account at the backend, which sets all of it.
struct PlayerAccount {
    static constexpr const char* kGuestType = "guest";
    static constexpr const char* kFacebookType = "facebook";

    /// The bearer token. It is never logged, and never written to a save file.
    std::optional<std::string> Token;
    int AccountId = 0;
    std::string Type;
    std::string Identifier;
    int Sessions = 0;
    int SessionsSameDay = 0;
    int DaysPlayed = 0;
    int ConsecutiveDaysPlayed = 0;

    bool IsGuest() const { return Type == kGuestType; }
    bool IsFacebook() const { return Type == kFacebookType; }
    bool FirstLoginToday() const { return SessionsSameDay == 1; }

    void Describe(Fields& fields);
};

}  // namespace tarnwick
