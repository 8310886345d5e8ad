/*
 * Holds the object tree: parents own their children and components, and the world owns the roots.
 * Moves go through Detach and the list given by Siblings. Changes of activation go through
 * RefreshActivation, which settles the flags of the whole subtree before it tells any component.
 * Hooks may alter the tree, so loops that run them use lists of Ref taken beforehand and test each
 * one before use. Destruction finishes the components first, then detaches the object and expires
 * its tree.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace tarnwick {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    return parent ? parent->Adopt(std::move(object)) : Engine::Get<World>().Adopt(std::move(object));
}

bool SceneObject::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) {
        RefreshActivation();
    }
}

void SceneObject::WakeTree() const {
    // By the time its turn comes, a component may be gone or already created through another's
    // hook.
    for (const auto& component : GetComponentsInChildren<Component>()) {
        if (component && !component->_isCreated) {
            component->RefreshState();
        }
    }
}

Ref<SceneObject> SceneObject::Root() {
    return _parent ? _parent->Root() : this;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return _children[index].get();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name == path.substr(0, slash)) {
            // Names need not be unique: for "a/b", a first "a" without a "b" does not end the
            // search, and the next "a" is tried.
            if (const auto found =
                    slash == path.npos ? Ref<SceneObject>(child.get()) : child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return {};
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    if (parent.Get() == _parent || _isBeingDestroyed) {
        return;
    }
    // IsUnder counts the object itself, so this refuses both the object and its descendants, which
    // would close a loop of owners.
    if (parent && parent->IsUnder(*this)) {
        throw std::invalid_argument(fmt::format("{} cannot become a child of {}", Path(), parent->Path()));
    }
    const Vec2 position = transform.Position();
    const Vec2 size = transform.Size();
    const Vec2 scale = transform.WorldScale();
    const float rotation = transform.WorldRotation();

    // Read while the old parent is still set, so an object that becomes a root stays in the scene
    // it came from.
    _sceneName = SceneName();
    auto self = Detach();
    _parent = parent.Get();
    _isWorldRoot = !_parent;
    Siblings().push_back(std::move(self));

    if (keep == Keep::WorldPlacement) {
        const Vec2 parentScale = _parent ? _parent->transform.WorldScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 gives a local 0.5. A zero scale cannot be
        // divided out, and the local scale is then kept.
        if (parentScale.x != 0 && parentScale.y != 0) {
            transform.scale = scale / parentScale;
        }
        // Adds only the difference: if the world rotation was 30 and now reads 50, the local one
        // drops by 20.
        transform.rotation += rotation - transform.WorldRotation();
        transform.SetSize(size);
        transform.SetPosition(position);
    }
    RefreshActivation();
    for (const auto& component : ComponentsOfTree()) {
        if (component) {
            component->Run(&Component::OnParentChanged);
        }
    }
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // The index counts after the object is taken out: moving a to 1 in a, b, c gives b, a, c.
    // Values out of range go to the nearest end.
    auto self = Detach();
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::KeepAcrossScenes() {
    // Objects below a root take their scene name from it, so this affects the whole tree.
    Root()->_sceneName.clear();
}

const std::string& SceneObject::SceneName() const {
    return _parent ? _parent->SceneName() : _sceneName;
}

void SceneObject::Destroy() {
    // Only queues the object, which stays alive and in its place for now.
    Engine::Get<World>()._doomedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediately() {
    // The flag turns away a hook that destroys the same object again. SetParent tests it too, so
    // the object cannot be given another parent while its components finish.
    if (!IsAlive() || std::exchange(_isBeingDestroyed, true)) {
        return;
    }
    // A hook may add components, as a view that registers does; they are finished by a further round.
    for (bool anyLeft = true; anyLeft;) {
        anyLeft = false;
        for (const auto& component : ComponentsOfTree()) {
            // A hook may have moved a component's object out of this tree, and that component is
            // then spared.
            if (component && !component->_isFinished && component->_object->IsUnder(*this)) {
                component->Finish();
                anyLeft = true;
            }
        }
    }
    // A hook may have destroyed an ancestor, which has then taken this object with it.
    if (IsAlive()) {
        // Detach finds the siblings through the parent link, so it comes before the link is
        // cleared. The dead list takes over ownership, which keeps this object in existence for
        // the lines below.
        Engine::Get<World>()._deadObjects.push_back(Detach());
        _parent = nullptr;
        _isWorldRoot = false;
        ExpireTree();
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    if (_isActiveInHierarchy) {
        ++Engine::Get<World>()._revision;
        attached.RefreshState();
    }
}

Ref<SceneObject> SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    const Ref<SceneObject> adopted = _children.emplace_back(std::move(child)).get();
    adopted->_parent = this;
    adopted->RefreshActivation();
    return adopted;
}

std::vector<SceneObject::Match> SceneObject::Search(Cast cast, Scope scope, Inactive inactive, bool firstOnly) const {
    std::vector<Match> matches;
    for (const SceneObject* object = this; object; object = scope == Scope::Up ? object->_parent : nullptr) {
        object->Collect(cast, scope, inactive, firstOnly, matches);
    }
    return matches;
}

void SceneObject::Collect(Cast cast, Scope scope, Inactive inactive, bool firstOnly,
                          std::vector<Match>& matches) const {
    // `firstOnly` is tested on entering an object, so the one with the first match still adds its
    // others. Skipping an inactive object also skips its branch, as nothing below it can be
    // active.
    if ((firstOnly && !matches.empty()) || (inactive == Inactive::Skip && !_isActiveInHierarchy)) {
        return;
    }
    for (const auto& component : _components) {
        if (void* target = cast(component.get())) {
            matches.push_back({target, component.get()});
        }
    }
    if (scope == Scope::Down) {
        for (const auto& child : _children) {
            child->Collect(cast, scope, inactive, firstOnly, matches);
        }
    }
}

std::vector<Ref<Component>> SceneObject::ComponentsOfTree() const {
    return GetComponentsInChildren<Component>(Inactive::Include);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    if (!_parent && !_isWorldRoot) {
        throw std::logic_error(name + " is not part of the world");
    }
    return _parent ? _parent->_children : Engine::Get<World>()._roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    ++Engine::Get<World>()._revision;
    return self;
}

void SceneObject::RefreshActivation() {
    // Every flag is right before any hook runs, because hooks search the tree and switch its objects.
    const bool wasActive = _isActiveInHierarchy;
    std::vector<Ref<Component>> affected;
    PropagateActivation(affected);
    // Also holds when no flag flips but the object is active, as after a move from one active
    // parent to another.
    if (_isActiveInHierarchy || wasActive) {
        ++Engine::Get<World>()._revision;
    }
    for (const auto& component : affected) {
        if (component) {
            component->RefreshState();
        }
    }
}

void SceneObject::PropagateActivation(std::vector<Ref<Component>>& affected) {
    // An object needs its own switch on and an active parent. Without a parent only a world root
    // can be active, so a loose tree stays inactive until it is adopted.
    const bool active = _isActiveSelf && (_parent ? _parent->_isActiveInHierarchy : _isWorldRoot);
    if (std::exchange(_isActiveInHierarchy, active) == active) {
        // Descendants derive their flags from this one, so an unchanged flag ends the walk here.
        return;
    }
    for (const auto& component : _components) {
        affected.emplace_back(component.get());
    }
    for (const auto& child : _children) {
        child->PropagateActivation(affected);
    }
}

void SceneObject::ExpireTree() {
    Expire();
    // Set directly, without refreshing components, because DestroyImmediately has finished them
    // before it comes here.
    _isActiveInHierarchy = false;
    for (const auto& component : _components) {
        component->Expire();
    }
    for (const auto& child : _children) {
        child->ExpireTree();
    }
}

}  // namespace tarnwick
