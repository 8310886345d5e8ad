#pragma once

#include <deque>

#include "engine/platform/social_login.h"

namespace tarnwick {

/// A sign-in kit that answers with the results it is given, in order, at once; cancelled when it has none left.
class SocialLoginDouble : public SocialLogin {
public:
    void LogIn(std::function<void(const SocialLoginResult&)> done) override {
        ++requests;
        SocialLoginResult result;
        if (!answers.empty()) {
            result = answers.front();
            answers.pop_front();
        }
        done(result);
    }

    static SocialLoginResult Success(std::string token = "token-1", std::string userId = "user-1") {
        return {.Result = SocialLoginResult::Outcome::Succeeded, .AccessToken = token, .UserId = userId};
    }
    static SocialLoginResult Failure() { return {.Result = SocialLoginResult::Outcome::Failed}; }
    static SocialLoginResult Cancel() { return {.Result = SocialLoginResult::Outcome::Cancelled}; }

    std::deque<SocialLoginResult> answers;
    int requests = 0;
};

}  // namespace tarnwick
