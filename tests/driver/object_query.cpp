/*
 * Turns the names in a script into scene objects, and tells whether and where a press could reach
 * them. FindObjects walks the active tree and matches each object's path from its end upwards.
 * ReachOf first rules out what would block a press anywhere, then lets FindPoint try a grid of
 * points, each judged by ObstacleAt. LiveControls combines the two halves, the tree walk and the
 * reach test. RestWatch alone keeps state between calls, and expects one call a frame.
 */
#include "driver/object_query.h"

#include <fnmatch.h>

#include <charconv>
#include <regex>
#include <span>
#include <sstream>

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/event_delivery.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace tarnwick {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";
constexpr std::string_view kTextPrefix = "text=";
/// `FindPoint` tries this many points to each side of the middle.
constexpr int kGridRadius = 5;

/// Without its tags, and on one line.
std::string PlainTextOf(const Text& text) {
    // Only these four tags go, so "<color=red>Hi</color>" becomes "Hi" while other text in angle
    // brackets stays.
    static const std::regex kTag("</?(b|i|color|size)(=[^>]*)?>");
    std::string plain = text.RichText ? std::regex_replace(text.GetText(), kTag, "") : text.GetText();
    std::ranges::replace(plain, '\n', ' ');
    return plain;
}

bool MatchesGlob(const std::string& pattern, const std::string& text) {
    // Plain equality comes first so that a name holding pattern characters, such as "Slot[1]",
    // still matches itself.
    return pattern == text || fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

bool MatchesStep(const std::string& step, const SceneObject& object) {
    if (step.starts_with(kTextPrefix)) {
        const Ref<Text> text = object.GetComponent<Text>();
        return text && MatchesGlob(step.substr(kTextPrefix.size()), PlainTextOf(*text));
    }
    const std::string& name = object.name;
    // An object named "Card(Clone)" answers to "Card" as well as to its full name.
    return MatchesGlob(step, name) ||
           (name.ends_with(kCloneSuffix) && MatchesGlob(step, name.substr(0, name.size() - kCloneSuffix.size())));
}

bool MatchesPathEnd(std::span<const std::string> steps, const SceneObject* object) {
    // With no steps left the path has matched, wherever the object is, so a path need not begin at
    // a root. Steps left over above the root mean failure.
    if (steps.empty() || !object) {
        return steps.empty();
    }
    const auto earlier = steps.first(steps.size() - 1);
    if (steps.back() == "**") {
        return MatchesPathEnd(earlier, object) || MatchesPathEnd(steps, object->ParentNode());
    }
    return MatchesStep(steps.back(), *object) && MatchesPathEnd(earlier, object->ParentNode());
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> steps;
    std::istringstream stream(path);
    // Each slash splits, even within a "text=" step, so such a step cannot hold one.
    for (std::string step; std::getline(stream, step, '/');) {
        steps.push_back(step);
    }
    return steps;
}

/// Removes a trailing "@N" and returns N; 0 if there is none.
std::size_t TakeOrdinal(std::string& name) {
    const std::size_t at = name.rfind('@');
    const char* end = name.data() + name.size();
    std::size_t ordinal = 0;
    // "Card@2" gives 2 and leaves "Card". The parse must reach the end, so "Card@2x" stays whole.
    // A bare "@", "@0" or a number too large leaves ordinal at 0, and the name is kept as it is.
    if (at == std::string::npos || std::from_chars(name.data() + at + 1, end, ordinal).ptr != end || ordinal == 0) {
        return 0;
    }
    name.erase(at);
    return ordinal;
}

using ObjectTest = std::function<bool(SceneObject&)>;

void Collect(const std::vector<std::unique_ptr<SceneObject>>& objects, const ObjectTest& accepts,
             std::vector<Ref<SceneObject>>& found) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree. Parents are added before their children,
        // which gives the order that "@N" counts in.
        if (object->IsActiveInHierarchy()) {
            if (accepts(*object)) {
                found.emplace_back(object.get());
            }
            Collect(object->ChildNodes(), accepts, found);
        }
    }
}

std::vector<Ref<SceneObject>> ActiveObjectsWhere(const ObjectTest& accepts) {
    std::vector<Ref<SceneObject>> found;
    Collect(Engine::Get<World>().Roots(), accepts, found);
    return found;
}

Rect OnScreenPart(const Rect& area) {
    return area.Intersection({{}, Engine::Display().size});
}

/// What keeps a press at `point` from reaching `target`; empty if nothing does.
std::string ObstacleAt(const Stage& stage, const Ref<SceneObject>& target, Vec2 point) {
    const std::vector<Ref<Graphic>> hits = stage.GraphicsAt(point);
    if (hits.empty()) {
        return "it is no raycast target, or is masked or in a group that lets presses through";
    }
    const Ref<SceneObject> hit = hits.front()->Object();
    const Ref<SceneObject> hitControl = FindHandler<Selectable>(hit);
    // A label stands for the control around it, and a plain container for whatever it holds.
    const bool hitsItsControl = hitControl && hitControl == FindHandler<Selectable>(target);
    // Without a control on either side the two lookups would compare equal, hence the test of
    // hitControl above. A target with a Selectable of its own accepts only hits that belong to the
    // same control, so another control nested in it is an obstacle. A target without one accepts a
    // hit on anything under it.
    if (!hitsItsControl && (target->GetComponent<Selectable>() || !hit->IsUnder(*target))) {
        return "a press there lands on " + hit->Path();
    }
    // The control that was hit may be a child of a plain container, which ReachOf has not checked.
    if (hitControl && !hitControl->GetComponent<Selectable>()->IsInteractable()) {
        return "it is not interactable";
    }
    return {};
}

}  // namespace

std::vector<Ref<SceneObject>> FindObjects(const std::string& name) {
    std::string path = name;
    const std::size_t ordinal = TakeOrdinal(path);
    const std::vector<std::string> steps = SplitPath(path);
    auto found = ActiveObjectsWhere([&](SceneObject& object) { return MatchesPathEnd(steps, &object); });
    if (ordinal == 0) {
        return found;
    }
    // Ordinals count from 1, and one past the last match finds nothing.
    return ordinal <= found.size() ? std::vector{found[ordinal - 1]} : std::vector<Ref<SceneObject>>();
}

std::vector<std::string> TextsOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : object.GetComponentsInChildren<Text>()) {
        if (text->Enabled()) {
            texts.push_back(PlainTextOf(*text));
        }
    }
    return texts;
}

std::optional<Vec2> FindPoint(const Rect& area, const std::function<bool(Vec2)>& accepts) {
    const Rect visible = OnScreenPart(area);
    if (visible.IsEmpty()) {
        return std::nullopt;
    }
    // The 11 by 11 cells are tried at their middles, so no point lies on the edge. An area 110
    // wide has cells of 10, and its outermost points are 50 from the middle, 5 inside the edge.
    const Vec2 cell = visible.Size() / (2 * kGridRadius + 1);
    for (int ring = 0; ring <= kGridRadius; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are walked in full, the others only at both ends:
            // in ring 2, row 0 tries columns -2 and 2. Ring 0 takes the stride of 1, as 2 * ring
            // would be 0 and never end the loop.
            const int stride = std::abs(row) == ring ? 1 : 2 * ring;
            for (int column = -ring; column <= ring; column += stride) {
                const Vec2 point = visible.Center() + cell * Vec2{static_cast<float>(column), static_cast<float>(row)};
                if (accepts(point)) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

bool RestWatch::HasSettled(const Ref<SceneObject>& object) {
    constexpr float kStillPixels = 0.25F;
    constexpr int kStillFrames = 2;
    constexpr int kPatienceFrames = 45;
    const Rect rect = ScreenRectOf(*object);
    // The exchange stores the new object but compares the old one, so the first call for an
    // object, or the first after Forget, starts both counts at 0. Two still frames are then
    // reached on the third call at the earliest.
    const bool isSame = std::exchange(_object, object) == object;
    // This needs the rectangle of the previous call, so _rect is replaced only afterwards. For a
    // different object the result means nothing, and isSame overrules it.
    const bool isStill = Distance(rect.min, _rect.min) < kStillPixels && Distance(rect.max, _rect.max) < kStillPixels;
    _rect = rect;
    _watchedFrames = isSame ? _watchedFrames + 1 : 0;
    _stillFrames = isSame && isStill ? _stillFrames + 1 : 0;
    return _stillFrames >= kStillFrames || _watchedFrames >= kPatienceFrames;
}

Reach ReachOf(const Ref<SceneObject>& object) {
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events || !events->IsActiveAndEnabled()) {
        return {.Obstacle = events ? "input is blocked" : "there is no event system"};
    }
    if (const Ref<Selectable> control = object->GetComponent<Selectable>()) {
        if (!control->Enabled() || !control->IsInteractable()) {
            return {.Obstacle = control->Enabled() ? "it is not interactable" : "its control is disabled"};
        }
    }
    const Rect area = OnScreenPart(ScreenRectOf(*object));
    if (area.IsEmpty()) {
        return {.Obstacle = "it has no area on the screen"};
    }
    Stage& stage = Engine::Get<Stage>();
    // One refresh serves the whole grid of up to 121 hit tests.
    stage.Refresh();
    const auto point = FindPoint(area, [&](Vec2 candidate) { return ObstacleAt(stage, object, candidate).empty(); });
    // The middle is the first point tried, so if none was accepted, it has an obstacle to report.
    return {point, point ? "" : ObstacleAt(stage, object, area.Center())};
}

std::vector<Ref<SceneObject>> ActiveControls() {
    return ActiveObjectsWhere([](SceneObject& object) {
        return object.GetComponent<IPointerDownHandler>() || object.GetComponent<IDragHandler>();
    });
}

std::vector<Ref<SceneObject>> LiveControls() {
    auto controls = ActiveControls();
    // A control out of reach can cost a full grid of hit tests.
    std::erase_if(controls, [](const Ref<SceneObject>& control) { return !ReachOf(control).Point; });
    return controls;
}

}  // namespace tarnwick
