#include "di/command_binder.h"

#include "engine/log.h"

namespace tarnwick {

std::vector<std::string_view> Chain::CommandNames() const {
    std::vector<std::string_view> names;
    for (const CommandType& command : _commands) {
        names.push_back(command.type.Name());
    }
    return names;
}

Chain& Chain::InSequence() {
    _isSequence = true;
    return *this;
}

Chain& Chain::Once() {
    _isOnce = true;
    return *this;
}

Chain& Chain::Pooled() {
    _isPooled = true;
    return *this;
}

Chain& Chain::To(std::vector<CommandType> commands) {
    _commands.insert(_commands.end(), commands.begin(), commands.end());
    return *this;
}

Chain& Chain::OnFailure(std::vector<CommandType> commands) {
    _recovery = std::move(commands);
    return *this;
}

Chain& CommandBinder::Bind(TypeId signal, const Recipe& recipe) {
    Unbind(signal);
    const auto chain = std::make_shared<Chain>();
    _injector->TriggerOf(signal, recipe)
        ->BoundChains()
        .Add(chain.get(), [binder = weak_from_this(), bound = std::weak_ptr(chain)](const Payload& payload) {
            if (const auto self = binder.lock()) {
                self->Start(bound.lock(), payload);
            }
        });
    _chains.emplace(signal, chain);
    return *chain;
}

void CommandBinder::Unbind(TypeId signal) {
    if (const auto entry = _chains.extract(signal)) {
        entry.mapped()->_isBound = false;
    }
}

void CommandBinder::UnbindAll() {
    while (!_chains.empty()) {
        Unbind(_chains.begin()->first);
    }
}

std::vector<std::shared_ptr<Command>> CommandBinder::ActiveCommands(bool ofSequences) const {
    auto commands = _active;
    std::erase_if(commands, [=](const auto& command) { return command->_run->chain->_isSequence != ofSequences; });
    return commands;
}

void CommandBinder::Start(const std::shared_ptr<Chain>& chain, const Payload& payload) {
    if (!chain->_isBound) {
        return;
    }
    const auto run = std::make_shared<CommandRun>(CommandRun{shared_from_this(), chain, payload});
    if (chain->_isSequence) {
        RunNext(run);
        return;
    }
    while (run->next < chain->_commands.size()) {
        RunNext(run);
    }
    chain->_isBound &= !chain->_isOnce;
}

void CommandBinder::RunNext(const std::shared_ptr<CommandRun>& run) {
    Chain& chain = *run->chain;
    if (run->next == chain._commands.size()) {
        chain._isBound &= !chain._isOnce;
        return;
    }
    const CommandType type = chain._commands[run->next++];
    const auto command = Obtain(chain, type);
    command->_run = run;
    _active.push_back(command);
    try {
        _injector->InjectInto(*command, run->payload);
        command->Execute();
    } catch (const std::exception& error) {
        if (command->_run) {
            command->FailWith(std::current_exception());
        } else {
            Log::Error("{} failed after it had ended: {}", type.type.Name(), error.what());
        }
    }
    if (command->_run && !command->_isRetained) {
        Finish(*command);
    }
}

std::shared_ptr<Command> CommandBinder::Obtain(Chain& chain, const CommandType& type) {
    for (const auto& idle : chain._pool) {
        const Command& candidate = *idle;
        if (idle.use_count() == 1 && TypeName(typeid(candidate)) == type.type.Name()) {
            idle->_isRetained = false;
            idle->_isCancelled = false;
            return idle;
        }
    }
    const std::shared_ptr<Command> command(type.create());
    command->_self = command;
    if (chain._isPooled) {
        chain._pool.push_back(command);
    }
    return command;
}

std::shared_ptr<CommandRun> CommandBinder::Untrack(Command& command) {
    const auto keptUntilReturn = command._self.lock();
    std::erase(_active, keptUntilReturn);
    return std::move(command._run);
}

void CommandBinder::Finish(Command& command) {
    if (const auto run = Untrack(command); run->chain->_isSequence) {
        RunNext(run);
    }
}

void CommandBinder::Abort(Command& command, const Error& error) {
    const CommandFailure failure{std::string(TypeName(typeid(command))), error};
    Log::Error("{} failed: {}", failure.command, MessageOf(error));

    const auto run = Untrack(command);
    const auto recovery = std::make_shared<Chain>();
    recovery->InSequence().To(run->chain->_recovery);
    Payload payload = run->payload;
    payload.emplace_back(TypeId::Of<CommandFailure>(), Dependency::Of(failure));
    Start(recovery, payload);
}

}  // namespace tarnwick
