#include <iostream>

#include "driver/commands/commands.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "driver/tree_report.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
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

}  // namespace

void AddInspectionCommands(CommandTable& commands) {
    commands.Add("tree [NAME]", PrintTree);
    commands.Add("show TEMPLATE [BUNDLE]", Show);
    commands.Add("screenshot FILE", [](GameDriver& game, const ScriptStep& step) { game.Screenshot(step.Word(0)); });
}

}  // namespace tarnwick
