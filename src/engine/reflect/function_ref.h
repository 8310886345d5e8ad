#pragma once

#include <utility>

namespace tarnwick {

template <class Signature>
class FunctionRef;

/// A callback parameter that is only used during the call. Far cheaper to compile than `std::function`.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Function>
    FunctionRef(const Function& function)
        : _function(&function), _call([](const void* erased, Args... args) -> Result {
              return (*static_cast<const Function*>(erased))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return _call(_function, std::forward<Args>(args)...); }

private:
    const void* _function;
    Result (*_call)(const void*, Args...);
};

}  // namespace tarnwick
