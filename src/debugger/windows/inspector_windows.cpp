#include "debugger/windows/inspector_windows.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/engine.h"
#include "engine/imgui/imgui_layer.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"
#include "engine/text/unicode.h"

namespace tarnwick::debugger {
namespace {

constexpr float kFoldWidth = 24;

/// The engine's clock, which runs on while the game is paused.
float RealTime() {
    return static_cast<float>(Engine::Time().realTime);
}

struct InspectorState {
    std::shared_ptr<InspectableElement> inspected;
};

/// As a reader sorts names: letter case counts only between names that are otherwise the same.
bool ReadsBefore(std::string_view a, std::string_view b) {
    const std::string foldedA = Unicode::ToLower(a);
    const std::string foldedB = Unicode::ToLower(b);
    return foldedA != foldedB ? foldedA < foldedB : a < b;
}

}  // namespace

gui::GuiRect HierarchyRect(Vec2 screen) {
    const float half = std::floor(screen.x / 2);
    return {0, 0, half, screen.y};
}

gui::GuiRect InspectorRect(Vec2 screen) {
    const float half = std::floor(screen.x / 2);
    return {half, 0, half, screen.y};
}

void GUIHierarchy::Describe(Fields& fields) {
    GUIScrollWindowBase::Describe(fields);
    fields.Add("_refreshInterval", _refreshInterval);
}

void GUIHierarchy::OnCreated() {
    RegisterWithSharedGUI();
    if (!_skin) {
        _skin = GetSharedSkin();
    }
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &GUIHierarchy::OnGui);
    ShowWithLayer(toggle);
}

void GUIHierarchy::OnDestroyed() {
    UnregisterFromSharedGUI();
}

void GUIHierarchy::Refresh() {
    _lastRefresh = RealTime();
    _rootObjects.clear();
    for (const auto& root : Engine::Get<World>().Roots()) {
        if (root->IsActiveSelf()) {
            _rootObjects.emplace_back(root.get());
        }
    }
    std::ranges::stable_sort(_rootObjects, [](const auto& a, const auto& b) { return ReadsBefore(a->name, b->name); });
}

void GUIHierarchy::OnGui() {
    if (!_skin) {
        _skin = std::make_shared<gui::Skin>();
    }
    if (_visible) {
        FocusOnPress();
        if (_lastRefresh < 0 || RealTime() > _lastRefresh + _refreshInterval) {
            Refresh();
        }
        std::erase_if(_rootObjects, [](const auto& object) { return !object; });
        std::erase_if(_expanded, [](const auto& object) { return !object; });
        gui::BeginWindow(kWindowID, HierarchyRect(Engine::Display().size), "Hierarchy", *_skin);
        gui::BeginScrollView("HierarchyTree", _scroll);
        ViewScroll();
        for (const Ref<SceneObject>& root : std::vector(_rootObjects)) {
            DrawObject(root, 0);
        }
        gui::EndScrollView(_scroll);
        _windowRect = gui::EndWindow();
    } else {
        _focused = false;
    }
    if (Engine::Get<Input>().WasKeyPressed(toggle)) {
        SetVisible(!_visible);
    }
}

void GUIHierarchy::DrawObject(const Ref<SceneObject>& object, int indent) {
    if (!object) {
        return;
    }
    gui::PushId(object.Get());
    const auto unfolded = std::ranges::find_if(_expanded, [&](const auto& known) { return known == object; });
    const bool isUnfolded = unfolded != _expanded.end();
    if (object->ChildCount() > 0) {
        if (indent > 0) {
            gui::HorizontalSpace(kFoldWidth * static_cast<float>(indent));
            gui::SameRow();
        }
        if (gui::Button(isUnfolded ? "-" : "+", {kFoldWidth, 0})) {
            if (isUnfolded) {
                _expanded.erase(unfolded);
            } else {
                _expanded.push_back(object);
            }
        }
        gui::SameRow();
    } else {
        // Where its siblings' fold buttons stand, so that a leaf reads as the child that it is rather than as a root.
        gui::HorizontalSpace(kFoldWidth * static_cast<float>(indent + 1) + (indent > 0 ? gui::RowGap() : 0));
        gui::SameRow();
    }
    const Color tint = object->IsActiveInHierarchy() ? Color::White() : Color{0.5F, 0.5F, 0.5F, 1};
    if (gui::Button(object->name + "###object", {}, tint)) {
        GUIInspector::inspectedObject() = std::make_shared<InspectableElement>(object);
    }
    gui::PopId();
    if (isUnfolded) {
        for (const Ref<SceneObject>& child : object->Children()) {
            DrawObject(child, indent + 1);
        }
    }
}

std::shared_ptr<InspectableElement>& GUIInspector::inspectedObject() {
    return Engine::Get<InspectorState>().inspected;
}

std::string GUIInspector::Title() {
    const auto& inspected = inspectedObject();
    return inspected ? "Inspector - " + inspected->name() : "Inspector";
}

void GUIInspector::Describe(Fields& fields) {
    GUIScrollWindowBase::Describe(fields);
    fields.Add("_refreshInterval", _refreshInterval);
}

void GUIInspector::OnCreated() {
    RegisterWithSharedGUI();
    if (!_skin) {
        _skin = GetSharedSkin();
        if (_skin) {
            _skin->wordWrap = false;
        }
    }
    Engine::Get<ImGuiLayer>().OnGui().Add(this, &GUIInspector::OnGui);
    ShowWithLayer(toggle);
}

void GUIInspector::OnDestroyed() {
    UnregisterFromSharedGUI();
}

void GUIInspector::OnGui() {
    if (!_skin) {
        _skin = std::make_shared<gui::Skin>();
    }
    if (_visible) {
        FocusOnPress();
        auto& inspected = inspectedObject();
        if (inspected && RealTime() > _lastRefresh + _refreshInterval) {
            _lastRefresh = RealTime();
            inspected->GetObjectInspectors();
        }
        if (inspected && !inspected->inspectedExists()) {
            inspected.reset();
        }
        gui::BeginWindow(kWindowID, InspectorRect(Engine::Display().size), Title(), *_skin);
        gui::BeginScrollView("InspectedObject", _scroll);
        ViewScroll();
        if (inspected) {
            inspected->DrawObjectInspected(_windowRect);
        }
        gui::EndScrollView(_scroll);
        _windowRect = gui::EndWindow();
    } else {
        _focused = false;
    }
    if (Engine::Get<Input>().WasKeyPressed(toggle)) {
        SetVisible(!_visible);
    }
}

}  // namespace tarnwick::debugger
