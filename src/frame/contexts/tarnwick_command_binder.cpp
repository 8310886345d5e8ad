/*
 * Stops the running commands and sequences of one binder by failing and releasing each, sparing
 * the command that is passed in.
 */
#include "frame/contexts/tarnwick_command_binder.h"

#include "engine/log.h"

namespace tarnwick {

void TarnwickCommandBinder::CancelCommandExceptThis(const Command& command) {
    for (const bool ofSequences : {false, true}) {
        for (const auto& active : ActiveCommands(ofSequences)) {
            // Compared by address, so another running instance of the same command type is stopped
            // too.
            if (Command& other = *active; &other != &command) {
                Log::Info("Cancel Active {} {}", ofSequences ? "Sequence" : "Command", TypeName(typeid(other)));
                other.Fail();
                other.Release();
            }
        }
    }
}

void CancelCommandActiveCommand::Execute() {
    dynamic_cast<TarnwickCommandBinder&>(GetCommandBinder()).CancelCommandExceptThis(*this);
}

}  // namespace tarnwick
