#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "debugger/cli.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {
class Fields;
}

namespace tarnwick::debugger {

/// A method that is a command: `string func(string[])`.
struct CLICommandAttribute {
    std::string Name;
    std::string Help;
};

/// The former name of `CLICommandAttribute`, declared the same way.
using CommandLineAttribute
    [[deprecated("'CommandLineAttribute' has been renamed. Use 'CLICommandAttribute' instead")]] = CLICommandAttribute;

/// A property with a get command, a set command, or both.
struct CLIPropertyAttribute {
    std::string GetInvocation;
    std::string SetInvocation;
    std::string GetterHelp;
    std::string SetterHelp;
    bool HasGetter = true;
    bool HasSetter = true;
};
CLIPropertyAttribute CLIGetPropertyAttribute(std::string invocation, std::string getterHelp = {});
CLIPropertyAttribute CLISetPropertyAttribute(std::string invocation, std::string setterHelp = {});

/// A button of the command panel that runs a whole line.
struct CommandButtonAttribute {
    std::string Path;
    std::string Arguments;
};

/// A value that generated commands read and write: a property behind accessors, or a field of a `Describe` table.
/// It must not outlive its object.
class CLIMember {
public:
    enum class Kind { Bool, String, Int, Long, Double, Float, Other };
    using Value = std::variant<bool, std::string, int, std::int64_t, double, float>;

    /// A property of type bool, std::string, int, std::int64_t, double or float; another type only reads.
    template <class T>
    static CLIMember Property(std::string name, std::function<T()> getter, std::function<void(T)> setter = {});
    /// A field of an object's `Describe` table, which the member keeps.
    static CLIMember FromField(std::shared_ptr<const Fields> fields, std::string_view name);

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    /// The value type's name, as the setter's complaint gives it.
    const std::string& TypeName() const { return _typeName; }
    bool CanRead() const { return static_cast<bool>(_read); }
    bool CanWrite() const { return static_cast<bool>(_write); }
    /// Bools read "True" or "False".
    std::string ValueText() const { return _read(); }
    bool BoolValue() const { return ValueText() == "True"; }
    void Write(const Value& value) const { _write(value); }

private:
    std::string _name;
    Kind _kind = Kind::Other;
    std::string _typeName;
    std::function<std::string()> _read;
    std::function<void(const Value&)> _write;
};

namespace detail {

template <class T>
constexpr CLIMember::Kind KindOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return CLIMember::Kind::Bool;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return CLIMember::Kind::String;
    } else if constexpr (std::is_same_v<T, int>) {
        return CLIMember::Kind::Int;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return CLIMember::Kind::Long;
    } else if constexpr (std::is_same_v<T, double>) {
        return CLIMember::Kind::Double;
    } else if constexpr (std::is_same_v<T, float>) {
        return CLIMember::Kind::Float;
    } else {
        return CLIMember::Kind::Other;
    }
}

std::string TypeNameOf(CLIMember::Kind kind, std::string_view otherName);

template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return "?";
    }
}

}  // namespace detail

template <class T>
CLIMember CLIMember::Property(std::string name, std::function<T()> getter, std::function<void(T)> setter) {
    CLIMember member;
    member._name = std::move(name);
    member._kind = detail::KindOf<T>();
    member._typeName = detail::TypeNameOf(member._kind, tarnwick::TypeName<T>());
    if (getter) {
        member._read = [getter] { return detail::TextOf(getter()); };
    }
    if constexpr (detail::KindOf<T>() != Kind::Other) {
        if (setter) {
            member._write = [setter](const Value& value) { setter(std::get<T>(value)); };
        }
    }
    return member;
}

/// The command functions that properties and fields get.
struct CLIAutoCommands {
    /// "{name} -> {value}".
    static CLI::CommandDelegate DefaultGetterCommand(CLIMember member);
    static CLI::CommandDelegate StringGetterCommand(CLIMember member,
                                                    std::function<std::string(std::string)> outputPostProcess);
    /// Reads the first word after the command: "Set value of '{name}' to '{value}'", or a complaint.
    template <class T>
    static CLI::CommandDelegate SetterCommand(CLIMember member);
    static CLI::CommandDelegate IntSetterCommand(CLIMember member) { return SetterCommand<int>(std::move(member)); }
    static CLI::CommandDelegate LongSetterCommand(CLIMember member) {
        return SetterCommand<std::int64_t>(std::move(member));
    }
    static CLI::CommandDelegate FloatSetterCommand(CLIMember member) { return SetterCommand<float>(std::move(member)); }
    static CLI::CommandDelegate DoubleSetterCommand(CLIMember member) {
        return SetterCommand<double>(std::move(member));
    }
    static CLI::CommandDelegate StringSetterCommand(CLIMember member) {
        return SetterCommand<std::string>(std::move(member));
    }
    /// Sets the word after the command, or toggles without one.
    static CLI::CommandDelegate BoolSetterCommand(CLIMember member);

    static void CreateGetCommand(const CLIMember& member, std::string_view invocation, CommandOwner objRef,
                                 std::string help);
    static void CreateSetCommand(const CLIMember& member, std::string_view invocation, CommandOwner objRef,
                                 std::string help);
};

/// What one type declares for the command line and the command panel, in the order written. C++ has no attributes,
/// so a type lists its commands, properties and buttons in a function that takes this.
class CLIDeclarations {
public:
    CLIDeclarations(std::string typeName, CommandOwner objRef);

    void Command(CLICommandAttribute attribute, CLI::CommandDelegate function);
    void Property(CLIPropertyAttribute attribute, CLIMember member);
    void Button(CommandButtonAttribute attribute);

    const std::string& TypeName() const { return _typeName; }

    /// Registers the properties, then the commands.
    void RegisterCommands() const {
        RegisterCLIPropertyAttributesInType();
        RegisterCLICommandAttributesInType();
    }
    void RegisterCLIPropertyAttributesInType() const;
    void RegisterCLICommandAttributesInType() const;
    void RegisterButtons() const;

private:
    std::string _typeName;
    CommandOwner _objRef;
    std::vector<std::pair<CLICommandAttribute, CLI::CommandDelegate>> _commands;
    std::vector<std::pair<CLIPropertyAttribute, CLIMember>> _properties;
    std::vector<CommandButtonAttribute> _buttons;
};

/// The types that declare static commands, properties and buttons, in the order of their declaration. The app
/// declares them at start-up; `CLI::Init` and `CommandPanel::Init` read them.
class CLITypes {
public:
    using Declare = std::function<void(CLIDeclarations&)>;

    static void Add(std::string typeName, Declare declare);
    static const std::vector<std::pair<std::string, Declare>>& All();
    /// Forgets them all; for tests.
    static void Clear();
};

/// Registers the instance commands and properties of an object that has `void DeclareCommands(CLIDeclarations&)`,
/// with the object as their owner.
template <class T>
void RegisterObjectCLICommands(T& object) {
    CLIDeclarations declarations(std::string(TypeName<T>()), &object);
    object.DeclareCommands(declarations);
    declarations.RegisterCommands();
}
inline void UnregisterObjectCLICommands(const void* object) {
    CLI::UnregisterObjectCommands(object);
}

}  // namespace tarnwick::debugger
