/*
 * Builds the tile board out of the crime scene's picture, puts its tiles into play and locks those
 * that come home. LoadTSViewCommand loads its three assets one after another and builds the board
 * when the last has come. TSPreparePlayModelCommand finds the tiles by searching for their
 * components, so it has to run after the build and before anything moves them.
 * StartTilesSwapCommand then opens the game to touches, and TSProcessValidSwapCommand decides what
 * becomes of a tile that has been moved.
 */
#include "minigames/tiles_swap/tiles_swap_board.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "content/asset_provider.h"
#include "core/extensions/list_extensions.h"
#include "core/tween/tween_group.h"
#include "di/context_view.h"
#include "di/injector.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/unicode.h"
#include "engine/ui/box_collider.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/tiles_swap_view.h"
#include "minigames/tiles_swap/ts_play_model.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {

namespace {

constexpr const char* kTilesBundle = "tilesswap_asset";
constexpr const char* kSceneName = "TilesSwap";

/// The scene's root, which holds the context.
Ref<SceneObject> ContextViewObject() {
    // The search may meet contexts of other scenes, so the scene's name picks the right one.
    for (const Ref<ContextView>& view : FindComponents<ContextView>()) {
        if (view->Node().SceneName() == kSceneName) {
            return view->Object();
        }
    }
    return nullptr;
}

// A support sits at its parent's origin with a scale of 1, so the homes, which are measured from
// the board's centre, serve as local positions under either support.
Ref<SceneObject> CreateSupport(const char* name, const Ref<SceneObject>& parent) {
    const auto support = SceneObject::Create(name, parent);
    support->transform.SetLocalPosition({});
    support->transform.scale = {1, 1};
    return support;
}

}  // namespace

std::vector<std::pair<int, int>> TilesSwapBoardCells(Vec2 tileSize) {
    std::vector<std::pair<int, int>> cells;
    // Both loops include their upper bound, because the cells are centres and the first lies on
    // the area's edge. Tiles of 200 by 100 give 10 columns and 7 rows here, hence 11 times 8, or
    // 88 cells, with centres from -1000 to 1000 across. The outer tiles reach half a tile beyond
    // the area. The tile size must be above zero, which Build checks first.
    const int rows = static_cast<int>(std::floor(kTilesSwapBoardArea.y / tileSize.y));
    const int columns = static_cast<int>(std::floor(kTilesSwapBoardArea.x / tileSize.x));
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            cells.emplace_back(column, row);
        }
    }
    return cells;
}

Vec2 TilesSwapHome(std::pair<int, int> cell, Vec2 tileSize) {
    // With tiles of 200 by 100, cell (3, 2) lies at 600 - 1000 = -400 across and 200 - 350 = -150
    // up.
    return {tileSize.x * static_cast<float>(cell.first) - kTilesSwapBoardArea.x / 2,
            tileSize.y * static_cast<float>(cell.second) - kTilesSwapBoardArea.y / 2};
}

void LoadTSViewCommand::Execute() {
    const auto& crimeScene = _caseModel->CurrentlySelectedCrimeScene;
    if (!crimeScene) {
        FailWith(MakeError("No crime scene is selected for tiles swap"));
        return;
    }
    const std::string pictureBundle = Unicode::ToLower(crimeScene->VO().VisualsPrefab.BundleName) + "_background_asset";
    const std::string tilesBundle = std::string(FileUtils::IncludedBundlesPrefix) + kTilesBundle;
    // The loads end in callbacks after Execute has returned, so the command is retained until the
    // board is built. Each callback stores its asset before it asks for the next, and Build can
    // count on all three.
    Retain();
    _assetProvider->LoadAsset<Sprite>("Background", pictureBundle)
        .Then(this,
              [this, tilesBundle](const std::shared_ptr<Sprite>& background) {
                  _background = background;
                  _assetProvider->LoadAsset<Sprite>("Tex_Ui_TileSWAP", tilesBundle)
                      .Then(this,
                            [this, tilesBundle](const std::shared_ptr<Sprite>& frame) {
                                _tileFrame = frame;
                                _assetProvider->LoadAsset<TweenData>("TSSwapTile", tilesBundle)
                                    .Then(this,
                                          [this](const std::shared_ptr<TweenData>& tween) {
                                              _swapTween = tween;
                                              // Build throws when the configuration gives no
                                              // playable board; caught here, the error fails the
                                              // command instead of escaping from the load's
                                              // callback.
                                              try {
                                                  Build();
                                                  Release();
                                              } catch (const std::exception&) {
                                                  FailWith(std::current_exception());
                                              }
                                          })
                                    .Fail(this, &Command::FailWith);
                            })
                      .Fail(this, &Command::FailWith);
              })
        .Fail(this, &Command::FailWith);
}

void LoadTSViewCommand::Build() {
    const Ref<SceneObject> root = ContextViewObject();
    if (!root) {
        return;
    }
    const int stars = _caseModel->CurrentlySelectedCrimeScene->StarsAttained;
    const auto& config = *_gameConfigDatabase->HiddenObjectGameConfig;
    const Vec2 size{config.PieceWidth.For(stars), config.PieceHeight.For(stars)};
    // This has to come before the cells are counted, since that divides by both sides.
    if (size.x <= 0 || size.y <= 0) {
        throw std::runtime_error(fmt::format("Tiles swap has no tile size for {} stars", stars));
    }
    std::vector<std::pair<int, int>> cells = TilesSwapBoardCells(size);
    // No two tiles may share a home, so the number of cells caps the number of tiles: 100
    // configured tiles on a grid of 88 cells become 88.
    const int count = std::min(config.NoOfObjectsToFind.For(stars), static_cast<int>(cells.size()));
    if (count < 2) {
        throw std::runtime_error(
            fmt::format("Tiles swap cannot start {} with {} tiles: a board needs at least two to shuffle",
                        _caseModel->CurrentlySelectedCrimeScene->VO().Id, count));
    }

    const auto board = SceneObject::Create(kSceneName, root);
    board->transform.SetLocalPosition({});
    const auto canvas = board->AddComponent<Canvas>();
    canvas->SetMode(RenderMode::Camera);
    canvas->SetWorldCamera(Camera::Main());
    const auto scaler = board->AddComponent<CanvasScaler>();
    scaler->Mode = ScaleMode::MatchWidthOrHeight;
    scaler->Match = 0;

    const auto picture = SceneObject::Create("Background", board);
    const auto image = picture->AddComponent<Image>();
    image->SetSprite(_background);
    image->RaycastTarget = false;
    // The picture takes its sprite's size first, because the scaler's reference resolution is read
    // from it below.
    image->SetNativeSize();
    // The picture spans the screen's width.
    scaler->ReferenceResolution = picture->transform.Size();

    board->AddComponent<TilesSwapView>();
    // The spots' support is created before the pieces', so that the spots lie behind the tiles.
    const auto spots = CreateSupport("EmptySpotSupport", board);
    const auto pieces = CreateSupport("PuzzlePieceSupport", board);
    for (int number = 0; number < count && !cells.empty(); ++number) {
        // Each tile takes the first cell of a fresh shuffle, and the cell is then removed, so no
        // home is given out twice.
        ListExtensions::Shuffle(cells);
        CreateTile(pieces, spots, number, TilesSwapHome(cells.front(), size), size);
        cells.erase(cells.begin());
    }
}

void LoadTSViewCommand::CreateTile(const Ref<SceneObject>& support, const Ref<SceneObject>& spots, int number,
                                   Vec2 home, Vec2 size) const {
    // The black spot stays at the home while its tile moves about, and covers the board's picture
    // there. HideTileVisual switches off both spot and tile when the tile is locked, and that part
    // of the picture shows through.
    const auto spot = SceneObject::Create(fmt::format("EmptySpot_{}", number), spots);
    spot->transform.SetSize(size);
    spot->transform.SetLocalPosition(home);
    spot->AddComponent<Image>()->SetColor(Color::Black());
    spot->GetComponent<Image>()->RaycastTarget = false;

    const auto tile = SceneObject::Create(fmt::format("PuzzlePiece_{}", number), support);
    tile->transform.SetSize(size);
    tile->transform.SetLocalPosition(home);
    tile->AddComponent<TweenGroup>()->Add(_swapTween);
    tile->AddComponent<BoxCollider>()->Size = size;
    tile->layer = Layer::Hit;
    tile->AddComponent<Mask>();
    // Takes the touches; its picture covers it whole, so it need not be drawn.
    tile->AddComponent<Image>()->SetColor(Color::Clear());

    // Every tile carries a copy of the whole picture, cut to the tile's size by the mask. Shifting
    // the copy by minus the home lines it up with the board's picture when the tile is at home: a
    // home of (-400, -150) puts the copy at (400, 150). As a child it moves with the tile, which
    // therefore shows the same part in any slot. UITilesSwapPickup finds the copy by the name
    // given here.
    const auto picture = Instantiate(support->Parent()->Find("Background"), tile);
    picture->name = "Background";
    picture->transform.SetLocalPosition(-home);
    picture->transform.scale = {1, 1};

    const auto frame = SceneObject::Create("Tile", tile);
    frame->transform.SetSize(size);
    frame->transform.SetLocalPosition({});
    const auto frameImage = frame->AddComponent<Image>();
    frameImage->SetSprite(_tileFrame);
    frameImage->RaycastTarget = false;
    // The frame stays unseen until ShowTileVisual enables it.
    frameImage->SetEnabled(false);

    const auto pickup = tile->AddComponent<TilesSwapPickup>();
    // The pickup reads its injected signals and services as soon as it is touched, so they are
    // filled in while the tile is being built.
    GetInjector()->InjectInto(*pickup);
    const auto look = tile->AddComponent<UITilesSwapPickup>();
    look->Tile = frameImage;
    look->EmptyTile = spot;
    tile->SetActive(true);
}

void TSPreparePlayModelCommand::Execute() {
    Pickups tiles;
    for (const Ref<TilesSwapPickup>& tile : FindComponents<TilesSwapPickup>()) {
        tiles.emplace_back(tile);
    }
    for (const Ref<Pickup>& tile : tiles) {
        // Init records the tile's present place as its home, so it must see the tile before the
        // shuffle does.
        tile->Init();
        tile->Activate();
    }
    // This game's own model takes the pool as a whole; a model of another type gets the same tiles
    // one by one, in the same order.
    if (auto* const model = dynamic_cast<TSPlayModel*>(_playModel.Get())) {
        model->SetActivePool(std::move(tiles));
    } else {
        for (const Ref<Pickup>& tile : tiles) {
            _playModel->AddToActivePool(tile);
        }
    }
    _playModel->Stars = _caseModel->CurrentlySelectedCrimeScene->StarsAttained;
}

void TSProcessValidSwapCommand::Execute() {
    const auto tile = _tile.AsRef().As<TilesSwapPickup>();
    if (!tile) {
        return;
    }
    // A tile that has landed anywhere but at home stays in play: it is activated again, which
    // turns its collider on, and nothing is scored.
    if (!tile->IsValid()) {
        tile->Activate();
        return;
    }
    tile->Deactivate();
    _stopInactivityHintAnimationSignal->Dispatch();
    // The touch position is moved to the tile's home before the score and collect signals go out,
    // so a listener that reads it finds the home and not the place last touched. TilePosition goes
    // through the parent, so it still works now that the tile is inactive.
    _touchDispatcher->LastTouchPosition = WorldToScreen(tile->TilePosition(), Camera::Main());
    _increaseScoreSignal->Dispatch();
    _increaseScoreMultiplierSignal->Dispatch();
    _collectPickupSignal->Dispatch(tile);
    Audio::Get().PlaySound(SoundEventNames::PuzzlePieceConnected);
}

void StartTilesSwapCommand::Execute() {
    _gameTimerService->CreateTimer(GameTimerIds::Gameplay, GameTimer::Duration::zero(), GameTimerType::Normal);
    _playModel->State.SetValue(PlayState::Ready);
    // Touches are enabled last, once the timer exists and the state is Ready; until then the tiles
    // ignore every press.
    _touchDispatcher->SetTouchesEnabled(true);
}

}  // namespace tarnwick
