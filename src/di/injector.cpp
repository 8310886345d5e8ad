/*
 * Keeps which object answers each type and name, creates it on first request and fills the slots
 * of the objects that ask. A request goes from `Find`, which looks in the injector's own table and
 * then the cross-context one, to `InstanceOf` and `Prepare`, which builds the object and calls
 * back into `InjectInto` for its own slots. One shared `Binding` record sits under all of its
 * keys. `RunState` lists the injected objects, so that `Sever` can empty their slots and break
 * reference cycles at the end.
 */
#include "di/injector.h"

#include <unordered_set>

#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {
namespace {

std::string Spell(TypeId type, std::string_view name) {
    return name.empty() ? std::string(type.Name()) : fmt::format("{} named \"{}\"", type.Name(), name);
}

}  // namespace

/// The cross-context bindings, and every injected object, so that the end of the run can break all cycles.
struct Injector::RunState : Tracked {
    RunState() { Engine::OnShutdown().Add(this, &RunState::SeverAll); }

    void SeverAll() {
        while (!targets.empty()) {
            // Extracting first keeps the set valid: `Sever` may destroy this target or others,
            // whose destructors erase from the same set. That is also why each round starts again
            // at `begin()`.
            targets.extract(targets.begin()).value()->Sever();
        }
        crossContext->TakeApart();
    }

    std::unordered_set<InjectionTarget*> targets;
    std::shared_ptr<Injector> crossContext = std::make_shared<Injector>();
};

InjectionTarget::~InjectionTarget() {
    if (auto* run = Engine::Find<Injector::RunState>()) {
        run->targets.erase(this);
    }
}

std::shared_ptr<Injector> InjectionTarget::GetInjector() const {
    const auto injector = _injector.lock();
    return injector ? injector : Injector::CrossContext().shared_from_this();
}

void InjectionTarget::Sever() {
    // Letting go comes last, because it may destroy this very object.
    std::vector<Dependency> dependencies;
    for (InjectionSlot* slot = _firstSlot; slot; slot = slot->_next) {
        dependencies.push_back(std::exchange(slot->_value, {}));
    }
}

// Appends the slot to its owner's list: `_nextSlot` points at the link to fill, which receives
// `this`, and then moves on to this slot's `_next`. The list stores addresses, so a slot must not
// move.
InjectionSlot::InjectionSlot(InjectionTarget* owner, TypeId type, std::string_view name, bool isOptional)
    : _type(type), _name(name), _isOptional(isOptional) {
    *std::exchange(owner->_nextSlot, &_next) = this;
}

InjectionSlot::~InjectionSlot() = default;

void* InjectionSlot::CheckedAddress() const {
    if (void* address = Address()) {
        return address;
    }
    throw MissingObjectError(_type.Name());
}

BindingMarks::BindingMarks(Injector& injector, Binding binding) : _injector(injector), _binding(std::move(binding)) {}

BindingMarks::~BindingMarks() {
    _injector.Add(std::move(_binding));
}

BindingMarks& BindingMarks::CrossContext() {
    _binding.isCrossContext = true;
    return *this;
}

BindingMarks& BindingMarks::Weak() {
    _binding.isWeak = true;
    return *this;
}

Injector::~Injector() {
    TakeApart();
}

Injector& Injector::CrossContext() {
    return *Engine::Get<RunState>().crossContext;
}

// Files one shared record under each key. A weak binding skips a key that a strong one holds;
// otherwise the old entry is replaced, which keeps a table to one entry per type and name.
void Injector::Add(Binding binding) {
    const auto added = std::make_shared<Binding>(std::move(binding));
    added->boundBy = weak_from_this();
    for (const BindingKey& key : added->keys) {
        const auto existing = Find(key.type, added->name);
        if (added->isWeak && existing && !existing->isWeak) {
            continue;
        }
        Injector& home = added->isCrossContext ? CrossContext() : *this;
        // The context's own entry goes even when the new one is cross-context, or it would keep
        // hiding it here.
        RemoveHere(key.type, added->name);
        home.RemoveHere(key.type, added->name);
        home._bindings.emplace(key.type, added);
    }
    if (added->kind == Binding::Kind::Singleton) {
        _singletons.push_back(added);
    }
}

void Injector::AddSingleton(TypeId type, const Recipe& recipe, bool isCrossContext) {
    Add({.kind = Binding::Kind::Singleton,
         .keys = {{type, [](void* self) { return self; }}},
         .recipe = &recipe,
         .isCrossContext = isCrossContext});
}

void Injector::Unbind(TypeId type, std::string_view name) {
    RemoveHere(type, name);
    CrossContext().RemoveHere(type, name);
}

void Injector::InjectInto(InjectionTarget& target, const Payload& payload) {
    SetDependencies(target, payload);
    target.PostConstruct();
}

void Injector::SetDependencies(InjectionTarget& target, const Payload& payload) {
    Engine::Get<RunState>().targets.insert(&target);
    target._injector = weak_from_this();
    const std::string_view consumer = TypeName(typeid(target));
    for (InjectionSlot* slot = target._firstSlot; slot; slot = slot->_next) {
        // A payload value wins over a binding, but only in an unnamed slot, and the first value of
        // a type is taken: after a dispatch of the ints 3 and 7, an unnamed int slot gets 3.
        const auto value = std::ranges::find(payload, slot->_type, &Payload::value_type::first);
        if (value != payload.end() && slot->_name.empty()) {
            slot->_value = value->second;
        } else if (const auto binding = Find(slot->_type, slot->_name, consumer)) {
            slot->_value = InstanceOf(*binding, slot->_type);
        } else if (slot->_isOptional) {
            // Cleared rather than left alone, since a second injection could otherwise keep an old
            // value.
            slot->_value = {};
        } else {
            throw InjectionError(
                fmt::format("{} needs {}, which is not bound", consumer, Spell(slot->_type, slot->_name)));
        }
    }
}

std::shared_ptr<CommandTrigger> Injector::TriggerOf(TypeId type, const Recipe& recipe) {
    if (!Find(type, {})) {
        AddSingleton(type, recipe, false);
    }
    const auto binding = Find(type, {});
    Prepare(*binding);
    if (!binding->trigger) {
        throw InjectionError(fmt::format("{} is not bound as a single signal", type.Name()));
    }
    return {binding->instance.pointer, binding->trigger};
}

std::shared_ptr<Binding> Injector::Find(TypeId type, std::string_view name, std::string_view consumer) const {
    const auto search = [&](const std::function<bool(const Binding&)>& fits) {
        const auto own = FindHere(type, fits);
        return own ? own : CrossContext().FindHere(type, fits);
    };
    // Bindings supplied to this consumer are tried in both tables first, so a cross-context one
    // meant for it beats this context's own general binding.
    if (name.empty()) {
        if (auto supplied =
                search([&](const Binding& binding) { return std::ranges::count(binding.suppliedTo, consumer) > 0; })) {
            return supplied;
        }
    }
    return search([&](const Binding& binding) { return binding.name == name; });
}

std::shared_ptr<Binding> Injector::FindHere(TypeId type, const std::function<bool(const Binding&)>& fits) const {
    for (auto [entry, end] = _bindings.equal_range(type); entry != end; ++entry) {
        if (fits(*entry->second)) {
            return entry->second;
        }
    }
    return nullptr;
}

void Injector::RemoveHere(TypeId type, std::string_view name) {
    for (auto [entry, end] = _bindings.equal_range(type); entry != end; ++entry) {
        // The copied pointer keeps the record alive past `erase`, after which `entry` is invalid
        // and the loop must end. With keys A and B, removing A leaves the singleton working
        // through B; removing B as well deconstructs it.
        if (const auto binding = entry->second; binding->name == name) {
            _bindings.erase(entry);
            if (!Holds(*binding)) {
                // Without the mark, `TakeApart` of the injector that bound this singleton no
                // longer skips it.
                binding->isCrossContext = false;
                Deconstruct(*binding);
            }
            return;
        }
    }
}

bool Injector::Holds(const Binding& binding) const {
    return std::ranges::any_of(binding.keys, [&](const BindingKey& key) {
        return FindHere(key.type, [&](const Binding& held) { return &held == &binding; }) != nullptr;
    });
}

std::shared_ptr<void> Injector::Resolve(TypeId type, std::string_view name, bool isOptional) {
    if (const auto binding = Find(type, name)) {
        const Dependency dependency = InstanceOf(*binding, type);
        // A bound object that has died gives null even for a required request; only a missing
        // binding throws.
        return dependency.life.IsAlive() ? dependency.pointer : nullptr;
    }
    return isOptional ? nullptr : throw InjectionError(Spell(type, name) + " is not bound");
}

Dependency Injector::InstanceOf(Binding& binding, TypeId key) {
    std::optional<Binding> fresh;
    // A factory binding is copied, so the new object lands in the copy and the original stays
    // empty for the next request.
    Binding& source = binding.kind == Binding::Kind::Factory ? fresh.emplace(binding) : binding;
    Prepare(source);
    if (!source.instance.life.IsAlive()) {
        return {};
    }
    // Adjusts the address to the requested base, which can differ under multiple inheritance; the
    // returned pointer still shares ownership of the whole object.
    const auto cast = std::ranges::find(source.keys, key, &BindingKey::type)->fromImplementation;
    return {{source.instance.pointer, cast(source.instance.pointer.get())}, source.instance.life};
}

// Creates the object, then injects it. If singletons A and B inject each other and A is asked for
// first, B receives A before A's `PostConstruct` has run.
void Injector::Prepare(Binding& binding) {
    if (binding.recipe && !binding.instance.pointer) {
        void* object = binding.recipe->create();
        binding.instance.pointer = binding.recipe->own(object);
        binding.target = binding.recipe->asTarget(object);
        binding.trigger = binding.recipe->asTrigger(object);
    }
    // The mark comes first, so that singletons which inject each other find one another.
    if (binding.target && binding.instance.life.IsAlive() && !std::exchange(binding.isInjected, true)) {
        try {
            const auto home = binding.boundBy.lock();
            (home ? *home : CrossContext()).InjectInto(*binding.target);
        } catch (...) {
            // The object is kept, and the next request tries its injection again.
            binding.isInjected = false;
            throw;
        }
    }
}

void Injector::Deconstruct(Binding& binding) {
    if (binding.kind == Binding::Kind::Singleton && std::exchange(binding.isInjected, false)) {
        const auto* run = Engine::Find<RunState>();
        // `binding.target` is a plain pointer, used only while the set still lists it. Once
        // `SeverAll` has emptied the set, no `Deconstruct` runs.
        if (run && run->targets.contains(binding.target)) {
            Guarded("A singleton failed to deconstruct", [&] { binding.target->Deconstruct(); });
        }
    }
}

void Injector::TakeApart() {
    auto singletons = std::exchange(_singletons, {});
    std::erase_if(singletons, [](const auto& binding) { return binding->isCrossContext; });
    // Each `Deconstruct` runs before the first `Sever`, so that a singleton can still use its
    // dependencies there.
    for (const auto& binding : singletons) {
        Deconstruct(*binding);
    }
    for (const auto& binding : singletons) {
        if (binding->target) {
            binding->target->Sever();
        }
        if (binding->trigger) {
            binding->trigger->Disconnect();
        }
    }
    // The table is moved out before its bindings die, so a destructor that looks something up
    // finds it empty.
    std::exchange(_bindings, {});
}

}  // namespace tarnwick
