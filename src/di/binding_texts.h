#pragma once

#include <string_view>

#include "di/bindable_types.h"

namespace tarnwick {

// A binding text is a JSON array of records. "Bind" and "To" hold a type's name or a list of names, and "Options" a
// list of marks. Each reader throws `BindingTextError` or `JsonError` at the first record that it cannot apply.

/// Also "ToName". Options: "ToSingleton", "CrossContext", "Weak". Without "To", the key is bound to itself.
void ReadInjectionBindings(std::string_view text, Injector& injector);

/// The keys that an injection text marks "CrossContext".
std::vector<TypeId> CrossContextKeysOf(std::string_view text);

/// "BindView" and "ToMediator" may stand for the two. "ToAbstraction" is only checked: any base of a view can be
/// injected.
void ReadMediationBindings(std::string_view text, MediationBinder& mediations);

/// Also "OnFailure". Options: "InSequence", "InParallel", "Once", "Pooled", "Weak".
void ReadCommandBindings(std::string_view text, CommandBinder& commands);

}  // namespace tarnwick
