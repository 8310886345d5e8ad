#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Shadow;

/// Works out where and in which order the world's graphics appear, for drawing and for hits alike, so that the two
/// cannot disagree.
class Stage {
public:
    /// Every camera without a target texture, then the overlays.
    void DrawScreen(DrawList& list);
    void DrawView(const Camera& camera, DrawList& list);
    /// Only `object` and what lies beneath it, through every camera as `DrawScreen` draws them, but wholly opaque
    /// whatever groups fade them: as they will be drawn once they come into sight.
    void DrawObject(const SceneObject& object, DrawList& list);

    /// Brings the stage up to date with the world. Drawing does so by itself.
    void Refresh();
    /// Front first. The world must not have changed since `Refresh`, one of which serves any number of points.
    std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) const;

private:
    /// What an object inherits from its ancestors and hands down.
    struct Pose {
        Affine toWorld;
        Rect rect;
        /// In world space.
        std::optional<Rect> clip;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool hidden = false;
        int sortingOrder = 0;
        /// Null outside any canvas.
        const Canvas* root = nullptr;
        int rootNumber = 0;
        /// Null in an overlay.
        const Camera* camera = nullptr;
    };

    /// An active object with the components that matter here. The tree is searched again only when it changes. A
    /// still screen's frame reads every node twice, so each is kept small, and its graphics and effects lie in the
    /// stage's lists rather than in lists of its own.
    struct Node {
        const SceneObject* object = nullptr;
        std::optional<std::uint32_t> parent;
        const Canvas* canvas = nullptr;
        const CanvasGroup* group = nullptr;
        const Mask* mask = nullptr;
        std::uint32_t firstGraphic = 0;
        std::uint32_t graphicCount = 0;
        std::uint32_t firstEffect = 0;
        std::uint32_t effectCount = 0;
        Pose pose;
    };

    void Gather(const SceneObject& object, std::optional<std::uint32_t> parent);
    std::span<Graphic* const> GraphicsOf(const Node& node) const {
        return std::span(_graphics).subspan(node.firstGraphic, node.graphicCount);
    }
    std::span<const Shadow* const> EffectsOf(const Node& node) const {
        return std::span(_effects).subspan(node.firstEffect, node.effectCount);
    }
    void Place(Node& node, int number);
    /// A null camera means the overlays.
    static bool IsSeenBy(const Pose& pose, const Camera* camera);
    /// With `only`, draws only it and what lies beneath it, wholly opaque.
    void DrawThrough(const Camera* camera, DrawList& list, const SceneObject* only = nullptr) const;
    void Draw(const Node& node, Graphic& graphic, const Affine& worldToPixels, DrawList& list, float alpha) const;
    void CollectHits(const Ref<Camera>& camera, Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) const;

    std::optional<std::uint64_t> _revision;
    /// Depth first, so parents precede their children.
    std::vector<Node> _nodes;
    /// Those of the nodes, node after node.
    std::vector<Graphic*> _graphics;
    std::vector<const Shadow*> _effects;
    /// The nodes that show graphics, from back to front.
    std::vector<const Node*> _shown;
};

}  // namespace tarnwick
