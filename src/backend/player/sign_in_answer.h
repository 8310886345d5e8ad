#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "profile/player_account.h"
#include "profile/player_copy_reader.h"

namespace tarnwick {

class ProgressionFormats;

/// A sign-in answer, with the player's copy in it as the reader made it out. It passes the reader that the device's
/// files pass: read as a player who has nothing, a hollow copy could win the merge and be saved over the device's
/// files.
struct SignInAnswer {
    std::shared_ptr<PlayerAccount> Account;
    bool HoldsProfile = false;
    PlayerCopyReading Copy;
    std::string Received;
};

/// Reads the gateway's answer to a sign-in. Throws `JsonError` where the body is no object or its account cannot be
/// read; a copy that cannot be played is left to the reading's flaw.
SignInAnswer ReadSignInAnswer(std::string_view body, const ProgressionFormats& formats);

}  // namespace tarnwick
