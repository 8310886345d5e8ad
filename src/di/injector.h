#pragma once

#include <map>
#include <stdexcept>

#include "di/binding.h"

namespace tarnwick {

/// A dependency has no binding.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Takes the marks of a binding, which comes into force at the end of the statement.
class BindingMarks {
public:
    BindingMarks(Injector& injector, Binding binding);
    BindingMarks(const BindingMarks&) = delete;
    ~BindingMarks();

    /// Seen by every context, until it is unbound.
    BindingMarks& CrossContext();
    /// Gives way to any other binding of its key, earlier or later.
    BindingMarks& Weak();
    /// Answers these classes' unnamed dependency in place of the general binding.
    template <class... Consumers>
    BindingMarks& SupplyTo() {
        _binding.suppliedTo = {TypeName<Consumers>()...};
        return *this;
    }

private:
    Injector& _injector;
    Binding _binding;
};

/// The keys of a binding that is being made.
template <class First, class... Others>
class [[nodiscard]] BindingKeys {
public:
    BindingKeys(Injector& injector, std::string_view name) : _injector(injector), _name(name) {}

    /// One instance, made when it is first asked for.
    template <class T = First>
    BindingMarks ToSingleton() const {
        return {_injector, Describe<T>(Binding::Kind::Singleton, &kRecipe<T>)};
    }
    /// A new instance for each injection.
    template <class T = First>
    BindingMarks ToFactory() const {
        return {_injector, Describe<T>(Binding::Kind::Factory, &kRecipe<T>)};
    }
    /// A `shared_ptr`, a `Ref` or a plain value. An object with dependencies is injected when it is first asked for.
    template <class Value>
    BindingMarks ToValue(const Value& value) const {
        using T = std::remove_pointer_t<decltype(Dependency::KeyOf(value))>;
        Binding binding = Describe<T>(Binding::Kind::Value, nullptr);
        binding.instance = Dependency::Of(value);
        binding.target = detail::CastIfRelated<T, InjectionTarget>(binding.instance.pointer.get());
        binding.trigger = detail::CastIfRelated<T, CommandTrigger>(binding.instance.pointer.get());
        return {_injector, std::move(binding)};
    }

private:
    template <class T>
    Binding Describe(Binding::Kind kind, const Recipe* recipe) const {
        static_assert((std::is_convertible_v<T*, First*> && ... && std::is_convertible_v<T*, Others*>),
                      "The implementation does not fit its key");
        return {kind, {BindingKey::Of<First, T>(), BindingKey::Of<Others, T>()...}, std::string(_name), recipe};
    }

    Injector& _injector;
    std::string_view _name;
};

/// A context's bindings of types to instances. A lookup sees them first, then the cross-context bindings.
/// Binding a key again replaces its binding. An instance takes its dependencies from the injector that made its
/// binding, whichever context asks for it first; once that injector is gone, from the cross-context bindings alone.
class Injector : public std::enable_shared_from_this<Injector> {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    ~Injector();

    /// The run's injector of cross-context bindings.
    static Injector& CrossContext();

    /// `Bind<IPopupManager, IPopupDisplayRegistry>().ToSingleton<PopupManager>().CrossContext();`
    template <class... Keys>
    BindingKeys<Keys...> Bind(std::string_view name = {}) {
        return {*this, name};
    }
    /// Binds each class, usually a signal, to itself as a singleton of this context.
    template <class... Types>
    void BindSingletons() {
        (AddSingleton(TypeId::Of<Types>(), kRecipe<Types>, false), ...);
    }
    /// The same for every context.
    template <class... Types>
    void ShareSingletons() {
        (AddSingleton(TypeId::Of<Types>(), kRecipe<Types>, true), ...);
    }

    /// Removes the key from this context and from the cross-context bindings.
    template <class T>
    void Unbind(std::string_view name = {}) {
        Unbind(TypeId::Of<T>(), name);
    }
    template <class T>
    bool IsBound(std::string_view name = {}) const {
        return Find(TypeId::Of<T>(), name) != nullptr;
    }

    /// Throws `InjectionError` when nothing is bound.
    template <class T>
    std::shared_ptr<T> Get(std::string_view name = {}) {
        return std::static_pointer_cast<T>(Resolve(TypeId::Of<T>(), name, false));
    }
    /// Null when nothing is bound.
    template <class T>
    std::shared_ptr<T> TryGet(std::string_view name = {}) {
        return std::static_pointer_cast<T>(Resolve(TypeId::Of<T>(), name, true));
    }

    /// Sets the object's dependencies, also for a second time, and runs its `PostConstruct`.
    void InjectInto(InjectionTarget& target, const Payload& payload = {});
    /// Makes and injects an object that has no binding.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        InjectInto(*object);
        return object;
    }

    // The untyped forms, for the other binders and for bindings read from data.
    void Add(Binding binding);
    void AddSingleton(TypeId type, const Recipe& recipe, bool isCrossContext);
    void Unbind(TypeId type, std::string_view name);
    /// Without `PostConstruct`.
    void SetDependencies(InjectionTarget& target, const Payload& payload = {});
    /// The signal of this type, which becomes a singleton of this context if it has no binding yet.
    std::shared_ptr<CommandTrigger> TriggerOf(TypeId type, const Recipe& recipe);

private:
    friend class InjectionTarget;
    struct RunState;
    using Table = std::multimap<TypeId, std::shared_ptr<Binding>>;

    std::shared_ptr<Binding> Find(TypeId type, std::string_view name, std::string_view consumer = {}) const;
    std::shared_ptr<Binding> FindHere(TypeId type, const std::function<bool(const Binding&)>& fits) const;
    void RemoveHere(TypeId type, std::string_view name);
    bool Holds(const Binding& binding) const;
    std::shared_ptr<void> Resolve(TypeId type, std::string_view name, bool isOptional);
    static Dependency InstanceOf(Binding& binding, TypeId key);
    static void Prepare(Binding& binding);
    static void Deconstruct(Binding& binding);
    void TakeApart();

    Table _bindings;
    /// The singletons bound through this injector. Those no longer cross-context are taken apart when it goes.
    std::vector<std::shared_ptr<Binding>> _singletons;
};

}  // namespace tarnwick
