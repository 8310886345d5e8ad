#include "di/command.h"

#include "di/command_binder.h"
#include "engine/log.h"

namespace tarnwick {

void Command::Release() {
    if (std::exchange(_isRetained, false) && _run) {
        GetCommandBinder().Finish(*this);
    }
}

void Command::Fail() {
    if (_run) {
        Cancel();
        GetCommandBinder().Untrack(*this);
    }
}

void Command::FailWith(const Error& error) {
    if (_run) {
        Cancel();
        GetCommandBinder().Abort(*this, error);
    }
}

void Command::ReleaseOrFailWith(const PromiseBase& promise) {
    Retain();
    promise.WhenSettled({this, &Command::Release}, {this, &Command::FailWith});
}

void Command::ReleaseAfter(const PromiseBase& promise) {
    Retain();
    promise.WhenSettled({this, &Command::Release}, {this, &Command::Release});
}

CommandBinder& Command::GetCommandBinder() const {
    return _run ? *_run->binder : throw std::logic_error("The command has ended");
}

void Command::ReleaseAfterCalling(const std::function<void()>& function) {
    try {
        function();
    } catch (const std::exception&) {
        FailWith(std::current_exception());
    }
    Release();
}

void Command::Sever() {
    const auto self = _self.lock();
    Fail();
    Injectable::Sever();
}

}  // namespace tarnwick
