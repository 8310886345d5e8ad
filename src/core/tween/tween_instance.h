#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class LayoutElement;
class RawImage;
class Text;

/// Reads and writes the animatable values of one object. Writing does nothing where the component is missing or the
/// object is gone.
class TweenInstance {
public:
    explicit TweenInstance(Ref<SceneObject> target) : _target(std::move(target)) {}

    Color GetColor();
    void SetColor(Color color);

    /// An alpha or a layout size; 0 without the component. A text alone has no alpha to read.
    float GetFloat(PropertyType property);
    void SetFloat(PropertyType property, float value, bool recursive);

    Vec3 GetVector(PropertyType property) const;
    /// Setting an anchor also zeroes both offsets.
    void SetVector(PropertyType property, Vec3 value) const;

    bool GetEnabled() const { return _target->IsActiveSelf(); }
    void SetEnabled(bool enabled) const;

private:
    float GetAlpha();
    void SetAlpha(float alpha);
    void SetAlphaRecursive(float alpha);
    float* LayoutSize(PropertyType property);
    template <class T>
    T* Lookup(Ref<T>& cache) const;

    Ref<SceneObject> _target;
    Ref<LayoutElement> _layout;
    Ref<Image> _image;
    Ref<RawImage> _rawImage;
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<Image>> _childrenImages;
    std::vector<Ref<Text>> _childrenTexts;
};

}  // namespace tarnwick
