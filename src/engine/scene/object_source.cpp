/*
 * Expands an authored JSON object into an ObjectSource. The template named by "use" supplies the
 * starting point, and the object's own keys are then laid over it; its children are expanded the
 * same way and may name templates of their own. Values are merged as JSON and not interpreted
 * here.
 */
#include "engine/scene/object_source.h"

#include <algorithm>

#include "engine/reflect/codec.h"
#include "engine/reflect/names.h"
#include "engine/scene/template.h"

namespace tarnwick {
namespace {

// Objects merge key by key, and everything else, arrays included, is replaced whole: {"a": 1, "b":
// {"c": 2}} overridden by {"b": {"d": 3}} becomes {"a": 1, "b": {"c": 2, "d": 3}}. A different
// "$type" also replaces, so fields of the old type do not linger.
void Merge(Json& base, const Json& overrides) {
    const Json* type = overrides.Find("$type");
    if (!base.IsObject() || !overrides.IsObject() || (type && *type != std::as_const(base)["$type"])) {
        base = overrides;
        return;
    }
    for (const auto& [key, value] : overrides.Members()) {
        // Matching goes through SameName, so another spelling that it accepts lands on the
        // existing member instead of adding a second.
        const auto same = std::ranges::find_if(
            base.Members(), [&key = key](auto& member) { return detail::SameName(member.first, key); });
        Merge(same == base.Members().end() ? base[key] : same->second, value);
    }
}

/// Applies an object's keys on top of what it is so far.
class Expander {
public:
    explicit Expander(LinkResolver& assets) : _reader(kAuthoredDialect, &assets) {}

    ObjectSource Expand(const Json& json) {
        ObjectSource object;
        // Looked up before the other keys are applied, so "use" may stand anywhere in the object.
        if (const Json* name = json.Members().Find("use")) {
            std::shared_ptr<Template> used;
            _reader.Read(used, name->AsString());
            object = used->Root();
        }
        Apply(object, json);
        return object;
    }

private:
    void Apply(ObjectSource& object, const Json& json) {
        _reader.ReadMembers(json, [&](const std::string& key, const Json& value) {
            if (key == "name") {
                object.name = value.AsString();
            } else if (key == "children") {
                _reader.ReadItems(value, [&](const Json& child) { object.children.push_back(Expand(child)); });
            } else if (key == "set") {
                // Reaches only the children present so far, such as those from the template.
                _reader.ReadMembers(value, [&](const std::string& path, const Json& to) { Set(object, path, to); });
            } else if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') {
                ApplyComponent(object, key, value);
            } else if (key != "use") {
                Merge(object.settings[key], value);
            }
        });
    }

    static void ApplyComponent(ObjectSource& object, const std::string& key, const Json& fields) {
        if (!fields.IsNull()) {
            fields.Members();  // which throws unless they are an object
            Merge(object.components[key], fields);
        } else if (object.components.erase(key) == 0) {
            throw JsonError("there is no such component to remove");
        }
    }

    void Set(ObjectSource& object, std::string_view path, const Json& overrides) {
        const std::size_t slash = path.find('/');
        // For "panel/title" this finds "panel" and passes "title" on to it. Of several children
        // with the same name the first is taken.
        const auto child = std::ranges::find(object.children, path.substr(0, slash), &ObjectSource::name);
        if (child == object.children.end()) {
            throw JsonError("there is no such object");
        }
        if (slash != path.npos) {
            Set(*child, path.substr(slash + 1), overrides);
        } else if (overrides.IsNull()) {
            object.children.erase(child);
        } else if (overrides.Contains("use")) {
            // The child's own template has been merged in by now, so another could no longer go
            // beneath it.
            throw JsonError("\"use\" cannot be overridden");
        } else {
            Apply(*child, overrides);
        }
    }

    JsonReader _reader;
};

}  // namespace

ObjectSource ObjectSource::Expand(const Json& json, LinkResolver& assets) {
    return Expander(assets).Expand(json);
}

}  // namespace tarnwick
