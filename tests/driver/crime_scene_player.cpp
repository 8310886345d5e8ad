#include "driver/crime_scene_player.h"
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

namespace tarnwick {

namespace {

bool IsInState(PlayState state) {
    const auto play = Injector::CrossContext().TryGet<IPlayModel>();
    return play && play->State.GetValue() == state;
}

bool TapsCount() {
    return IsInState(PlayState::Ready) && FindComponent<PickupTouchDispatcher>()->TouchesEnabled();
}

bool IsOver() {
    return IsInState(PlayState::Success) || IsInState(PlayState::TimerExpired);
}

std::optional<Vec2> PointWith(const Ref<Pickup>& pickup, const Rect& area) {
    return FindPoint(area, [&](Vec2 point) {
        return PickupAt(point) == pickup && CollidersAt(ScreenToWorld(point, Camera::Main()), Layer::UI).empty();
    });
}

/// The first pickup of the tray that could be tapped now.
Ref<Pickup> NextInTray(const std::string& name) {
    for (const Ref<UITrayItem>& slot : FindComponents<UITrayItem>()) {
        const Ref<Pickup>& pickup = slot->GetPickup();
        if (pickup && (name.empty() || pickup->Name() == name) && TapsCount() && PointOnPickup(pickup)) {
            return pickup;
        }
    }
    return nullptr;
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
    game.WaitUntil([&] { return pickup->IsBusy; }, "the tap on " + pickup->Name() + " to count");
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

}  // namespace tarnwick
