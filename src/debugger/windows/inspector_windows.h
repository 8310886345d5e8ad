#pragma once

#include <memory>
#include <vector>

#include "debugger/windows/runtime_inspector.h"

namespace tarnwick::debugger {

/// The left half of the screen: the tree of scene objects. A click on one makes it the inspected object. F2 shows
/// and hides it.
class GUIHierarchy : public GUIScrollWindowBase {
public:
    static constexpr int kWindowID = 101;

    void Describe(Fields& fields) override;

    /// The roots as the last refresh found them, by name.
    const std::vector<Ref<SceneObject>>& RootObjects() const { return _rootObjects; }
    /// Finds the roots again.
    void Refresh();

    Key toggle = Key::F2;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnGui();
    void DrawObject(const Ref<SceneObject>& object, int indent);

    std::shared_ptr<gui::Skin> _skin;
    float _refreshInterval = 1;
    float _lastRefresh = -1;
    std::vector<Ref<SceneObject>> _expanded;
    std::vector<Ref<SceneObject>> _rootObjects;
};

/// The right half of the screen: each component of the inspected object with its inspector. F2 shows and hides it.
class GUIInspector : public GUIScrollWindowBase {
public:
    static constexpr int kWindowID = 100;

    /// Shared by the hierarchy, which sets it, and the inspector, which shows it.
    static std::shared_ptr<InspectableElement>& inspectedObject();
    /// The window's title: "Inspector", and the object's name while there is one.
    static std::string Title();

    void Describe(Fields& fields) override;

    Key toggle = Key::F2;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnGui();

    std::shared_ptr<gui::Skin> _skin;
    float _refreshInterval = 1;
    float _lastRefresh = -1;
};

/// The halves of the screen that the hierarchy and the inspector take, in whole pixels.
gui::GuiRect HierarchyRect(Vec2 screen);
gui::GuiRect InspectorRect(Vec2 screen);

}  // namespace tarnwick::debugger
