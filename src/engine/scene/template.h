#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/object_source.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

class AssetLibrary;

/// Objects as authored in a file, ready to be made any number of times.
class AuthoredObjects : public Asset {
public:
    /// Makes them, detached and asleep. Throws `AssetError`, naming the file, the object and the field.
    std::vector<std::unique_ptr<SceneObject>> Build() const;

protected:
    AuthoredObjects(std::span<const Json> roots, std::shared_ptr<AssetLibrary> library, std::string_view ending);

    /// A root without a name takes the asset's.
    ObjectSource NamedRoot(std::size_t index) const;
    std::string_view UnnamedRootsName() const;

private:
    std::shared_ptr<AssetLibrary> _library;
    std::string_view _ending;
    std::vector<ObjectSource> _roots;
};

/// The root objects of a scene; see scene_loading.h.
class Scene : public AuthoredObjects {
public:
    static constexpr const char* kEnding = ".scene.json";

    Scene(const Json& json, std::shared_ptr<AssetLibrary> library);
};

/// One authored object with its descendants, for `Instantiate`.
class Template : public AuthoredObjects {
public:
    static constexpr const char* kEnding = ".template.json";

    Template(const Json& json, std::shared_ptr<AssetLibrary> library);

    /// A template from JSON text, whose names resolve in the resources.
    static std::shared_ptr<Template> Parse(std::string_view text);

    ObjectSource Root() const;
};

/// Makes the template's objects as the last child of `parent`, or as a root of the current scene. The instance is
/// named with "(Clone)" and wakes within this call.
Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, const Ref<SceneObject>& parent = {});

/// The same from a live object, with what its components list in `Describe`. References into the original lead into
/// the copy. Components that the `TypeRegistry` does not know, such as mediators, are left out.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<SceneObject>& parent = {});

}  // namespace tarnwick
