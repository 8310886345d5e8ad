#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/event/tracked.h"

namespace tarnwick {

/// The part of a delegate that does not depend on its arguments.
class DelegateBase {
public:
    /// The values of one call, by address.
    using Arguments = const void* const*;

    /// False when empty, or once the owner is gone.
    explicit operator bool() const { return _call && _owner.IsAlive(); }
    bool IsOwnedBy(const Tracked& owner) const { return _owner.IsTiedTo(owner); }

    /// Does nothing when false. The callback may destroy this delegate.
    void Call(Arguments arguments) const;

    /// Delegates of one owner and one method are equal. One made from a lambda equals only its own copies.
    friend bool operator==(const DelegateBase& a, const DelegateBase& b);

protected:
    using Function = std::function<void(Arguments)>;
    using MethodKey = std::array<std::byte, sizeof(void (Tracked::*)())>;

    DelegateBase() = default;
    DelegateBase(const Tracked* owner, Function function, MethodKey method = {});

private:
    Lifeline _owner;
    std::shared_ptr<const Function> _call;
    MethodKey _method{};
};

/// A callback that ends with its owner: `Delegate<int>(this, &Counter::OnChanged)`, or `(this, lambda)`.
/// The callback takes all the arguments or none.
template <class... Args>
class Delegate : public DelegateBase {
public:
    Delegate() = default;

    template <std::derived_from<Tracked> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Owner* owner, Method method)
        : DelegateBase(
              owner,
              [owner, method](Arguments arguments) {
                  if constexpr (std::is_invocable_v<Method, Owner*, const Args&...>) {
                      Unpack(arguments, kIndices, method, owner);
                  } else {
                      (owner->*method)();
                  }
              },
              KeyOf(method)) {}

    template <class Callable>
        requires(!std::is_member_function_pointer_v<Callable>)
    Delegate(const Tracked* owner, Callable callable)
        : DelegateBase(owner, [callable = std::move(callable)](Arguments arguments) mutable {
              if constexpr (std::is_invocable_v<Callable&, const Args&...>) {
                  Unpack(arguments, kIndices, callable);
              } else {
                  callable();
              }
          }) {}

    /// Without an owner: the callable must capture only values and handles, never `this`.
    template <class Callable>
        requires(!std::derived_from<Callable, DelegateBase> &&
                 (std::is_invocable_v<Callable&, const Args&...> || std::is_invocable_v<Callable&>))
    Delegate(Callable callable) : Delegate(static_cast<const Tracked*>(nullptr), std::move(callable)) {}

    void operator()(const Args&... args) const {
        const void* arguments[] = {std::addressof(args)..., nullptr};
        Call(arguments);
    }

private:
    static constexpr std::index_sequence_for<Args...> kIndices{};

    template <std::size_t... I, class... Target>
    static void Unpack([[maybe_unused]] Arguments arguments, std::index_sequence<I...>, Target&... target) {
        std::invoke(target..., *static_cast<const std::remove_reference_t<Args>*>(arguments[I])...);
    }

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key;
        static_assert(sizeof method == sizeof key);
        std::memcpy(key.data(), &method, sizeof key);
        return key;
    }
};

/// A callback without arguments.
using Action = Delegate<>;

}  // namespace tarnwick
