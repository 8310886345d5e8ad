/*
 * Draws editable views of an object's transform and components. Inspector classes are first
 * declared in a shared table; loading the module turns that table into a lookup list, so
 * declarations must come before OnLoad. An InspectableElement asks the module for an inspector per
 * target, sets the target and then calls Init. Drawing first brings the list in line with the
 * components the object holds now, then runs OnInspectorGUI, which writes edits straight into the
 * live object.
 */
#include "debugger/windows/runtime_inspector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "debugger/debugger_logging.h"
#include "debugger/module_manager.h"
#include "debugger/windows/runtime_gui_layout.h"
#include "engine/engine.h"
#include "engine/reflect/json.h"

namespace tarnwick::debugger {
namespace {

struct InspectorClassTable {
    std::vector<RuntimeInspectorClasses::Declared> declared;
};

std::vector<RuntimeInspectorClasses::Declared>& Declarations() {
    return Engine::Get<InspectorClassTable>().declared;
}

// The object itself is not compared, so this tells targets apart only within one object: two
// transform targets are equal whatever they belong to.
bool SameTarget(const InspectedTarget& a, const InspectedTarget& b) {
    return a.isTransform == b.isTransform && a.component.Get() == b.component.Get();
}

}  // namespace

const std::type_info& InspectedTarget::Type() const {
    // An empty component also answers Transform, which keeps the dereference below from meeting
    // null.
    if (isTransform || !component) {
        return typeid(Transform);
    }
    // typeid on a reference to a polymorphic class gives the type of the actual object, so a
    // derived component is not reported as Component.
    const Component& inspected = *component;
    return typeid(inspected);
}

std::string InspectedTarget::TypeFullName() const {
    return FullTypeName(Type());
}

const std::vector<RuntimeInspectorClasses::Declared>& RuntimeInspectorClasses::All() {
    return Declarations();
}

void RuntimeInspectorClasses::Clear() {
    Declarations().clear();
}

void RuntimeInspectorClasses::Add(Declared declared) {
    Declarations().push_back(std::move(declared));
}

void RuntimeInspector::OnLoad() {
    // A second load scans the same declarations again; starting empty keeps it from meeting its own entries.
    _customInspectors.clear();
    for (const RuntimeInspectorClasses::Declared& declared : RuntimeInspectorClasses::All()) {
        const std::type_info& inspected = declared.attribute.inspectedType();
        // The type_info objects are compared by value, since one type may have several of them at
        // different addresses.
        if (std::ranges::any_of(_customInspectors, [&](const auto& entry) { return *entry.first == inspected; })) {
            DebuggerLogging::LogError(fmt::format("Two custom inspectors are declared for {}; the second is ignored",
                                                  FullTypeName(inspected)));
            return;
        }
        // The entry points into the declaration table, so adding or clearing declarations after
        // loading can leave it dangling until the next OnLoad.
        _customInspectors.emplace_back(&inspected, CustomInspectorInfo{&declared, declared.attribute.inherited()});
    }
}

std::unique_ptr<CustomRuntimeInspectorBase> RuntimeInspector::GetInspectorForType(const InspectedTarget& target,
                                                                                  bool entryPoint) {
    // The first match in declaration order wins, so an inherited inspector for a base class,
    // declared earlier, is chosen before an exact one declared later.
    for (const auto& [inspected, info] : _customInspectors) {
        if (*inspected == target.Type() || (info._inherited && info._inspectorType->derives(target))) {
            return info._inspectorType->create();
        }
    }
    return entryPoint ? std::make_unique<DefaultRuntimeInspector>() : nullptr;
}

void DefaultRuntimeInspector::Init() {
    if (target.component) {
        // The list is built once, here; drawing reads and writes the component through it.
        _fields = Fields::Of(*target.component);
    }
}

void DefaultRuntimeInspector::OnInspectorGUI() {
    // The fields lead into the component's own storage, so they must not be used once it is gone.
    if (!target.component) {
        return;
    }
    constexpr float kNameWidth = 100;
    for (const Field& field : _fields.All()) {
        const std::string& name = field.Name();
        // As gives null for a field of another type, so the chain stops at the one that fits. The
        // widget's result is stored at every drawing, edited or not.
        if (auto* value = field.As<float>()) {
            *value = RuntimeGUILayout::FloatField_Internal(name, *value, kNameWidth);
        } else if (auto* number = field.As<double>()) {
            *number = RuntimeGUILayout::DoubleField_Internal(name, *number, kNameWidth);
        } else if (auto* whole = field.As<int>()) {
            *whole = RuntimeGUILayout::IntField_Internal(name, *whole, kNameWidth);
        } else if (auto* big = field.As<std::int64_t>()) {
            *big = RuntimeGUILayout::LongField_Internal(name, *big, kNameWidth);
        } else if (auto* text = field.As<std::string>()) {
            *text = RuntimeGUILayout::StringField_Internal(name, *text, kNameWidth);
        } else if (auto* flag = field.As<bool>()) {
            *flag = RuntimeGUILayout::BoolField(name, *flag);
        } else if (auto* pair = field.As<Vec2>()) {
            *pair = RuntimeGUILayout::Vector2Field(name, *pair);
        } else if (auto* triple = field.As<Vec3>()) {
            *triple = RuntimeGUILayout::Vector3Field(name, *triple);
        } else if (auto* quad = field.As<Vec4>()) {
            *quad = RuntimeGUILayout::Vector4Field(name, *quad);
        } else if (const EnumNames* names = field.Enum()) {
            // Shown, never edited: the value stays as the game set it.
            RuntimeGUILayout::EnumField(name, *names, field.Get().AsInt64());
        } else {
            const Json shown = field.Get();
            RuntimeGUILayout::ReadOnlyField(name, shown.IsNull() ? "(null)" : shown.Dump());
        }
    }
}

void RuntimeTransformInspector::OnInspectorGUI() {
    if (!target.object) {
        return;
    }
    constexpr float kRowWidth = 60;
    Transform& transform = target.object->transform;
    const Vec2 position = transform.LocalPosition();
    // The widget takes three numbers, so a zero fills z, and whatever is typed there is dropped by
    // XY.
    const Vec3 placed = RuntimeGUILayout::Vector3Field("Position", {position.x, position.y, 0}, kRowWidth);
    // The setter runs only after an edit; a mere drawing leaves the position alone.
    if (placed.XY() != position) {
        transform.SetLocalPosition(placed.XY());
    }
    // The whole angle is kept within one turn and keeps its sign: 450 is stored as 90, and -370 as
    // -10.
    const Vec3 angles = RuntimeGUILayout::Vector3Field("Rotation", {0, 0, transform.rotation}, kRowWidth);
    // The scene is flat: only a turn about the axis out of the screen exists.
    transform.rotation = std::fmod(angles.z, 360.0F);
    const Vec3 scale = RuntimeGUILayout::Vector3Field("Scale", {transform.scale.x, transform.scale.y, 1}, kRowWidth);
    transform.scale = scale.XY();
}

InspectableElement::InspectableElement(Ref<SceneObject> object) : _object(std::move(object)) {
    GetObjectInspectors();
}

std::string InspectableElement::name() const {
    return _object ? _object->name : std::string();
}

// Builds the list afresh at each call, the transform first. Both the ranking of inspectors and the
// drawing order follow from it, and it is empty once the object is gone.
std::vector<InspectedTarget> InspectableElement::Targets() const {
    std::vector<InspectedTarget> targets;
    if (!_object) {
        return targets;
    }
    targets.push_back({_object, {}, true});
    for (const auto& component : _object->Components()) {
        targets.push_back({_object, Ref<Component>(component.get()), false});
    }
    return targets;
}

void InspectableElement::GetObjectInspectors() {
    for (const InspectedTarget& target : Targets()) {
        GetComponentInspector(target);
    }
}

void InspectableElement::GetComponentInspector(const InspectedTarget& target) {
    // A target that already has an inspector is skipped, which lets this run at every drawing
    // without making duplicates or losing an inspector's state.
    if (std::ranges::any_of(_inspectors, [&](const auto& known) { return SameTarget(known->target, target); })) {
        return;
    }
    // Without the module nothing is recorded, so the next drawing tries again.
    const auto module = ModuleManager::GetModule<RuntimeInspector>();
    if (!module) {
        return;
    }
    auto inspector = module->GetInspectorForType(target, true);
    if (!inspector) {
        return;
    }
    // Init reads the target, and so does the ranking below, so it must be set before both.
    inspector->target = target;
    inspector->Init();
    // In the object's order, so that the window lists them as the object holds them.
    const auto targets = Targets();
    // The rank is the target's index, or the list's size when it is not listed. With the transform
    // at 0 and components at 1, 2 and 3, a new inspector of rank 2 goes before the first one
    // ranked higher, here 3.
    const auto rank = [&](const CustomRuntimeInspectorBase& known) {
        return std::ranges::find_if(targets, [&](const auto& t) { return SameTarget(t, known.target); }) -
               targets.begin();
    };
    const auto place =
        std::ranges::find_if(_inspectors, [&](const auto& known) { return rank(*known) > rank(*inspector); });
    _inspectors.insert(place, std::move(inspector));
}

void InspectableElement::CheckForNewComponents() {
    // Inspectors of gone targets leave first, so the ranking of new ones meets living targets.
    // When the object itself is gone, this empties the list.
    std::erase_if(_inspectors, [](const auto& known) { return !known->target.Exists(); });
    GetObjectInspectors();
}

CustomRuntimeInspectorBase* InspectableElement::InspectorOf(const Component* component) const {
    const auto found = std::ranges::find_if(_inspectors, [&](const auto& known) {
        // Null is matched by the transform flag and not by pointer, because a component reference
        // that has become empty would compare equal to null.
        return component ? known->target.component.Get() == component : known->target.isTransform;
    });
    return found == _inspectors.end() ? nullptr : found->get();
}

void InspectableElement::DrawObjectInspected(const gui::GuiRect& windowRect) {
    CheckForNewComponents();
    for (const InspectedTarget& target : Targets()) {
        // The address sets apart the controls of two components that have fields of the same name.
        // Each PushId needs the PopId at the end of the same pass.
        gui::PushId(target.isTransform ? static_cast<const void*>(_object.Get()) : target.component.Get());
        gui::CentredLabel(target.TypeFullName(), Color{0, 1, 0, 1});
        // A target without an inspector still gets its title and separator.
        if (CustomRuntimeInspectorBase* inspector =
                InspectorOf(target.isTransform ? nullptr : target.component.Get())) {
            inspector->position = windowRect;
            inspector->OnInspectorGUI();
        }
        gui::Separator(2);
        gui::PopId();
    }
}

void DeclareRuntimeInspector() {
    ModuleClasses::Declare<RuntimeInspector>("RuntimeInspector");
    // The transform's type is Transform, not Placement, so the inherited flag matters: it lets the
    // lookup accept Placement as a base of the target's type.
    RuntimeInspectorClasses::Declare<RuntimeTransformInspector, Placement>(true);
}

}  // namespace tarnwick::debugger
