#include "driver/crime_scene_player.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "di/injector.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "driver/tiles_swap_play.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/box_collider.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/touch_dispatcher.h"
#include "minigames/hidden_object/tray_item.h"
#include "minigames/spot_difference/std_play_model.h"
#include "support/bundle_file.h"

namespace tarnwick {

namespace {

bool IsInState(PlayState state) {
    const auto play = Injector::CrossContext().TryGet<IPlayModel>();
    return play && play->State.GetValue() == state;
}

/// A tiles swap has a dispatcher of its own, for drags, and takes no taps on pickups.
bool TapsCount() {
    if (!IsInState(PlayState::Ready)) {
        return false;
    }
    const auto dispatcher = FindComponent<PickupTouchDispatcher>();
    return dispatcher && dispatcher->TouchesEnabled();
}

bool IsOver() {
    return IsInState(PlayState::Success) || IsInState(PlayState::TimerExpired);
}

std::optional<Vec2> PointWith(const Ref<Pickup>& pickup, const Rect& area) {
    return FindPoint(area, [&](Vec2 point) {
        return PickupAt(point) == pickup && CollidersAt(ScreenToWorld(point, Camera::Main()), Layer::UI).empty();
    });
}

constexpr const char* kEmptyRoom = R"({
  "Canvas": {"Mode": "Camera"},
  "CanvasScaler": {"Mode": "MatchWidthOrHeight", "Match": 0, "ReferenceResolution": [2560, 1920]},
  "children": [{"name": "Container", "rect": {"size": [2560, 1920]}, "children": [{"name": "Pivot"}]}]
})";

/// In spot the difference, a twin of the first pair still to be found, or of the pair of that name. Finds alternate
/// between the halves, as a player's do: the left twin is where the object is missing.
Ref<Pickup> NextDifference(const STDPlayModel& play, const std::string& name) {
    const bool left = (play.TotalPickupsToFindCount - play.ActivePairs().size()) % 2 == 0;
    for (const auto& [key, value] : play.ActivePairs()) {
        for (const Ref<Pickup>& twin : {left ? value : key, left ? key : value}) {
            if ((name.empty() || twin->Name() == name) && PointOnPickup(twin)) {
                return twin;
            }
        }
    }
    return nullptr;
}

/// The first pickup of the tray that could be tapped now.
Ref<Pickup> NextInTray(const std::string& name) {
    if (!TapsCount()) {
        return nullptr;
    }
    if (const auto* pairs = dynamic_cast<const STDPlayModel*>(Injector::CrossContext().TryGet<IPlayModel>().get())) {
        return NextDifference(*pairs, name);
    }
    for (const Ref<UITrayItem>& slot : FindComponents<UITrayItem>()) {
        const Ref<Pickup>& pickup = slot->GetPickup();
        if (pickup && (name.empty() || pickup->Name() == name) && TapsCount() && PointOnPickup(pickup)) {
            return pickup;
        }
    }
    return nullptr;
}

/// Whether a game drawn at random has yet to put the pickup of this name into the tray, which shows only a few at a
/// time. A scripted game brings its objects in an order of its own, so there the driver waits.
bool IsStillToCome(const std::string& name) {
    const auto play = Injector::CrossContext().TryGet<IPlayModel>();
    const auto named = [&](const Ref<Pickup>& pickup) { return pickup->Name() == name; };
    return play && play->ActiveOverrides.empty() &&
           (std::ranges::any_of(play->InitialPool, named) || std::ranges::any_of(play->Clues, named));
}

}  // namespace

std::optional<Vec2> PointOnPickup(const Ref<Pickup>& pickup) {
    return pickup->IsActive ? PointWith(pickup, ScreenRectOf(*pickup->GetComponent<UIPickup>()->Hit())) : std::nullopt;
}

bool CanFindHiddenObject() {
    return static_cast<bool>(NextInTray({}));
}

Vec2 PointOnNextHiddenObject() {
    return PointOnPickup(NextInTray({})).value();
}

Ref<Pickup> FindHiddenObject(GameDriver& game, const std::string& name) {
    // Which objects the tray shows first is drawn at random; as a player would, find others until this one comes.
    while (!name.empty() && IsStillToCome(name)) {
        const Ref<Pickup> other = FindHiddenObject(game);
        if (other->Name() == name) {
            return other;
        }
        if (other->IsClue()) {
            game.Tap("Popups/Shown/**/Buttons/*");
        }
    }
    // A tap counts where its finger lifts, and by then a pickup on the move, as in the room's opening zoom, may have
    // left that point.
    RestWatch rest;
    Ref<Pickup> pickup;
    game.WaitUntil(
        [&] {
            pickup = NextInTray(name);
            if (!pickup) {
                rest.Forget();
            }
            return pickup && rest.HasSettled(pickup->GetComponent<UIPickup>()->Hit());
        },
        "an object to find " + name);
    game.TapAt(PointOnPickup(pickup).value());
    // A difference is found at once; a hidden object flies to the tray first.
    game.WaitUntil([&] { return pickup->IsBusy || !pickup->IsActive; }, "the tap on " + pickup->Name() + " to count");
    return pickup;
}

void FindAllHiddenObjects(GameDriver& game) {
    if (IsTilesSwap()) {
        SwapAllTiles(game);
        return;
    }
    while (true) {
        game.WaitUntil([] { return IsOver() || NextInTray({}); }, "an object to find");
        if (IsOver()) {
            return;
        }
        if (FindHiddenObject(game)->IsClue()) {
            game.Tap("Popups/Shown/**/Buttons/*");
        }
    }
}

void MissHiddenObjects(GameDriver& game) {
    game.WaitUntil(TapsCount, "a game that takes taps");
    game.TapAt(PointWith(nullptr, Rect::FromSize({}, Engine::Display().size)).value());
}

void EmptyCrimeScene(const std::string& sceneId) {
    WriteBundleFile(Engine::Options().dataFolder / "bundle/test/empty_room",
                    {{"empty_room.template.json", kEmptyRoom},
                     {"empty_room_SceneConfig.json", R"({"ConfigProperties": [], "Percent": [[100]]})"}});
    const auto scene = Injector::CrossContext().Get<GameModel>()->SelectedCase()->GetCaseComponentModelById(sceneId);
    scene->As<ICrimeSceneModel>()->VO().VisualsPrefab = {"empty_room", "test/empty_room"};
}

}  // namespace tarnwick
