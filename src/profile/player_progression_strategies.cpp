/*
 * Compresses with gzip and then encodes as Base64; reading undoes the two steps in reverse order.
 */
#include "profile/player_progression_strategies.h"

#include "engine/platform/encoding.h"

namespace tarnwick {

std::string CompressedPlayerProgressionStrategy::Read(std::string_view transcodedString) const {
    // The limit is 256 << 10 = 262,144 bytes.
    return Gunzip(FromBase64(transcodedString), kLargestText);
}

std::string CompressedPlayerProgressionStrategy::Write(std::string_view untranscodedString) const {
    return ToBase64(Gzip(untranscodedString));
}

}  // namespace tarnwick
