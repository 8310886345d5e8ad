#include <algorithm>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "driver/tree_report.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/event_system.h"

namespace tarnwick {
namespace {

constexpr const char* kShowcaseName = "Showcase";
constexpr int kShowcaseOrder = 100000;
constexpr Color kShowcaseBackdrop{0.18F, 0.44F, 0.49F, 1};

void PrintTree(GameDriver& game, const ScriptStep& step) {
    if (!step.Has(0)) {
        std::cout << DescribeWorld();
        return;
    }
    game.WaitFor(step.Word(0));
    for (const Ref<SceneObject>& object : FindObjects(step.Word(0))) {
        std::cout << DescribeTree(object);
    }
}

/// An empty canvas in front of the whole game, in place of the previous one.
Ref<SceneObject> NewShowcase() {
    if (const Ref<SceneObject> previous = FindObject(kShowcaseName)) {
        previous->DestroyImmediately();
    }
    Ref<SceneObject> showcase = SceneObject::Create(kShowcaseName);
    showcase->KeepAcrossScenes();
    showcase->AddComponent<Canvas>()->SortingOrder = kShowcaseOrder;
    showcase->AddComponent<CanvasScaler>();
    showcase->AddComponent<Image>()->SetColor(kShowcaseBackdrop);
    // Its own event system works while the game behind it blocks input, until the game blocks or frees input again
    // and makes its own the current one.
    EventSystem::SetCurrent(showcase->AddComponent<EventSystem>());
    return showcase;
}

void Show(GameDriver& game, const ScriptStep& step) {
    const std::string& name = step.Word(0);
    const std::shared_ptr<Template> source =
        step.Has(1) ? Bundle::Open(Bundle::StreamingFolder() / "bundle" / step.Word(1))->Load<Template>(name)
                    : Resources::Load<Template>(name);
    if (!source) {
        throw DriveError("there is no such template");
    }
    const Ref<SceneObject> shown = Instantiate(source, NewShowcase());
    if (shown->GetComponent<Canvas>()) {
        // A whole screen, which as a root would have sized itself.
        shown->transform.Stretch();
    }
    game.Step(2);
}

/// How opaque the groups around an object let it be.
float GroupAlphaOf(const SceneObject& object) {
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : object.GetComponentsInParent<CanvasGroup>()) {
        if (!group->Enabled()) {
            continue;
        }
        alpha *= std::clamp(group->Alpha, 0.0F, 1.0F);
        if (group->IgnoreParentGroups) {
            break;
        }
    }
    return alpha;
}

/// What a graphic draws, in pixels of the screen.
DrawList DrawnOnScreen(Graphic& graphic) {
    const Ref<Canvas> canvas = graphic.Object()->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Camera::Main();
    const Affine toWorld = graphic.GetTransform().LocalToWorld();
    const auto toScreen = [&](Vec2 local) { return WorldToScreen(toWorld.MapPoint(local), camera); };
    const Vec2 origin = toScreen({0, 0});
    DrawList drawn;
    const Vec2 screen = Engine::Display().size;
    drawn.Reset(static_cast<int>(screen.x), static_cast<int>(screen.y));
    drawn.SetPen(
        {.toPixels = {.xAxis = toScreen({1, 0}) - origin, .yAxis = toScreen({0, 1}) - origin, .origin = origin}});
    graphic.Draw(drawn);
    return drawn;
}

Rect Around(std::span<const DrawList::Vertex> vertices) {
    Rect bounds{{vertices.front().x, vertices.front().y}, {}};
    bounds.max = bounds.min;
    for (const DrawList::Vertex& vertex : vertices) {
        bounds.min = {std::min(bounds.min.x, vertex.x), std::min(bounds.min.y, vertex.y)};
        bounds.max = {std::max(bounds.max.x, vertex.x), std::max(bounds.max.y, vertex.y)};
    }
    return bounds;
}

/// Where the letters of a text lie on screen, rather than the box that they are laid out in; empty if it draws none.
Rect LettersOnScreen(Text& text) {
    const DrawList letters = DrawnOnScreen(text);
    return letters.Vertices().empty() ? Rect{} : Around(letters.Vertices());
}

/// Where an object shows: its box, or for a particle emitter, each particle that it has thrown.
std::vector<Rect> ShownOnScreen(const SceneObject& object) {
    const Ref<ParticleEmitter> emitter = object.GetComponent<ParticleEmitter>();
    if (!emitter) {
        return {ScreenRectOf(object)};
    }
    const DrawList particles = DrawnOnScreen(*emitter);
    constexpr std::size_t kCorners = 4;
    std::vector<Rect> shown;
    for (std::size_t first = 0; first + kCorners <= particles.Vertices().size(); first += kCorners) {
        shown.push_back(Around(particles.Vertices().subspan(first, kCorners)));
    }
    return shown;
}

/// A text on show on or under `within` that the object lies over; empty if none.
std::string CoveredText(const SceneObject& object, const std::string& within) {
    const std::vector<Rect> covering = ShownOnScreen(object);
    std::vector<Ref<SceneObject>> texts = FindObjects(within);
    std::ranges::copy(FindObjects(within + "/**/*"), std::back_inserter(texts));
    for (const Ref<SceneObject>& shown : texts) {
        const Ref<Text> text = shown->GetComponent<Text>();
        if (!text || !text->Enabled() || text->GetText().empty() || GroupAlphaOf(*shown) <= 0) {
            continue;
        }
        const Rect letters = LettersOnScreen(*text);
        if (std::ranges::any_of(covering, [&](const Rect& area) { return !area.Intersection(letters).IsEmpty(); })) {
            return shown->Path();
        }
    }
    return {};
}

bool IsShown(const SceneObject& object) {
    return GroupAlphaOf(object) > 0;
}

/// Waits for the object to show, then watches it for a second, through a bounce or a fade, for any text under the
/// other object that it covers. That one is the screen on top: a text hidden behind it would count too.
void ExpectClear(GameDriver& game, const ScriptStep& step) {
    constexpr int kWatchedFrames = 30;
    const std::string& name = step.Word(0);
    const std::string& within = step.Word(1);
    game.WaitUntil(
        [&] { return std::ranges::any_of(FindObjects(name), [](const auto& object) { return IsShown(*object); }); },
        name + " to show");
    for (int frame = 0; frame < kWatchedFrames; ++frame) {
        for (const Ref<SceneObject>& object : FindObjects(name)) {
            if (const std::string covered = IsShown(*object) ? CoveredText(*object, within) : ""; !covered.empty()) {
                throw DriveError(object->Path() + " covers the text " + covered);
            }
        }
        game.Step();
    }
}

}  // namespace

void AddInspectionCommands(CommandTable& commands) {
    commands.Add("tree [NAME]", PrintTree);
    commands.Add("show TEMPLATE [BUNDLE]", Show);
    commands.Add("expect-clear NAME OTHER", ExpectClear);
    commands.Add("screenshot FILE", [](GameDriver& game, const ScriptStep& step) { game.Screenshot(step.Word(0)); });
}

}  // namespace tarnwick
