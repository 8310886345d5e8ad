/*
 * Turns authored JSON, or a live object, into scene objects. The constructor expands each JSON
 * root into an `ObjectSource` once, and each `Build` makes a fresh, detached set of objects from
 * those sources. Both forms of `Instantiate` end in `Place`, which renames the new tree and hands
 * it to a parent or to the world, where it can wake.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/scene/asset_library.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

Ref<SceneObject> Place(std::unique_ptr<SceneObject> instance, const Ref<SceneObject>& parent) {
    instance->name += "(Clone)";
    return parent ? parent->Adopt(std::move(instance)) : Engine::Get<World>().Adopt(std::move(instance));
}

}  // namespace

AuthoredObjects::AuthoredObjects(std::span<const Json> roots, std::shared_ptr<AssetLibrary> library,
                                 std::string_view ending)
    : _library(std::move(library)), _ending(ending) {
    for (const Json& root : roots) {
        ObjectSource& source = _roots.emplace_back(ObjectSource::Expand(root, *_library));
        // An empty name marks a root whose own JSON gives none, whatever name the expansion left
        // in the source. `NamedRoot` tests for exactly this.
        if (!root.Contains("name")) {
            source.name.clear();
        }
    }
}

std::vector<std::unique_ptr<SceneObject>> AuthoredObjects::Build() const {
    try {
        return BuildObjects(_roots, *_library, UnnamedRootsName());
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}{} in {}: {}", Name(), _ending, _library->Path().string(), error.what()));
    }
}

ObjectSource AuthoredObjects::NamedRoot(std::size_t index) const {
    ObjectSource named = _roots.at(index);
    if (named.name.empty()) {
        named.name = UnnamedRootsName();
    }
    return named;
}

std::string_view AuthoredObjects::UnnamedRootsName() const {
    // The last part of the asset's name: "ui/Menu" gives "Menu". Without a slash, `rfind` gives
    // `npos`, which wraps to 0 when 1 is added, so the whole name is kept.
    return std::string_view(Name()).substr(Name().rfind('/') + 1);
}

Scene::Scene(const Json& json, std::shared_ptr<AssetLibrary> library)
    : AuthoredObjects(json.IsArray() ? std::span<const Json>(json.Items()) : std::span<const Json>(&json, 1),
                      std::move(library), kEnding) {}

Template::Template(const Json& json, std::shared_ptr<AssetLibrary> library)
    : AuthoredObjects(std::span<const Json>(&json, 1), std::move(library), kEnding) {}

ObjectSource Template::Root() const {
    return NamedRoot(0);
}

std::shared_ptr<Template> Template::Parse(std::string_view text) {
    return std::make_shared<Template>(Json::Parse(text), Resources::All().Library());
}

Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, const Ref<SceneObject>& parent) {
    if (!source) {
        throw MissingObjectError(TypeName<Template>());
    }
    // `front` relies on the constructor of `Template`, which passes exactly one root.
    return Place(std::move(source->Build().front()), parent);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return Place(CopyObject(*original), parent);
}

}  // namespace tarnwick
