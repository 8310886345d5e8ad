#pragma once

#include <memory>

#include "frame/views/base_view.h"

namespace tarnwick {

class Camera;
class Image;
class Pixels;
class Sprite;

/// Makes a blurred copy of a picture, as a camera of its own sees it.
class BlurTexture : public BaseView {
public:
    /// On a canvas of the camera, under the camera's object.
    Ref<Image> source;
    Ref<Image> destination;
    Ref<Camera> camera;
    Event<> Blurred;

    void Describe(Fields& fields) override;

    /// Fills `destination` within a few frames, and then raises `Blurred`.
    void SetBlurTexture(std::shared_ptr<Sprite> picture);
    /// Abandons a blur that is under way.
    void Stop();

private:
    Routine Blur();
    Pixels Capture() const;

    int _blurRadius = 0;
};

}  // namespace tarnwick
