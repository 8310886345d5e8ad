#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "debugger/module.h"
#include "debugger/windows/shared_gui.h"
#include "engine/reflect/fields.h"
#include "engine/scene/transform.h"

namespace tarnwick::debugger {

/// What one inspector edits: a component of an object, or the object's transform.
struct InspectedTarget {
    Ref<SceneObject> object;
    /// Empty for the transform.
    Ref<Component> component;
    bool isTransform = false;

    bool Exists() const { return object && (isTransform || component); }
    const std::type_info& Type() const;
    /// With the namespace, as the inspector titles it.
    std::string TypeFullName() const;
};

/// The base of the inspectors: each draws and edits one target in the inspector window.
class CustomRuntimeInspectorBase {
public:
    virtual ~CustomRuntimeInspectorBase() = default;

    /// Prepares the inspector once its target is set.
    virtual void Init() {}
    virtual void OnInspectorGUI() {}

    InspectedTarget target;
    /// The inspector window's rectangle, set before each drawing.
    gui::GuiRect position;
};

/// What an inspector class declares about itself: the type it inspects and whether it serves types derived from it.
class CustomRuntimeInspectorAttribute {
public:
    CustomRuntimeInspectorAttribute(const std::type_info& inspectedType, bool inherited)
        : _inspectedType(&inspectedType), _inherited(inherited) {}

    const std::type_info& inspectedType() const { return *_inspectedType; }
    bool inherited() const { return _inherited; }

private:
    const std::type_info* _inspectedType;
    bool _inherited;
};

/// The custom inspectors of the program, in the order of their declaration: what their attributes would say in a
/// language that had them. The app declares them at start-up.
class RuntimeInspectorClasses {
public:
    struct Declared {
        CustomRuntimeInspectorAttribute attribute;
        /// Whether a target is of the inspected type or derives from it.
        std::function<bool(const InspectedTarget&)> derives;
        std::function<std::unique_ptr<CustomRuntimeInspectorBase>()> create;
    };

    /// `Inspected` is a component type, or `Placement` or `Transform` for the objects' transforms.
    template <class Inspector, class Inspected>
    static void Declare(bool inherited) {
        static_assert(std::is_base_of_v<CustomRuntimeInspectorBase, Inspector>);
        Add({CustomRuntimeInspectorAttribute(typeid(Inspected), inherited),
             [](const InspectedTarget& target) {
                 if constexpr (std::is_base_of_v<Component, Inspected>) {
                     return !target.isTransform && dynamic_cast<const Inspected*>(target.component.Get()) != nullptr;
                 } else {
                     return target.isTransform && std::is_base_of_v<Inspected, Transform>;
                 }
             },
             [] { return std::make_unique<Inspector>(); }});
    }

    static const std::vector<Declared>& All();
    /// Forgets them all; for tests.
    static void Clear();

private:
    static void Add(Declared declared);
};

/// Edits every field that a component's `Describe` lists: numbers and texts in text fields, bools by a toggle,
/// vectors by component. An enumeration shows the name of its value ("Enum:Gloss") and is not edited; any other
/// value is shown as its JSON text.
class DefaultRuntimeInspector : public CustomRuntimeInspectorBase {
public:
    static constexpr unsigned _kAllFlags = 116;
    static constexpr unsigned _kPublicFlags = 84;
    static constexpr unsigned _kPrivateFlags = 36;

    void Init() override;
    void OnInspectorGUI() override;

private:
    Fields _fields;
};

/// Edits an object's local position, rotation in degrees and scale.
class RuntimeTransformInspector : public CustomRuntimeInspectorBase {
public:
    void OnInspectorGUI() override;
};

/// The module that hands out inspectors: the custom one declared for a type, else the default one.
class RuntimeInspector : public Module {
public:
    struct CustomInspectorInfo {
        const RuntimeInspectorClasses::Declared* _inspectorType = nullptr;
        bool _inherited = false;
    };

    void OnLoad() override;

    std::unique_ptr<CustomRuntimeInspectorBase> GetInspectorForType(const InspectedTarget& target) {
        return GetInspectorForType(target, true);
    }
    /// Without a custom one, the default inspector when `entryPoint` is set, else null.
    std::unique_ptr<CustomRuntimeInspectorBase> GetInspectorForType(const InspectedTarget& target, bool entryPoint);

    const std::vector<std::pair<const std::type_info*, CustomInspectorInfo>>& CustomInspectors() const {
        return _customInspectors;
    }

private:
    std::vector<std::pair<const std::type_info*, CustomInspectorInfo>> _customInspectors;
};

/// One inspected object, with an inspector for its transform and for each of its components.
class InspectableElement {
public:
    explicit InspectableElement(Ref<SceneObject> object);

    /// Empty once the object is destroyed.
    std::string name() const;
    bool inspectedExists() const { return static_cast<bool>(_object); }

    void GetObjectInspectors();
    void GetComponentInspector(const InspectedTarget& target);
    /// Adds inspectors for components that came, and drops those of components that went.
    void CheckForNewComponents();
    void DrawObjectInspected(const gui::GuiRect& windowRect);

    std::size_t InspectorCount() const { return _inspectors.size(); }
    /// The inspector of a component, or of the transform for null; null when it has none yet.
    CustomRuntimeInspectorBase* InspectorOf(const Component* component) const;

private:
    std::vector<InspectedTarget> Targets() const;

    Ref<SceneObject> _object;
    /// The transform's first, then the components' in the object's order.
    std::vector<std::unique_ptr<CustomRuntimeInspectorBase>> _inspectors;
};

/// Declares the module and the transform inspector.
void DeclareRuntimeInspector();

}  // namespace tarnwick::debugger
