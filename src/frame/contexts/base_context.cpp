/*
 * Sets up and takes down what the game's contexts have in common: the application's bindings,
 * bindings read from texts, and the start signal. MapBindings runs the application's hooks, and
 * LoadJsonBindings applies the texts held for one context id and remembers the injection texts.
 * OnRemove goes through those again to undo their cross-context bindings.
 */
#include "frame/contexts/base_context.h"

#include "di/binding_texts.h"
#include "engine/engine.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/contexts/tarnwick_command_binder.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {

namespace {

constexpr std::string_view kCrossContextInitialized = "CrossContextInitialized";

}  // namespace

void BaseContext::Launch() {
    if (const auto start = Injections().TryGet<StartSignal>()) {
        start->Dispatch();
    }
}

void BaseContext::OnRemove() {
    // Done ahead of the base's removal, because UnbindCrossContext takes the logger from this
    // context's injector. The list is emptied as it is taken, so a second removal unbinds nothing.
    for (const std::string& bindings : std::exchange(_injectionBindings, {})) {
        UnbindCrossContext(bindings);
    }
    Context::OnRemove();
}

void BaseContext::MapBindings() {
    const auto& application = Engine::Get<ApplicationBindings>();
    // The flag is bound across contexts, so a context that maps later finds it and skips the hook.
    if (application.once && !Injector::CrossContext().IsBound<bool>(kCrossContextInitialized)) {
        application.once(Injections());
        Injections().Bind<bool>(kCrossContextInitialized).ToValue(true).CrossContext();
    }
    if (application.inEveryContext) {
        application.inEveryContext(Mediations());
    }
}

void BaseContext::LoadJsonBindings(const std::string& contextId) {
    const auto model = Injections().Get<IGameBindingsModel>();
    for (const std::string& text : model->GetBindings(contextId, FileUtils::InjectionBindingsKey)) {
        ReadInjectionBindings(text, Injections());
        _injectionBindings.push_back(text);
    }
    for (const std::string& text : model->GetBindings(contextId, FileUtils::MediationBindingsKey)) {
        ReadMediationBindings(text, Mediations());
    }
    for (const std::string& text : model->GetBindings(contextId, FileUtils::CommandBindingsKey)) {
        ReadCommandBindings(text, Commands());
    }
    // The texts are used up here: a second load for the same id finds none unless they are added
    // again.
    model->RemoveBindingsContext(contextId);
}

std::shared_ptr<CommandBinder> BaseContext::CreateCommandBinder(std::shared_ptr<Injector> injector) const {
    return std::make_shared<TarnwickCommandBinder>(std::move(injector));
}

void BaseContext::UnbindCrossContext(const std::string& bindings) {
    for (const TypeId key : CrossContextKeysOf(bindings)) {
        Injections().Get<AbstractLogger>()->LogInfo("UnbindCrossContext() - key: {0} | keyType: {0}", key.Name());
        Injector::CrossContext().Unbind(key, {});
    }
}

}  // namespace tarnwick
