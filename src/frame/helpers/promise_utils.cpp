/*
 * Joins several promises into one by counting down a state that their callbacks share.
 */
#include "frame/helpers/promise_utils.h"

namespace tarnwick {

PromisesWrapper::PromisesWrapper(const std::vector<PromiseBase>& promises) {
    struct Join {
        Promise<> outcome;
        std::size_t pending;
        Error latestException;

        void CountOne() {
            if (--pending == 0) {
                // Decided only when the last promise settles: if the first of three fails, the
                // rejection still waits for the other two.
                latestException ? outcome.Reject(latestException) : outcome.Resolve();
            }
        }
    };

    // With no promises, no callback would ever settle this one, so it resolves at once.
    if (promises.empty()) {
        Resolve();
    }
    // The callbacks own the join together, which keeps it alive after the constructor returns.
    const auto join = std::make_shared<Join>(Join{*this, promises.size(), nullptr});
    for (const PromiseBase& promise : promises) {
        promise.WhenSettled([join] { join->CountOne(); },
                            [join](const Error& error) {
                                join->latestException = error;
                                join->CountOne();
                            });
    }
}

Routine PromiseUtils::WaitForPromises(std::vector<PromiseBase> promises) {
    co_await PromisesWrapper(promises);
}

}  // namespace tarnwick
