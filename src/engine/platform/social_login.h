#pragma once

#include <functional>
#include <string>

namespace tarnwick {

/// What a social network's sign-in gives back. Only `Succeeded` carries a token and a user id.
struct SocialLoginResult {
    enum class Outcome { Succeeded, Failed, Cancelled };

    Outcome Result = Outcome::Cancelled;
    std::string AccessToken;
    std::string UserId;
};

/// The social network's sign-in kit: `Engine::Get<SocialLogin>()`. A desktop has no such kit, so this class answers
/// every request as cancelled by the player, and nothing waits for an answer that never comes. The answer may arrive
/// before the call returns, or in a later frame.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual void LogIn(std::function<void(const SocialLoginResult&)> done) { done({}); }
};

}  // namespace tarnwick
