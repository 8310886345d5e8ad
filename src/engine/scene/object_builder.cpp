/*
 * Makes scene objects from authored sources or by copying a live tree. Both ways create all
 * objects and components first and fill in the component fields in a second pass, because a field
 * may refer to something that comes later in the tree. ObjectBuilder resolves links written as
 * paths and passes asset names on to the resolver it was given. ObjectCopier sends fields through
 * JSON and resolves the links in them from its own tables.
 */
#include "engine/scene/object_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/object_settings.h"

namespace tarnwick {
namespace {

/// Splits "Name#label"; the label may be absent.
std::pair<std::string_view, std::string_view> SplitLabel(std::string_view text) {
    const std::size_t mark = text.find('#');
    // Without a mark the first part is the whole text: "Door" gives "Door" and no label,
    // "Door#left" gives "Door" and "left".
    return {text.substr(0, mark), mark == text.npos ? "" : text.substr(mark + 1)};
}

/// Makes every object and component first, so that any field can refer to any of them.
class ObjectBuilder : public LinkResolver {
public:
    explicit ObjectBuilder(LinkResolver& assets) : _assets(assets) {}

    std::vector<std::unique_ptr<SceneObject>> Build(const std::vector<ObjectSource>& roots, std::string_view unnamed) {
        try {
            for (const ObjectSource& root : roots) {
                const std::string name = root.name.empty() ? std::string(unnamed) : root.name;
                Create(*_roots.emplace_back(std::make_unique<SceneObject>(name)), root);
            }
            for (const Made& made : _made) {
                ReadComponent(made);
            }
        } catch (const std::exception& error) {
            // Both passes note in `_current` the object they are working on, so the message starts
            // with its path.
            throw AssetError(fmt::format("{}: {}", _current->Path(), error.what()));
        }
        // A member is not moved by a plain return, and a vector of unique pointers cannot be
        // copied.
        return std::move(_roots);
    }

    bool FindTarget(std::string_view link, FunctionRef<bool(Tracked&)> take) override {
        if (!link.starts_with('@')) {
            throw JsonError("a reference starts with \"@\"");
        }
        const auto [path, label] = SplitLabel(link.substr(1));
        SceneObject* object = Locate(path);
        // Two cases end here: no object at the path gives false, and an object that `take` accepts
        // gives true. If `take` refuses it, the object's components are offered next, in the order
        // they were made. With a label, as in "@Door#left", only components whose key has that
        // label are offered.
        if (!object || (label.empty() && take(*object))) {
            return object != nullptr;
        }
        return std::ranges::any_of(_made, [&, label = label](const Made& made) {
            return &made.component->Node() == object && (label.empty() || SplitLabel(made.key).second == label) &&
                   take(*made.component);
        });
    }

    bool FindAsset(std::string_view name, FunctionRef<bool(const std::shared_ptr<Record>&)> take) override {
        return _assets.FindAsset(name, take);
    }

private:
    // A component that waits for its fields. Its object owns it; the key and the fields point into
    // the sources, which must outlive the build.
    struct Made {
        Component* component;
        std::string_view key;
        const Json* fields;
    };

    void Create(SceneObject& object, const ObjectSource& source) {
        _current = &object;
        ApplyObjectSettings(object, source.settings);
        for (const auto& [key, fields] : source.components) {
            // Only the part before the mark names the class, so "Lamp#left" and "Lamp#right" make
            // two components of one class.
            auto component = Engine::Get<TypeRegistry>().CreateComponent(SplitLabel(key).first);
            if (!component) {
                throw JsonError(fmt::format("unknown component \"{}\"", key));
            }
            // Noted before the ownership moves to the object; the component itself stays where it
            // is, so the pointer remains good.
            _made.push_back({component.get(), key, &fields});
            object.Attach(std::move(component));
        }
        for (const ObjectSource& child : source.children) {
            Create(*object.Adopt(std::make_unique<SceneObject>(child.name)), child);
        }
    }

    void ReadComponent(const Made& made) {
        _current = &made.component->Node();
        try {
            JsonReader(kAuthoredDialect, this).ReadFields(*made.fields, [&](Fields& fields) {
                made.component->Describe(fields);
                // Lets authored data switch off a component of any class, without the class
                // listing this in Describe.
                fields.Property("Enabled", made.component, &Component::Enabled, &Component::SetEnabled);
            });
        } catch (JsonError& error) {
            // Caught by reference, so the rethrown error carries the key added here; Build then
            // puts the object's path in front.
            error.Within(made.key);
            throw;
        }
    }

    // Finds the object that a path means, seen from the component being read. An empty path, or
    // one that starts with a dot, is followed from its own object only. Any other is tried from
    // that object, then from each ancestor in turn, and last with its first step as the name of a
    // root, so the nearest match wins.
    SceneObject* Locate(std::string_view path) const {
        if (path.empty() || path.starts_with('.')) {
            return Follow(_current, path);
        }
        for (SceneObject* scope = _current; scope; scope = scope->ParentNode()) {
            if (SceneObject* found = Follow(scope, path)) {
                return found;
            }
        }
        // TakeStep also shortens `path`: for "Hall/Door" the root "Hall" is looked up here, and
        // Follow gets "Door".
        const auto root = std::ranges::find(_roots, TakeStep(path), &SceneObject::name);
        return root == _roots.end() ? nullptr : Follow(root->get(), path);
    }

    // Goes one step at a time and gives null as soon as a step leads nowhere, such as ".." from a
    // root. An empty path gives the starting object.
    static SceneObject* Follow(SceneObject* object, std::string_view path) {
        while (object && !path.empty()) {
            if (const std::string_view step = TakeStep(path); step != ".") {
                object = step == ".." ? object->ParentNode() : object->Find(step).Get();
            }
        }
        return object;
    }

    static std::string_view TakeStep(std::string_view& path) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Removes the slash along with the step. The last step has none, so the length is capped:
        // "a/b" loses 2 characters, but "b" loses 1, not 2.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        return step;
    }

    LinkResolver& _assets;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::vector<Made> _made;
    SceneObject* _current = nullptr;
};

/// Copies fields by writing and reading them, with references and assets standing in as indices into two tables.
class ObjectCopier : public LinkMaker, public LinkResolver {
public:
    std::unique_ptr<SceneObject> Copy(SceneObject& original) {
        auto copy = CopyTree(original);
        for (const auto& [from, to] : _components) {
            CopyFields(*from, *to);
        }
        return copy;
    }

    void CopyFields(const Component& from, Component& to) {
        // Writing fills the tables through LinkToTarget and LinkToAsset; reading then looks the
        // indices up again, so this order matters.
        const Json fields = JsonWriter({.TypeNames = true}, this).Write(from);
        JsonReader({}, this).Read(to, fields);
    }

    Json LinkToTarget(Tracked& target) override {
        const auto copy = _copies.find(&target);
        // A link to something within the copied tree turns to its copy; a link that leads out of
        // the tree keeps its target.
        _targets.push_back(copy == _copies.end() ? &target : copy->second);
        return std::to_string(_targets.size() - 1);
    }

    Json LinkToAsset(const std::shared_ptr<Record>& record) override {
        if (!dynamic_cast<Asset*>(record.get())) {
            return {};
        }
        _assets.push_back(record);
        // The table holds the asset itself, so the copy shares it with the original.
        return std::to_string(_assets.size() - 1);
    }

    bool FindTarget(std::string_view link, FunctionRef<bool(Tracked&)> take) override {
        // The link is an index from LinkToTarget: "2" means the third target written. The table
        // only grows, so indices stay right from one component to the next.
        return take(*_targets.at(std::stoul(std::string(link))));
    }

    bool FindAsset(std::string_view name, FunctionRef<bool(const std::shared_ptr<Record>&)> take) override {
        return take(_assets.at(std::stoul(std::string(name))));
    }

private:
    std::unique_ptr<SceneObject> CopyTree(SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.name);
        _copies[&original] = copy.get();
        copy->tags = original.tags;
        copy->layer = original.layer;
        copy->transform = original.transform;
        // Takes the object's own flag, not its state in the hierarchy; otherwise a child switched
        // on below an inactive parent would be switched off in the copy.
        copy->SetActive(original.IsActiveSelf());
        for (const auto& from : original.Components()) {
            const Component& component = *from;
            // A component whose class the registry cannot make is left out of the copy.
            if (auto to = Engine::Get<TypeRegistry>().CreateComponent(TypeName(typeid(component)))) {
                // The base Describe does not list this flag, so it is carried over by hand. The
                // new component is not yet created, so no hook runs.
                to->SetEnabled(from->Enabled());
                _copies[from.get()] = to.get();
                _components.emplace_back(from.get(), to.get());
                copy->Attach(std::move(to));
            }
        }
        for (const auto& child : original.ChildNodes()) {
            copy->Adopt(CopyTree(*child));
        }
        return copy;
    }

    std::map<const Tracked*, Tracked*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
    std::vector<Tracked*> _targets;
    std::vector<std::shared_ptr<Record>> _assets;
};

}  // namespace

std::vector<std::unique_ptr<SceneObject>> BuildObjects(const std::vector<ObjectSource>& roots, LinkResolver& assets,
                                                       std::string_view unnamedRoots) {
    return ObjectBuilder(assets).Build(roots, unnamedRoots);
}

std::unique_ptr<SceneObject> CopyObject(SceneObject& original) {
    return ObjectCopier().Copy(original);
}

void CopyFields(const Component& from, Component& to) {
    // A fresh copier knows of no copies, so each link keeps its target.
    ObjectCopier().CopyFields(from, to);
}

}  // namespace tarnwick
