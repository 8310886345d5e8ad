#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

class Camera;
class Canvas;

/// Gives its object's canvas a camera, once common start-up has completed.
class AssignCamera : public Component {
public:
    /// `Main` makes the main camera if there is none.
    enum class CameraType { Main, ByName, ByTag };

    CameraType AssignedCameraType = CameraType::Main;
    std::string NameOrTag;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Assign();
    Ref<Camera> FindCamera() const;
};
TARNWICK_ENUM(AssignCamera::CameraType, Main, ByName, ByTag);

/// Scales a canvas in the world so that it covers the view of this object's camera.
class CameraFiller : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<Canvas> _vfxCanvas;
    Vec2 _originalDimensions;
};

/// Has its object's camera draw into its texture only while this component is enabled.
class UpdateRenderTexture : public Component {
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace tarnwick
