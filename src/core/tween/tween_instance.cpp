#include "core/tween/tween_instance.h"

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout_element.h"

namespace tarnwick {
namespace {

Vec3 WithDepth(Vec2 vector, float z = 0) {
    return {vector.x, vector.y, z};
}

template <class T>
void SetAlphaUnder(const SceneObject& target, std::vector<Ref<T>>& graphics, float alpha) {
    if (graphics.empty()) {
        graphics = target.GetComponentsInChildren<T>();
    }
    for (const Ref<T>& graphic : graphics) {
        if (graphic) {
            graphic->SetAlpha(alpha);
        }
    }
}

}  // namespace

template <class T>
T* TweenInstance::Lookup(Ref<T>& cache) const {
    if (!cache && _target) {
        cache = _target->GetComponent<T>();
    }
    return cache.Get();
}

Color TweenInstance::GetColor() {
    for (const Graphic* graphic : std::initializer_list<Graphic*>{Lookup(_image), Lookup(_rawImage), Lookup(_text)}) {
        if (graphic != nullptr) {
            return graphic->GetColor();
        }
    }
    return Color::White();
}

void TweenInstance::SetColor(Color color) {
    for (Graphic* graphic : std::initializer_list<Graphic*>{Lookup(_image), Lookup(_rawImage), Lookup(_text)}) {
        if (graphic != nullptr) {
            graphic->SetColor(color);
        }
    }
}

float TweenInstance::GetFloat(PropertyType property) {
    if (property == PropertyType::alpha) {
        return GetAlpha();
    }
    const float* size = LayoutSize(property);
    return size != nullptr ? *size : 0;
}

void TweenInstance::SetFloat(PropertyType property, float value, bool recursive) {
    if (property == PropertyType::alpha) {
        recursive ? SetAlphaRecursive(value) : SetAlpha(value);
    } else if (float* size = LayoutSize(property)) {
        *size = value;
    }
}

Vec3 TweenInstance::GetVector(PropertyType property) const {
    using enum PropertyType;
    const Transform& transform = _target->transform;
    switch (property) {
        case localScale: return WithDepth(transform.scale, 1);
        case motionCurve:
        case localPosition: return WithDepth(transform.LocalPosition());
        case position: return WithDepth(transform.Position());
        case localRotation: return {0, 0, transform.rotation};
        case anchorMax: return WithDepth(transform.anchorMax);
        case anchorMin: return WithDepth(transform.anchorMin);
        case sizeDelta: return WithDepth(transform.sizeDelta);
        case anchoredPosition: return WithDepth(transform.anchoredPosition);
        case offsetMax: return WithDepth(transform.OffsetMax());
        case offsetMin: return WithDepth(transform.OffsetMin());
        default: return {};
    }
}

void TweenInstance::SetVector(PropertyType property, Vec3 value) const {
    if (!_target) {
        return;
    }
    using enum PropertyType;
    Transform& transform = _target->transform;
    switch (property) {
        case localScale: transform.scale = value.XY(); break;
        case motionCurve:
        case localPosition: transform.SetLocalPosition(value.XY()); break;
        case position: transform.SetPosition(value.XY()); break;
        case localRotation: transform.rotation = value.z; break;
        case anchorMax:
        case anchorMin:
            (property == anchorMax ? transform.anchorMax : transform.anchorMin) = value.XY();
            transform.SetOffsets({}, {});
            break;
        case sizeDelta: transform.sizeDelta = value.XY(); break;
        case anchoredPosition: transform.anchoredPosition = value.XY(); break;
        case offsetMax: transform.SetOffsets(transform.OffsetMin(), value.XY()); break;
        case offsetMin: transform.SetOffsets(value.XY(), transform.OffsetMax()); break;
        default: break;
    }
}

void TweenInstance::SetEnabled(bool enabled) const {
    if (_target) {
        _target->SetActive(enabled);
    }
}

float TweenInstance::GetAlpha() {
    if (const Image* image = Lookup(_image)) {
        return image->GetColor().a;
    }
    const CanvasGroup* group = Lookup(_canvasGroup);
    return group != nullptr ? group->Alpha : 0;
}

void TweenInstance::SetAlpha(float alpha) {
    if (Image* image = Lookup(_image)) {
        image->SetAlpha(alpha);
    }
    if (Text* text = Lookup(_text)) {
        text->SetAlpha(alpha);
    }
    if (CanvasGroup* group = Lookup(_canvasGroup)) {
        group->Alpha = alpha;
    }
}

void TweenInstance::SetAlphaRecursive(float alpha) {
    if (_target) {
        SetAlpha(alpha);
        SetAlphaUnder(*_target, _childrenImages, alpha);
        SetAlphaUnder(*_target, _childrenTexts, alpha);
    }
}

float* TweenInstance::LayoutSize(PropertyType property) {
    LayoutElement* layout = Lookup(_layout);
    if (layout == nullptr) {
        return nullptr;
    }
    switch (property) {
        case PropertyType::layoutMinHeight: return &layout->MinHeight;
        case PropertyType::layoutPreferedHeight: return &layout->PreferredHeight;
        case PropertyType::layoutMinWidth: return &layout->MinWidth;
        default: return nullptr;
    }
}

}  // namespace tarnwick
