#include "di/binding_texts.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/reflect/json.h"

namespace tarnwick {
namespace {

using Entry = BindableTypes::Entry;

/// One record of a binding text.
class BindingRecord {
public:
    BindingRecord(const Json& json, std::initializer_list<std::string_view> knownOptions)
        : _json(json), _options(Words(json["Options"])) {
        for (const std::string& option : _options) {
            if (option != "Weak" && std::ranges::count(knownOptions, option) == 0) {
                throw BindingTextError("A binding has the unknown option " + option);
            }
        }
    }

    bool HasOption(std::string_view option) const { return std::ranges::count(_options, option) > 0; }

    std::vector<const Entry*> Types(std::string_view key, std::string_view alias = {}) const {
        std::vector<const Entry*> types;
        for (const std::string& name : Words(_json[_json.Contains(key) ? key : alias])) {
            types.push_back(&Engine::Get<BindableTypes>().At(name));
        }
        return types;
    }

    std::vector<const Entry*> Keys(std::string_view alias = {}) const {
        auto keys = Types("Bind", alias);
        return keys.empty() ? throw BindingTextError("A binding has no key: " + _json.Dump()) : keys;
    }

private:
    static std::vector<std::string> Words(const Json& value) {
        std::vector<std::string> words;
        if (value.IsString()) {
            words.push_back(value.AsString());
        } else if (!value.IsNull()) {
            std::ranges::transform(value.Items(), std::back_inserter(words), &Json::AsString);
        }
        return words;
    }

    const Json& _json;
    std::vector<std::string> _options;
};

/// The side of a type that a record needs, or an error that says what the type is not.
template <class Role>
const Role& Require(const Entry& entry, Role Entry::*role, std::string_view what) {
    if (!(entry.*role)) {
        throw BindingTextError(fmt::format("{} is not {}", entry.type.Name(), what));
    }
    return entry.*role;
}

std::vector<CommandType> CommandsOf(const std::vector<const Entry*>& types) {
    std::vector<CommandType> commands;
    for (const Entry* type : types) {
        commands.push_back(*Require(*type, &Entry::command, "a command"));
    }
    return commands;
}

}  // namespace

void ReadInjectionBindings(std::string_view text, Injector& injector) {
    for (const Json records = Json::Parse(text); const Json& json : records.Items()) {
        const BindingRecord record(json, {"ToSingleton", "CrossContext"});
        const auto keys = record.Keys();
        const auto values = record.Types("To");
        const Entry& implementation = *(values.empty() ? keys : values).front();

        Binding binding{.kind = record.HasOption("ToSingleton") ? Binding::Kind::Singleton : Binding::Kind::Factory,
                        .name = json["ToName"].ToString(),
                        .recipe = Require(implementation, &Entry::recipe, "a class that can be bound"),
                        .isCrossContext = record.HasOption("CrossContext"),
                        .isWeak = record.HasOption("Weak")};
        for (const Entry* key : keys) {
            const auto known = std::ranges::find(implementation.keys, key->type, &BindingKey::type);
            if (known == implementation.keys.end()) {
                throw BindingTextError(fmt::format("{} is no {}", implementation.type.Name(), key->type.Name()));
            }
            binding.keys.push_back(*known);
        }
        injector.Add(std::move(binding));
    }
}

std::vector<TypeId> CrossContextKeysOf(std::string_view text) {
    std::vector<TypeId> keys;
    for (const Json records = Json::Parse(text); const Json& json : records.Items()) {
        if (const BindingRecord record(json, {"ToSingleton", "CrossContext"}); record.HasOption("CrossContext")) {
            std::ranges::transform(record.Keys(), std::back_inserter(keys), &Entry::type);
        }
    }
    return keys;
}

void ReadMediationBindings(std::string_view text, MediationBinder& mediations) {
    for (const Json records = Json::Parse(text); const Json& json : records.Items()) {
        const BindingRecord record(json, {});
        for (const Entry* abstraction : record.Types("ToAbstraction")) {
            Require(*abstraction, &Entry::view, "a view");
        }
        std::vector<MediationBinder::Factory> mediators;
        for (const Entry* type : record.Types("To", "ToMediator")) {
            mediators.push_back(Require(*type, &Entry::mediator, "a mediator"));
        }
        for (const Entry* key : record.Keys("BindView")) {
            mediations.Bind(*Require(*key, &Entry::view, "a view"), mediators);
        }
    }
}

void ReadCommandBindings(std::string_view text, CommandBinder& commands) {
    for (const Json records = Json::Parse(text); const Json& json : records.Items()) {
        const BindingRecord record(json, {"InSequence", "InParallel", "Once", "Pooled"});
        for (const Entry* key : record.Keys()) {
            Chain& chain = commands.Bind(key->type, *Require(*key, &Entry::recipe, "a signal"));
            chain.To(CommandsOf(record.Types("To"))).OnFailure(CommandsOf(record.Types("OnFailure")));
            for (const auto& [option, mark] :
                 {std::pair{"InSequence", &Chain::InSequence}, {"Once", &Chain::Once}, {"Pooled", &Chain::Pooled}}) {
                if (record.HasOption(option)) {
                    (chain.*mark)();
                }
            }
        }
    }
}

}  // namespace tarnwick
