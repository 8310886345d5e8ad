/*
 * Turns what a type declares into registered commands and buttons. A CLIDeclarations object only
 * collects commands, properties and buttons; nothing reaches CLI or CommandPanel until its
 * Register methods run. A CLIMember hides a value behind a read and a write closure, and
 * CLIAutoCommands builds command functions that hold a copy of that member. A property that cannot
 * be served is logged and left out, and the rest still register. The list of declaring types sits
 * in a table obtained from Engine, which Add, All and Clear share.
 */
#include "debugger/cli_declarations.h"

#include "debugger/argument_parser.h"
#include "debugger/command_panel.h"
#include "debugger/debugger_logging.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/json.h"

namespace tarnwick::debugger {
namespace {

struct TypeTable {
    std::vector<std::pair<std::string, CLITypes::Declare>> types;
};

/// The value as a setter stores it, and its text in the setter's answer.
template <class T>
std::string TextOfValue(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace

namespace detail {

// The name passed in counts only for Other, whose break leads to the return below the switch; the
// remaining kinds ignore it.
std::string TypeNameOf(CLIMember::Kind kind, std::string_view otherName) {
    switch (kind) {
        case CLIMember::Kind::Bool: return "bool";
        case CLIMember::Kind::String: return "string";
        case CLIMember::Kind::Int: return "int";
        case CLIMember::Kind::Long: return "long";
        case CLIMember::Kind::Double: return "double";
        case CLIMember::Kind::Float: return "float";
        case CLIMember::Kind::Other: break;
    }
    return std::string(otherName);
}

}  // namespace detail

// The braces fill CLIPropertyAttribute by position: both invocations, both helps, then the getter
// and setter flags. Reordering its fields would swap these strings without an error. Registration
// looks at the flags, not at whether an invocation is empty.
CLIPropertyAttribute CLIGetPropertyAttribute(std::string invocation, std::string getterHelp) {
    return {std::move(invocation), {}, std::move(getterHelp), {}, true, false};
}

CLIPropertyAttribute CLISetPropertyAttribute(std::string invocation, std::string setterHelp) {
    return {{}, std::move(invocation), {}, std::move(setterHelp), false, true};
}

CLIMember CLIMember::FromField(std::shared_ptr<const Fields> fields, std::string_view name) {
    const Field& field = fields->At(name);
    CLIMember member;
    member._name = field.Name();
    const std::type_info& type = field.Type();
    // The match is on the exact type, with no widening: a short, for example, becomes Other and
    // can only be read.
    member._kind = type == typeid(bool)           ? Kind::Bool
                   : type == typeid(std::string)  ? Kind::String
                   : type == typeid(int)          ? Kind::Int
                   : type == typeid(std::int64_t) ? Kind::Long
                   : type == typeid(double)       ? Kind::Double
                   : type == typeid(float)        ? Kind::Float
                                                  : Kind::Other;
    member._typeName = detail::TypeNameOf(member._kind, tarnwick::TypeName(type));
    const Field* source = &field;
    // The closure holds the shared pointer although it reads through the raw one: that keeps the
    // table, and so the field, alive as long as any copy of the member.
    member._read = [fields, source] {
        const Json value = source->Get();
        // BoolValue compares this text with "True", so another spelling would make it answer false
        // for every bool and break toggling.
        return value.IsBool() ? std::string(value.AsBool() ? "True" : "False") : value.ToString();
    };
    // Other keeps an empty write closure, so CanWrite is false and CreateSetCommand refuses it.
    if (member._kind != Kind::Other) {
        member._write = [fields, source](const Value& value) {
            std::visit([&](const auto& typed) { source->Set(Json(typed)); }, value);
        };
    }
    return member;
}

// The value is read each time the command runs, not when it is made. An int property Speed holding
// 3 answers "Speed -> 3".
CLI::CommandDelegate CLIAutoCommands::DefaultGetterCommand(CLIMember member) {
    return [member](const std::vector<std::string>&) {
        return fmt::format("{} -> {}", member.Name(), member.ValueText());
    };
}

// The post-process receives the whole answer, name and arrow included, not just the value. An
// empty function leaves the answer as it is.
CLI::CommandDelegate CLIAutoCommands::StringGetterCommand(CLIMember member,
                                                          std::function<std::string(std::string)> outputPostProcess) {
    return [member, outputPostProcess](const std::vector<std::string>&) {
        std::string text = fmt::format("{} -> {}", member.Name(), member.ValueText());
        return outputPostProcess ? outputPostProcess(std::move(text)) : text;
    };
}

template <class T>
CLI::CommandDelegate CLIAutoCommands::SetterCommand(CLIMember member) {
    return [member](const std::vector<std::string>& argv) {
        ArgumentParser parser;
        parser.ParseArgs(argv);
        T value{};
        // A failed read returns before Write, so the stored value stays as it was.
        if (!parser.TryGetValAt<T>(1, value)) {
            return fmt::format("Argument at pos 1 is not a {}.", member.TypeName());
        }
        member.Write(value);
        return fmt::format("Set value of '{}' to '{}'", member.Name(), TextOfValue(value));
    };
}

// The header's inline wrappers call SetterCommand from other sources while its body is here, so
// each type they use needs an instantiation or linking fails. Bool has its own function below.
template CLI::CommandDelegate CLIAutoCommands::SetterCommand<int>(CLIMember);
template CLI::CommandDelegate CLIAutoCommands::SetterCommand<std::int64_t>(CLIMember);
template CLI::CommandDelegate CLIAutoCommands::SetterCommand<float>(CLIMember);
template CLI::CommandDelegate CLIAutoCommands::SetterCommand<double>(CLIMember);
template CLI::CommandDelegate CLIAutoCommands::SetterCommand<std::string>(CLIMember);

CLI::CommandDelegate CLIAutoCommands::BoolSetterCommand(CLIMember member) {
    return [member](const std::vector<std::string>& argv) {
        ArgumentParser parser;
        parser.ParseArgs(argv);
        bool value = false;
        // Where SetterCommand complains, a failed read here means toggle: with True stored, the
        // new value is False and the answer ends in "to False". The wording is "Toggled" even when
        // a value was given.
        if (!parser.TryGetValAt<bool>(1, value)) {
            value = !member.BoolValue();
        }
        member.Write(value);
        return fmt::format("Toggled '{}' to {}", member.Name(), value ? "True" : "False");
    };
}

void CLIAutoCommands::CreateGetCommand(const CLIMember& member, std::string_view invocation, CommandOwner objRef,
                                       std::string help) {
    if (help.empty()) {
        help = "Prints out the value of " + member.Name();
    }
    // Calling an empty read closure throws std::bad_function_call, so such a member gets no
    // command.
    if (!member.CanRead()) {
        DebuggerLogging::LogError(fmt::format("[CLI] Property '{}' cannot be read", member.Name()));
        return;
    }
    CLI::RegisterCommand(invocation, DefaultGetterCommand(member), help, objRef);
}

void CLIAutoCommands::CreateSetCommand(const CLIMember& member, std::string_view invocation, CommandOwner objRef,
                                       std::string help) {
    if (help.empty()) {
        help = "Sets the value of " + member.Name();
    }
    if (!member.CanWrite()) {
        // Other never has a write closure, so its type is to blame; a supported kind gets here
        // when it was made without a setter.
        if (member.GetKind() == CLIMember::Kind::Other) {
            DebuggerLogging::LogError(
                fmt::format("[CLI] Type '{}' setter not supported by auto-commands.", member.TypeName()));
        } else {
            DebuggerLogging::LogError(fmt::format("[CLI] Property '{}' cannot be written to", member.Name()));
        }
        return;
    }
    CLI::CommandDelegate function;
    // The setter's type must match the kind: the write closure made by CLIMember::Property takes
    // the value with std::get, which throws std::bad_variant_access for a different alternative.
    switch (member.GetKind()) {
        case CLIMember::Kind::Bool: function = BoolSetterCommand(member); break;
        case CLIMember::Kind::String: function = StringSetterCommand(member); break;
        case CLIMember::Kind::Int: function = IntSetterCommand(member); break;
        case CLIMember::Kind::Long: function = LongSetterCommand(member); break;
        case CLIMember::Kind::Double: function = DoubleSetterCommand(member); break;
        case CLIMember::Kind::Float: function = FloatSetterCommand(member); break;
        case CLIMember::Kind::Other: return;
    }
    CLI::RegisterCommand(invocation, std::move(function), help, objRef);
}

// The owner is kept as a bare address and handed to CLI with each command, so that
// UnregisterObjectCommands can find them later.
CLIDeclarations::CLIDeclarations(std::string typeName, CommandOwner objRef)
    : _typeName(std::move(typeName)), _objRef(objRef) {}

void CLIDeclarations::Command(CLICommandAttribute attribute, CLI::CommandDelegate function) {
    _commands.emplace_back(std::move(attribute), std::move(function));
}

void CLIDeclarations::Property(CLIPropertyAttribute attribute, CLIMember member) {
    _properties.emplace_back(std::move(attribute), std::move(member));
}

void CLIDeclarations::Button(CommandButtonAttribute attribute) {
    _buttons.push_back(std::move(attribute));
}

void CLIDeclarations::RegisterCLIPropertyAttributesInType() const {
    for (const auto& [attribute, member] : _properties) {
        // CLI keeps one command per name and the getter is registered second, so with both called
        // "fov" the getter would replace the setter. Only this property is skipped.
        if (attribute.HasGetter && attribute.HasSetter && attribute.GetInvocation == attribute.SetInvocation) {
            DebuggerLogging::LogError(
                "[CLI] A command cannot have the same invocation for the get and set commands. SKIPPING");
            continue;
        }
        if (attribute.HasSetter) {
            CLIAutoCommands::CreateSetCommand(member, attribute.SetInvocation, _objRef, attribute.SetterHelp);
        }
        if (attribute.HasGetter) {
            CLIAutoCommands::CreateGetCommand(member, attribute.GetInvocation, _objRef, attribute.GetterHelp);
        }
    }
}

// RegisterCommands calls this after the properties, so a command that shares a property's
// invocation replaces it.
void CLIDeclarations::RegisterCLICommandAttributesInType() const {
    for (const auto& [attribute, function] : _commands) {
        CLI::RegisterCommand(attribute.Name, function, attribute.Help, _objRef);
    }
}

// Buttons carry no owner, so UnregisterObjectCommands does not remove them; they go by path.
// RegisterCommands does not call this, CommandPanel::Init does.
void CLIDeclarations::RegisterButtons() const {
    for (const CommandButtonAttribute& button : _buttons) {
        CommandPanel::RegisterButton(button.Path, button.Arguments);
    }
}

// The function is stored, not run, and a type added twice is listed twice.
void CLITypes::Add(std::string typeName, Declare declare) {
    Engine::Get<TypeTable>().types.emplace_back(std::move(typeName), std::move(declare));
}

// This is the live list, not a copy. A declare function must not call Add or Clear while a caller
// loops over it, as that can invalidate the references in use.
const std::vector<std::pair<std::string, CLITypes::Declare>>& CLITypes::All() {
    return Engine::Get<TypeTable>().types;
}

// Commands and buttons registered earlier stay; just the list is emptied.
void CLITypes::Clear() {
    Engine::Get<TypeTable>().types.clear();
}

}  // namespace tarnwick::debugger
