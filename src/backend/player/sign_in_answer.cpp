/*
 * Splits the gateway's sign-in body into the account, the player's copy as the shared reader
 * judges it, and a text of the copy as received.
 */
#include "backend/player/sign_in_answer.h"

#include "backend/client/backend.h"

namespace tarnwick {

SignInAnswer ReadSignInAnswer(std::string_view body, const ProgressionFormats& formats) {
    Json json = Json::Parse(body);
    if (!json.IsObject()) {
        throw json.Mismatch("an object");
    }
    SignInAnswer answer;
    try {
        // A missing member reads as null.
        answer.Account = FromJson<std::shared_ptr<PlayerAccount>>(json["account"], Backend::SerializerSettings);
    } catch (JsonError& error) {
        error.Within("account");
        throw;
    }
    answer.HoldsProfile = !json["profile"].IsNull();
    // Has to come before the read below, which moves both members out of the document. The account
    // is left out of this text.
    answer.Received = Json(Json::Object{{"profile", json["profile"]}, {"inventory", json["inventory"]}}).Dump();
    answer.Copy = PlayerCopyReader::Read({.From = PlayerCopy::Origin::Gateway,
                                          .Profile = std::move(json["profile"]),
                                          .Inventory = std::move(json["inventory"])},
                                         formats);
    return answer;
}

}  // namespace tarnwick
