/*
 * Builds the split view and switches its input on and off. Once the prefab has loaded, a routine
 * instantiates it, adds two masks, sets the canvas width and waits a frame for the new size. It
 * then moves the picture container into the left mask, clones it into the right one, and places
 * both halves. Objects are tested on the left side only, and the result is applied to both twins.
 * Separate commands start play and later make the view stop reacting to the pointer.
 */
#include "minigames/spot_difference/split_view.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "core/scene/authored_search.h"
#include "engine/platform/random.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/scene/template.h"
#include "engine/ui/box_collider.h"
#include "frame/services/runners.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {

namespace {

constexpr float kSmallScreenInches = 5;
constexpr Color kBarColour{171 / 255.0F, 109 / 255.0F, 61 / 255.0F, 1};

Ref<SceneObject> CreateMask(const Ref<SceneObject>& parent) {
    const auto mask = SceneObject::Create("LeftMask", parent);
    // Only its bounds matter: the halves show the pictures, not the mask.
    mask->AddComponent<Image>()->SetColor(Color::Clear());
    mask->AddComponent<Mask>();
    return mask;
}

// The extension is added once per axis, not per side: a 100 by 80 zone extended by 20 becomes 120
// by 100. Collider and transform get the same size to stay in step. An object without a zone, or
// an extension of zero or less, changes nothing.
void ExtendHitZone(const SceneObject& object, float extension) {
    if (const auto zone = object.GetComponentInChildren<BoxCollider>(Inactive::Include); zone && extension > 0) {
        const Vec2 size = zone->GetTransform().Size() + Vec2{extension, extension};
        zone->Size = size;
        zone->GetTransform().SetSize(size);
    }
}

}  // namespace

SplitLayout SplitLayout::ForScreen(float diagonalInches) {
    // A screen of exactly 5 inches already gets the wider canvas without the raise.
    const bool isPhone = diagonalInches < kSmallScreenInches;
    return {.ReferenceWidth = isPhone ? 2400.0F : 2560.0F, .Raise = isPhone ? 75.0F : 0.0F};
}

bool IsInLeftHalf(Vec2 position, Vec2 size, float visibleShare, const SplitLayout& layout, float canvasHeight,
                  float hudSize, float traySize) {
    // Half the extent of the part that must be in view, measured from a canvas origin at the
    // centre. A picture 200 wide at share 0.5 reaches 50 to each side, so on a 2560 canvas its
    // centre may lie from x -1230 to -65.
    const Vec2 core = size * visibleShare / 2;
    return position.x + core.x <= -SplitLayout::kHalfBar && position.x - core.x >= -layout.ReferenceWidth / 2 &&
           position.y + core.y <= canvasHeight / 2 - hudSize && position.y - core.y >= traySize - canvasHeight / 2;
}

std::string LoadSTDViewCommand::AssetName() const {
    return _caseModel->CurrentlySelectedCrimeScene->VO().VisualsPrefab.AssetName;
}

std::string LoadSTDViewCommand::BundleName() const {
    return _caseModel->CurrentlySelectedCrimeScene->VO().VisualsPrefab.BundleName;
}

void LoadSTDViewCommand::OnSuccess(const std::shared_ptr<Template>& prefab) {
    _routineRunner->StartRoutine(Layout(prefab));
}

// Takes the prefab pointer by value, since a reference could dangle once the routine is suspended.
// Each way out reports through FailWith, Fail or Release; a new early exit must do so too.
Routine LoadSTDViewCommand::Layout(std::shared_ptr<Template> prefab) {
    const auto view = FindAuthoredComponent<SpotTheDifferenceView>("LoadSTDViewCommand");
    if (!view) {
        FailWith(std::make_exception_ptr(std::runtime_error("The spot-the-difference scene has no view")));
        co_return;
    }
    const auto visuals = Instantiate(prefab, view->Object());
    visuals->transform.SetLocalPosition({});
    visuals->GetComponent<Canvas>()->SetWorldCamera(Camera::Main());
    const auto container = visuals->Find("Container");
    if (!container || !container->Find("Pivot")) {
        FailWith(std::make_exception_ptr(
            std::runtime_error(fmt::format("The visuals \"{}\" have no \"Container/Pivot\"", AssetName()))));
        co_return;
    }
    const auto leftMask = CreateMask(visuals);
    // Cloned while the left mask is still empty; the pictures are copied separately after the
    // canvas has its new size.
    const auto rightMask = Instantiate(leftMask, visuals);
    rightMask->name = "RightMask";
    const Screen& screen = Engine::Display();
    // The pixel diagonal over the dots per inch: 1600 by 1200 at 500 is 2000 / 500 = 4 inches,
    // which gets the phone layout.
    const SplitLayout layout = SplitLayout::ForScreen(screen.size.Length() / screen.dpi);
    visuals->GetComponent<CanvasScaler>()->ReferenceResolution.x = layout.ReferenceWidth;
    // The canvas takes its new size in the next layout.
    co_await NextFrame();
    if (!visuals) {
        // The scene went in the meantime, and its start with it.
        Fail();
        co_return;
    }

    container->SetParent(leftMask, Keep::LocalPlacement);
    container->transform.scale = {1, 1};
    const auto copy = Instantiate(container, rightMask);
    copy->name = "Container";
    copy->transform.scale = {1, 1};
    SplitPictures(visuals, layout);
    Release();
}

void LoadSTDViewCommand::SplitPictures(const Ref<SceneObject>& visuals, const SplitLayout& layout) {
    const auto leftMask = visuals->Find("LeftMask");
    const auto rightMask = visuals->Find("RightMask");
    // Read before the loop below resizes the masks, because Framing expects the width they were
    // made with.
    const float maskWidth = rightMask->transform.Size().x;
    // Drawn once for both halves, so that they show the same part of the scene.
    const int framing = Engine::Get<Random>().Range(0, 3);
    const float height = visuals->transform.Size().y;
    const float half = layout.HalfWidth();
    for (const auto& mask : {leftMask, rightMask}) {
        mask->transform.scale = {1, 1};
        // The canvas's full height, now and after the window changes shape.
        mask->transform.anchorMin.y = 0;
        mask->transform.anchorMax.y = 1;
        mask->transform.sizeDelta = {half, 0};
    }
    // On a 2560 canvas half is 1265, so the right mask is centred at 15 + 632.5 = 647.5 and spans
    // x 15 to 1280. The left one mirrors it.
    rightMask->transform.SetLocalPosition({SplitLayout::kHalfBar + half / 2, 0});
    leftMask->transform.SetLocalPosition({-half / 2 - SplitLayout::kHalfBar, 0});
    const Ref<SceneObject> left = leftMask->Find("Container");
    const Ref<SceneObject> right = rightMask->Find("Container");
    for (const auto& container : {left, right}) {
        // A mask made 100 wide gives x -450, 50 or 550 for framings 0, 1 and 2.
        container->transform.SetLocalPosition({SplitLayout::Framing(framing, maskWidth), layout.Raise});
    }

    const CommonVO& common = *_gameConfigDatabase->CommonConfig;
    const float visibleShare = _gameConfigDatabase->HiddenObjectGameConfig->PercentOfObjectVisible / 100;
    const auto leftObjects = left->Find("Pivot")->Children();
    const auto rightObjects = right->Find("Pivot")->Children();
    // Twins are matched by index, which works because the right container is a clone of the left
    // and keeps its order of children.
    for (std::size_t i = 0; i < leftObjects.size() && i < rightObjects.size(); ++i) {
        const auto item = leftObjects[i]->Find("item");
        const auto picture = item ? item->GetComponentInChildren<Image>(Inactive::Include) : nullptr;
        // Measured after the containers are placed, since framing and raise decide what is in
        // view. The zero fallback for a missing item does no harm: without a picture the object
        // counts as not visible.
        const Vec2 position = visuals->transform.ToLocal(item ? item->transform.Position() : Vec2{}).value_or(Vec2{});
        const bool visible =
            picture && IsInLeftHalf(position, picture->GetTransform().Size(), visibleShare, layout, height,
                                    static_cast<float>(common.GameHUDSize), static_cast<float>(common.GameTraySize));
        // Both twins share the left one's result, so an object is never offered on one side only.
        for (const auto& object : {leftObjects[i], rightObjects[i]}) {
            object->SetActive(visible);
            if (visible) {
                object->AddComponent<UIPickup>();
            }
            ExtendHitZone(*object, static_cast<float>(common.ExtensionHitZoneSize));
        }
    }

    // The ready prompt finds this bar and the two masks by name, so a rename here must be made
    // there as well.
    const auto bar = SceneObject::Create("CenterBar", visuals);
    bar->AddComponent<Image>()->SetColor(kBarColour);
    bar->transform.anchorMin = {0.5F, 0};
    bar->transform.anchorMax = {0.5F, 1};
    bar->transform.sizeDelta = {SplitLayout::kBarWidth, 0};
    bar->transform.anchoredPosition = {};
}

void StartSpotTheDifferenceCommand::Execute() {
    // The timer exists and the state is Ready before touches are enabled.
    _gameTimerService->CreateTimer(GameTimerIds::Gameplay, {}, GameTimerType::Normal);
    _playModel->State.SetValue(PlayState::Ready);
    _touchDispatcher->SetTouchesEnabled(true);
}

void DiasbleInputRaycasterFromSTDCrimeSceneCommand::Execute() {
    if (const auto view = FindComponent<SpotTheDifferenceView>()) {
        // Inactive children are included, so that an object shown later does not react either.
        for (const Ref<Graphic>& graphic : view->GetComponentsInChildren<Graphic>(Inactive::Include)) {
            graphic->RaycastTarget = false;
        }
        for (const Ref<BoxCollider>& zone : view->GetComponentsInChildren<BoxCollider>(Inactive::Include)) {
            zone->SetEnabled(false);
        }
    }
}

}  // namespace tarnwick
