/*
 * Draws the scene's graphics into draw lists and finds those under a point. Each drawing entry
 * starts with `Refresh`, which gathers the object tree into a flat array when the world's revision
 * has changed, then places every node anew and orders the shown ones. `DrawThrough` and `Draw`
 * read those poses for one camera, or for canvases that have none. `GraphicsAt` does not refresh,
 * so it answers from the poses of the last drawing.
 */
#include "engine/render/stage.h"

#include "engine/log.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/effects.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

std::vector<Ref<Camera>> ScreenCameras() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->TargetTexture != nullptr; });
    return cameras;
}

}  // namespace

// Cameras draw in their listed order and canvases without a camera come last, on top. The
// background's alpha is forced to 1 here, whereas `DrawView` keeps the camera's own.
void Stage::DrawScreen(DrawList& list) {
    Refresh();
    list.Clear(Color::Black());
    for (const Ref<Camera>& camera : ScreenCameras()) {
        if (camera->ClearMode == CameraClear::Color) {
            list.Clear(camera->BackgroundColor.WithAlpha(1));
        }
        DrawThrough(camera.Get(), list);
    }
    DrawThrough(nullptr, list);
}

// Canvases that have no camera and do not stand in the world are missing from this view, since
// `IsSeenBy` gives them to the null camera alone.
void Stage::DrawView(const Camera& camera, DrawList& list) {
    Refresh();
    list.Clear(camera.ClearMode == CameraClear::Color ? camera.BackgroundColor : Color::Clear());
    DrawThrough(&camera, list);
}

void Stage::DrawObject(const SceneObject& object, DrawList& list) {
    Refresh();
    for (const Ref<Camera>& camera : ScreenCameras()) {
        DrawThrough(camera.Get(), list, &object);
    }
    DrawThrough(nullptr, list, &object);
}

std::vector<Ref<Graphic>> Stage::GraphicsAt(Vec2 screenPoint) const {
    std::vector<Ref<Graphic>> hits;
    for (const Ref<Camera>& camera : ScreenCameras()) {
        CollectHits(camera, screenPoint, hits);
    }
    CollectHits(nullptr, screenPoint, hits);
    // Hits were gathered in drawing order, so reversing puts the topmost graphic first.
    std::ranges::reverse(hits);
    return hits;
}

void Stage::Refresh() {
    const World& world = Engine::Get<World>();
    // The exchange stores the new revision while comparing the old. Nodes keep raw pointers to
    // objects and components, so this cache relies on the revision changing whenever the tree or
    // its active objects do.
    if (std::exchange(_revision, world.Revision()) != world.Revision()) {
        _nodes.clear();
        _graphics.clear();
        _effects.clear();
        for (const auto& root : world.Roots()) {
            Gather(*root, std::nullopt);
        }
    }

    _shown.clear();
    int number = 0;
    // Poses are placed on every refresh, as transforms and alpha are read anew even when the tree
    // is unchanged. Parents precede their children in the array, so a parent's pose is ready when
    // a child copies it.
    for (Node& node : _nodes) {
        Place(node, number++);
        if (node.pose.root && !node.pose.hidden && node.graphicCount > 0) {
            _shown.push_back(&node);
        }
    }
    const auto order = [](const Node* node) { return node->pose.sortingOrder; };
    if (!std::ranges::is_sorted(_shown, {}, order)) {
        // Stability keeps tree order among equals: orders 0, 5, 0 become 0, 0, 5 with the two
        // zeros as they stood.
        std::ranges::stable_sort(_shown, {}, order);
    }
}

// Appends the object, then its children depth first; an inactive object leaves out its whole
// subtree. Its graphics and effects are appended before any child's, so a first index and a count
// describe each run.
void Stage::Gather(const SceneObject& object, std::optional<std::uint32_t> parent) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    Node& node = _nodes.emplace_back(Node{.object = &object,
                                          .parent = parent,
                                          .firstGraphic = static_cast<std::uint32_t>(_graphics.size()),
                                          .firstEffect = static_cast<std::uint32_t>(_effects.size())});
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            _graphics.push_back(graphic);
            ++node.graphicCount;
        } else if (const auto* effect = dynamic_cast<const Shadow*>(component.get())) {
            _effects.push_back(effect);
            ++node.effectCount;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            node.canvas = canvas;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            node.group = group;
        } else if (const auto* mask = dynamic_cast<const Mask*>(component.get())) {
            node.mask = mask;
        }
    }
    // Recursion may reallocate `_nodes`, so `node` must not be used from here on; children get the
    // index instead of a pointer.
    for (const auto& child : object.ChildNodes()) {
        Gather(*child, index);
    }
}

void Stage::Place(Node& node, int number) {
    Pose& pose = node.pose;
    pose = node.parent ? _nodes[*node.parent].pose : Pose{};
    // The matrix must come first, because it needs the parent's rectangle, which the next line
    // replaces with the node's own.
    pose.toWorld = pose.toWorld * node.object->transform.MatrixIn(pose.rect);
    pose.rect = node.object->transform.RectIn(pose.rect);

    if (const Canvas* canvas = node.canvas) {
        // The outermost canvas becomes the root and fixes camera and number for all beneath it. A
        // nested canvas changes order and escapes outer masks only if it overrides sorting. This
        // precedes the mask step, so a mask on the canvas's own node still clips.
        if (!pose.root || canvas->OverrideSorting) {
            pose.sortingOrder = canvas->SortingOrder;
            pose.clip.reset();
        }
        if (!pose.root) {
            pose.root = canvas;
            pose.rootNumber = number;
            pose.camera = canvas->EventCamera().Get();
        }
        pose.hidden = pose.hidden || !canvas->Enabled();
    }
    if (const CanvasGroup* group = node.group; group && group->Enabled()) {
        // Alphas multiply down the tree: a group of 0.5 under one of 0.5 gives 0.25, or 0.5 if it
        // ignores its parents.
        pose.alpha = Clamp01(group->Alpha) * (group->IgnoreParentGroups ? 1 : pose.alpha);
        pose.blocksRaycasts = group->BlocksRaycasts && (group->IgnoreParentGroups || pose.blocksRaycasts);
    }
    if (node.mask && node.mask->Enabled()) {
        // Clipping uses the upright box around the mask, so a square of side 100 turned by 45
        // degrees clips to about 141 by 141.
        const Rect bounds = Rect::Around(pose.toWorld.MapCorners(pose.rect));
        pose.clip = pose.clip ? pose.clip->Intersection(bounds) : bounds;
    }
}

// Needs a pose with a root, which `Refresh` ensures for all of `_shown`. A world canvas is open to
// any camera, another canvas to its own, and in both cases the root's layer, not the graphic's,
// must be in the culling mask.
bool Stage::IsSeenBy(const Pose& pose, const Camera* camera) {
    const bool standsInWorld = pose.root->Mode() == RenderMode::World;
    if (!camera) {
        return !pose.camera && !standsInWorld;
    }
    return (standsInWorld || pose.camera == camera) &&
           std::ranges::count(camera->CullingMask, pose.root->Node().layer) > 0;
}

void Stage::DrawThrough(const Camera* camera, DrawList& list, const SceneObject* only) const {
    const Affine worldToPixels = camera ? camera->WorldToPixels(list.Size()) : Affine{};
    for (const Node* node : _shown) {
        // With `only` set, nodes outside that object are skipped and faded ones are kept, to be
        // drawn at full alpha; otherwise invisible nodes are skipped.
        const bool isLeftOut = only ? node->object != only && !node->object->IsUnder(*only) : node->pose.alpha <= 0;
        if (isLeftOut || !IsSeenBy(node->pose, camera)) {
            continue;
        }
        const float alpha = only ? 1 : node->pose.alpha;
        for (Graphic* graphic : GraphicsOf(*node)) {
            if (graphic->Enabled()) {
                Guarded(node->object->name, [&] { Draw(*node, *graphic, worldToPixels, list, alpha); });
            }
        }
    }
}

void Stage::Draw(const Node& node, Graphic& graphic, const Affine& worldToPixels, DrawList& list, float alpha) const {
    const Pose& pose = node.pose;
    DrawList::Pen pen{.toPixels = worldToPixels * pose.toWorld,
                      .tint = graphic.Tint() * graphic.RendererColor() * Color::White().WithAlpha(alpha),
                      .blend = graphic.Blend,
                      .holeGroup = pose.rootNumber,
                      .placed = pose.rect};
    if (pose.clip) {
        pen.clip = Rect{worldToPixels.MapPoint(pose.clip->min), worldToPixels.MapPoint(pose.clip->max)};
    }

    // Effects are drawn before the graphic so that they lie beneath it, one silhouette for each
    // offset.
    for (const Shadow* effect : EffectsOf(node)) {
        if (!effect->Enabled()) {
            continue;
        }
        DrawList::Pen shifted = pen;
        shifted.silhouette = effect->EffectColor;
        for (const Vec2 offset : effect->Offsets()) {
            // Offsets are in the node's own units and start from `pen`, so they do not add up. At
            // scale 2 with origin (100, 50), an offset of (3, -3) gives (106, 44).
            shifted.toPixels.origin = pen.toPixels.MapPoint(offset);
            list.SetPen(shifted);
            graphic.Draw(list);
        }
    }
    list.SetPen(pen);
    graphic.Draw(list);
}

// Tests rectangles, not pixels, and ignores alpha, so a fully transparent graphic can still be
// hit. Point and clip are both in world space.
void Stage::CollectHits(const Ref<Camera>& camera, Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) const {
    const Vec2 point = ScreenToWorld(screenPoint, camera);
    for (const Node* node : _shown) {
        const Pose& pose = node->pose;
        if (!pose.blocksRaycasts || !IsSeenBy(pose, camera.Get()) || (pose.clip && !pose.clip->Contains(point))) {
            continue;
        }
        // Deferred until a graphic wants the point, which spares the inverse for other nodes. A
        // transform without an inverse, as at zero scale, holds no point.
        const auto holdsPoint = [&] {
            const std::optional<Affine> toLocal = pose.toWorld.Inverse();
            return toLocal && pose.rect.Contains(toLocal->MapPoint(point));
        };
        for (Graphic* graphic : GraphicsOf(*node)) {
            if (graphic->RaycastTarget && graphic->Enabled() && holdsPoint()) {
                hits.emplace_back(graphic);
            }
        }
    }
}

}  // namespace tarnwick
