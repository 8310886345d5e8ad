/*
 * Runs the opening of a tiles swap board and the tray's counter. The start signal leads to a
 * random shuffle, a timed reveal, one flight per tile, the banner and finally the signal that lets
 * play start; each stage is begun by the end of the one before. The mediator keeps the shuffle's
 * result and the number of unfinished flights between stages. The counter works apart from this:
 * it takes the pool's size once and then goes by collect signals.
 */
#include "minigames/tiles_swap/ts_ready_prompt.h"

#include "core/scene/authored_search.h"
#include "core/tween/tween_group.h"
#include "di/injector.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/platform/random.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "frame/logging/abstract_logger.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

namespace {

constexpr float kFlightSeconds = 1.5F;
constexpr float kRevealDelaySeconds = 1;
constexpr float kRevealStepSeconds = 0.1F;

Ref<TilesSwapPickup> TileAt(const IPlayModel& play, int index) {
    return play.ActivePool()[static_cast<std::size_t>(index)].As<TilesSwapPickup>();
}

}  // namespace

// Inserts the tiles one after another. Step i fills exactly one empty entry, so after `count`
// steps none is left. No tile gets its own home: the first entry picked is never i, and later
// writes pair two different tiles, as each number is held only once. For three tiles with picks 1,
// 0, 0 the entries go {-, 0, -}, {1, 0, -}, {2, 0, 1}.
std::vector<int> TilesDerangement(int count) {
    constexpr int kEmpty = -1;
    std::vector<int> targets(static_cast<std::size_t>(count), kEmpty);
    auto& random = Engine::Get<Random>();
    for (int i = 0; i < count; ++i) {
        std::vector<int> others;
        for (int index = 0; index < count; ++index) {
            if (index != i) {
                others.push_back(index);
            }
        }
        int a = others[static_cast<std::size_t>(random.Range(0, static_cast<int>(others.size())))];
        if (targets[a] == kEmpty) {
            targets[a] = i;
            continue;
        }
        // Tile i takes a's place, and the one it displaces moves on until it finds an empty one.
        int b = i;
        // With {1, -, 0} and tile 2 picking entry 0, tile 1 is displaced; entry 2 is taken, so
        // tile 1 goes there and displaces tile 0, which ends in the empty entry 1: {2, 0, 1}.
        while (true) {
            const int displaced = targets[a];
            targets[a] = b;
            if (targets[b] == kEmpty) {
                targets[b] = displaced;
                break;
            }
            a = b;
            b = displaced;
        }
    }
    return targets;
}

void ReadyPromptTSView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("textBanner", textBanner);
    fields.Add("bgBannerTeewn", bgBannerTeewn);
    fields.Add("textBannerTween", textBannerTween);
}

void ReadyPromptTSMediator::OnRegister() {
    _view->textBanner->SetText(_localizationManager->GetString("ID_RESOLVE"));
    _startSceneReadyAnimationSignal->AddOnce(this, &ReadyPromptTSMediator::Shuffle);
}

void ReadyPromptTSMediator::Shuffle() {
    const int count = static_cast<int>(_playModel->ActivePool().size());
    if (count < 2) {
        // A board that cannot be shuffled never starts; the game's own load refuses such a board first.
        return;
    }
    _targets = TilesDerangement(count);
    _flights = count;
    StartRoutine(Reveal());
}

// Goes from the last tile to the first. With twelve tiles the flights begin after 1 + 12 * 0.1 =
// 2.2 seconds.
Routine ReadyPromptTSMediator::Reveal() {
    co_await Seconds(kRevealDelaySeconds);
    for (int k = static_cast<int>(_targets.size()) - 1; k >= 0; --k) {
        if (const auto tile = TileAt(*_playModel, k)) {
            tile->Ui().ShowTileVisual();
        }
        co_await Seconds(kRevealStepSeconds);
    }
    Fly();
}

void ReadyPromptTSMediator::Fly() {
    // All homes are read before any is overwritten: with targets {2, 0, 1}, tile 1 needs tile 0's
    // home, which tile 0's own turn has replaced by then.
    std::vector<Vec2> destinations;
    for (const int target : _targets) {
        destinations.push_back(TileAt(*_playModel, target)->Position);
    }
    for (int k = 0; k < std::ssize(_targets); ++k) {
        const auto tile = TileAt(*_playModel, k);
        const Vec2 to = destinations[static_cast<std::size_t>(k)];
        tile->Position = to;
        const Vec2 size = tile->GetTransform().Size();
        const Vec2 from = tile->GetTransform().LocalPosition();
        const Vec2 along = (to - from).Normalized();
        const Vec2 aside{along.y, -along.x};
        // For a flight from (0, 0) to (300, 0) with a 100 by 80 tile, the inner points are (-100,
        // -80) and (400, -80). The way back has the opposite `aside`, so two tiles trading homes
        // bend to different sides.
        const Spline path(
            {{0, 0}, from, from - size.x * along + size.y * aside, to + size.x * along + size.y * aside, to, {1, 0}});
        Tweens::MoveLocalAlong(tile->Object(), path, kFlightSeconds)
            .WithEase(EaseType::easeInOutSine)
            .OnComplete({this, &ReadyPromptTSMediator::OnFlightEnded});
    }
}

void ReadyPromptTSMediator::OnFlightEnded() {
    if (--_flights > 0) {
        return;
    }
    Audio::Get().PlaySound(SoundEventNames::ReadyPromptStart);
    // Subscribed before playing, so the end cannot be missed; only the text's tween is waited for,
    // not the background's.
    _view->textBannerTween->OnTweenComplete.AddOnce(this, &ReadyPromptTSMediator::OnBannerEnded);
    _view->textBannerTween->PlayGroup();
    _view->bgBannerTeewn->PlayGroup();
}

void ReadyPromptTSMediator::OnBannerEnded() {
    Audio::Get().StopAllOfSound(SoundEventNames::ReadyPromptStart);
    Audio::Get().PlaySound(SoundEventNames::ReadyPromptGo);
    _bannerFinished = true;
    StartRoutine(StartPlay());
}

Routine ReadyPromptTSMediator::StartPlay() {
    co_await EndOfFrame();
    if (_bannerFinished) {
        Audio::Get().PlaySound(SoundEventNames::GameplayModeStart);
        _sceneReadyAnimationCompletedSignal->Dispatch();
    }
}

void PlaceUnder(const std::shared_ptr<Template>& prefab, const std::string& supportName) {
    const Ref<SceneObject> support = FindObject(supportName);
    if (!support) {
        throw std::runtime_error(fmt::format("There is no \"{}\" for the template {}", supportName, prefab->Name()));
    }
    const Ref<SceneObject> instance = Instantiate(prefab, support);
    instance->SetAsLastSibling();
    instance->transform.scale = {1, 1};
    instance->transform.SetLocalPosition({});
    instance->transform.anchoredPosition = {};
}

void LoadTSReadyPromptCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    if (!Injector::CrossContext().TryGet<IPlayModel>()) {
        // The game's start has failed and gone back to the case; a prompt left over it would cover the case screen.
        UnloadKeptScene("ReadyPrompt", "ReadyPrompt");
        return;
    }
    PlaceUnder(prefab, "ReadyPromptSupport");
}

void TSTrayProgressView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("description", description);
    fields.Add("quantity", quantity);
}

void TSTrayProgressMediator::OnRegister() {
    _collectPickupSignal->Add(this, [this](const Ref<Pickup>& /*tile*/) { UpdateCount(); });
    // One too many, since `UpdateCount` subtracts before it shows: a pool of 9 is stored as 10 and
    // first shown as 9.
    _tilesLeft = static_cast<int>(_playerModel->ActivePool().size()) + 1;
    UpdateCount();
}

void TSTrayProgressMediator::OnRemove() {
    // The listener holds `this`, so it must not outlive the mediator.
    _collectPickupSignal->RemoveAll(this);
}

void TSTrayProgressMediator::UpdateCount() {
    --_tilesLeft;
    _view->description->SetText(_localizationManager->GetString("ID_TILES_LEFT") + ":");
    _view->quantity->SetText(std::to_string(_tilesLeft));
}

void LoadTSTrayProgressCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    PlaceUnder(prefab, "TraySupport");
}

}  // namespace tarnwick
