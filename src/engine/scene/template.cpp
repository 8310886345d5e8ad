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

AuthoredObjects::AuthoredObjects(const Json::Array& roots, std::shared_ptr<AssetLibrary> library,
                                 std::string_view ending)
    : _library(std::move(library)), _ending(ending) {
    for (const Json& root : roots) {
        ObjectSource& source = _roots.emplace_back(ObjectSource::Expand(root, *_library));
        if (!root.Contains("name")) {
            source.name.clear();
        }
    }
}

std::vector<std::unique_ptr<SceneObject>> AuthoredObjects::Build() const {
    try {
        return BuildObjects(NamedRoots(), *_library);
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("{}{} in {}: {}", Name(), _ending, _library->Path().string(), error.what()));
    }
}

std::vector<ObjectSource> AuthoredObjects::NamedRoots() const {
    std::vector<ObjectSource> roots = _roots;
    for (ObjectSource& root : roots) {
        if (root.name.empty()) {
            root.name = Name().substr(Name().rfind('/') + 1);
        }
    }
    return roots;
}

Scene::Scene(const Json& json, std::shared_ptr<AssetLibrary> library)
    : AuthoredObjects(json.IsArray() ? json.Items() : Json::Array(1, json), std::move(library), kEnding) {}

Template::Template(const Json& json, std::shared_ptr<AssetLibrary> library)
    : AuthoredObjects(Json::Array(1, json), std::move(library), kEnding) {}

std::shared_ptr<Template> Template::Parse(std::string_view text) {
    return std::make_shared<Template>(Json::Parse(text), Resources::All().Library());
}

Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, const Ref<SceneObject>& parent) {
    if (!source) {
        throw MissingObjectError(TypeName<Template>());
    }
    return Place(std::move(source->Build().front()), parent);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
    return Place(CopyObject(*original), parent);
}

}  // namespace tarnwick
