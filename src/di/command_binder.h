#pragma once

#include "di/command.h"
#include "di/injector.h"

namespace tarnwick {

/// Makes commands of one class.
struct CommandType {
    TypeId type;
    Command* (*create)();

    template <class T>
    static CommandType Of() {
        return {TypeId::Of<T>(), []() -> Command* { return new T(); }};
    }
};

/// The commands bound to a signal. They start together, one after the other, unless the chain is a sequence.
class Chain : public Tracked {
public:
    /// A class may be listed more than once.
    template <class... Commands>
    Chain& To() {
        return To({CommandType::Of<Commands>()...});
    }
    /// Runs these in sequence after a command has failed with an error. They get a `CommandFailure` too.
    template <class... Commands>
    Chain& OnFailure() {
        return OnFailure({CommandType::Of<Commands>()...});
    }
    /// Each command starts when the one before has ended, and one that fails stops the rest.
    Chain& InSequence();
    /// Unbinds after the first dispatch; a sequence, when a run reaches its end.
    Chain& Once();
    /// Reuses command instances that nothing refers to any more.
    Chain& Pooled();

    Chain& To(std::vector<CommandType> commands);
    Chain& OnFailure(std::vector<CommandType> commands);

    /// The names of its commands, in order.
    std::vector<std::string_view> CommandNames() const;

private:
    friend class CommandBinder;

    std::vector<CommandType> _commands;
    std::vector<CommandType> _recovery;
    std::vector<std::shared_ptr<Command>> _pool;
    bool _isSequence = false;
    bool _isOnce = false;
    bool _isPooled = false;
    bool _isBound = true;
};

/// One dispatch's way through a chain. It owns its binder, so a sequence outlives the removal of its context.
struct CommandRun {
    std::shared_ptr<CommandBinder> binder;
    std::shared_ptr<Chain> chain;
    Payload payload;
    std::size_t next = 0;
};

/// Runs a context's chains.
class CommandBinder : public std::enable_shared_from_this<CommandBinder> {
public:
    explicit CommandBinder(std::shared_ptr<Injector> injector) : _injector(std::move(injector)) {}
    virtual ~CommandBinder() = default;

    /// Replaces this context's chain of the signal. A signal without a binding becomes a singleton of this context.
    template <class S>
    Chain& Bind() {
        return Bind(TypeId::Of<S>(), kRecipe<S>);
    }
    template <class S>
    void Unbind() {
        Unbind(TypeId::Of<S>());
    }

    Chain& Bind(TypeId signal, const Recipe& recipe);
    void Unbind(TypeId signal);
    /// Stops listening. Running commands go on.
    void UnbindAll();

    /// Null when the signal has no chain here.
    template <class S>
    const Chain* ChainOf() const {
        const auto chain = _chains.find(TypeId::Of<S>());
        return chain == _chains.end() ? nullptr : chain->second.get();
    }

    /// The running commands of sequences, or of parallel chains, in the order of their start.
    std::vector<std::shared_ptr<Command>> ActiveCommands(bool ofSequences) const;

private:
    friend class Command;

    void Start(const std::shared_ptr<Chain>& chain, const Payload& payload);
    void RunNext(const std::shared_ptr<CommandRun>& run);
    static std::shared_ptr<Command> Obtain(Chain& chain, const CommandType& type);
    std::shared_ptr<CommandRun> Untrack(Command& command);
    void Finish(Command& command);
    void Abort(Command& command, const Error& error);

    std::shared_ptr<Injector> _injector;
    std::map<TypeId, std::shared_ptr<Chain>> _chains;
    std::vector<std::shared_ptr<Command>> _active;
};

}  // namespace tarnwick
