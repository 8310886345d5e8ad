/*
 * Builds, runs and compares callbacks that are tied to an owner's lifeline.
 */
#include "engine/event/delegate.h"

namespace tarnwick {

DelegateBase::DelegateBase(const Tracked* owner, Function function, MethodKey method)
    : _owner(owner ? Lifeline::Holding(*owner) : Lifeline()),
      _call(std::make_shared<const Function>(std::move(function))),
      _method(method) {}

void DelegateBase::Call(Arguments arguments) const {
    if (*this) {
        // The copy shares the function and the lifeline, so both outlast a callback that destroys
        // this delegate.
        const DelegateBase running = *this;
        (*running._call)(arguments);
    }
}

bool operator==(const DelegateBase& a, const DelegateBase& b) {
    const bool isMethod = a._method != DelegateBase::MethodKey{};
    return isMethod ? a._method == b._method && a._owner == b._owner : a._call == b._call;
}

}  // namespace tarnwick
