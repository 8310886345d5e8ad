#include "driver/forensic_play.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "di/injector.h"
#include "driver/game_driver.h"
#include "driver/object_query.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "minigames/forensic_games/jigsaw/jigsaw_piece.h"
#include "minigames/forensic_games/jigsaw/jigsaw_puzzle.h"
#include "minigames/forensic_games/trash_pile.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

using Piece = Ref<JigsawPuzzlePickup>;

Vec2 OnScreen(Vec2 world) {
    return WorldToScreen(world, Camera::Main());
}

Vec2 ScreenPositionOf(const Piece& piece) {
    return OnScreen(piece->GetTransform().Position());
}

/// The roots of the groups, the topmost first.
std::vector<Piece> Groups() {
    std::vector<Piece> roots = FindComponents<JigsawPuzzlePickup>();
    std::erase_if(roots, [](const Piece& piece) { return piece->GetParent() != piece; });
    std::ranges::reverse(roots);
    return roots;
}

/// Where a finger would take this group; empty if others cover it.
std::optional<Vec2> GripOn(const Piece& root) {
    const std::vector<Piece> groups = Groups();
    return FindPoint(ScreenRectOf(root->Node()), [&](Vec2 point) {
        const auto top = std::ranges::find_if(groups, [&](const Piece& group) { return !group->IsAlpha(point); });
        return top != groups.end() && *top == root;
    });
}

/// Where on the screen each piece belongs, by its name, with the picture in the middle of the table.
std::map<std::string, Vec2> SolvedPlaces() {
    std::vector<Piece> reached{FindComponent<JigsawPuzzlePickup>()};
    std::map<std::string, Vec2> places{{reached[0]->Name(), {}}};
    Rect extent;
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Piece piece = reached[next];
        for (const Piece& neighbour : piece->Link) {
            const Vec2 place =
                places.at(piece->Name()) + piece->GetPosition(*neighbour) - piece->GetTransform().Position();
            if (places.emplace(neighbour->Name(), place).second) {
                reached.push_back(neighbour);
                extent = extent.Union({place, place});
            }
        }
    }
    const Vec2 middle = FindComponent<JigsawPuzzleView>()->GetTransform().WorldBounds().Center();
    for (auto& [name, place] : places) {
        place = OnScreen(place - extent.Center() + middle);
    }
    return places;
}

/// Fails unless every piece lies wholly on the table, which is the screen but for the HUD.
void ExpectPiecesOnTable() {
    constexpr float kRounding = 0.5F;
    const Rect table = ScreenRectOf(FindComponent<JigsawPuzzleView>()->Node());
    const Rect within{table.min - Vec2{kRounding, kRounding}, table.max + Vec2{kRounding, kRounding}};
    for (const Piece& piece : FindComponents<JigsawPuzzlePickup>()) {
        if (const Rect area = ScreenRectOf(piece->Node()); area.Intersection(within) != area) {
            throw DriveError(fmt::format(
                "the piece {} reaches off the table, to [{}, {}] - [{}, {}] of [{}, {}] - [{}, {}]", piece->Name(),
                area.min.x, area.min.y, area.max.x, area.max.y, table.min.x, table.min.y, table.max.x, table.max.y));
        }
    }
}

/// The screen that a group covers.
Rect ScreenRectOfGroup(const Piece& root) {
    Rect area = ScreenRectOf(root->Node());
    for (const Piece& piece : root->GetComponentsInChildren<JigsawPuzzlePickup>()) {
        area = area.Union(ScreenRectOf(piece->Node()));
    }
    return area;
}

/// Fails if the ribbon that tells of the win lies over the solved picture while it grows and the second after.
void ExpectRibbonClear(GameDriver& game) {
    constexpr float kRounding = 0.5F;
    constexpr int kFramesWatched = 30;
    const Ref<SceneObject> banner = game.WaitFor("MinigameCompletionText*/Banner");
    for (int frame = 0; frame < kFramesWatched && banner && banner->IsActiveInHierarchy(); ++frame) {
        const Rect covered = ScreenRectOf(*banner).Intersection(ScreenRectOfGroup(Groups().front()));
        if (covered.Size().x > kRounding && covered.Size().y > kRounding) {
            throw DriveError(fmt::format("the ribbon lies over the solved picture, from {} to {} across and {} up",
                                         covered.min.x, covered.max.x, covered.Size().y));
        }
        game.Step();
    }
}

/// Drags the topmost group that can be reached and is out of place; false if there is none. A group that the table
/// keeps from its place, as it keeps one that would hang over an edge, is left where it stops.
bool MoveOneGroup(GameDriver& game, const std::function<Vec2(const Piece&)>& placeOf, std::set<std::string>& stuck) {
    for (const Piece& root : Groups()) {
        const Vec2 way = placeOf(root) - ScreenPositionOf(root);
        if (const auto grip = way.Length() > 2 && !stuck.contains(root->Name()) ? GripOn(root) : std::nullopt) {
            const Vec2 before = ScreenPositionOf(root);
            game.Drag(*grip, *grip + way);
            if (root->GetParent() == root && Distance(ScreenPositionOf(root), before + way) > 2) {
                stuck.insert(root->Name());
            }
            return true;
        }
    }
    return false;
}

}  // namespace

void JumpToCase(GameDriver& game, const std::string& caseId) {
    Injector::CrossContext().Get<StartCaseSignal>()->Dispatch(caseId);
    game.Aim("Dialog/Speech/Next");
    while (const auto skip = game.TryAim("Dialog/Skip", 1)) {
        game.TapAt(*skip);
    }
    ClearDesk(game);
}

void ClearDesk(GameDriver& game) {
    const auto tapIfShown = [&](const char* button) {
        const auto point = game.TryAim(button, 3, [&] { return FindObjects(button).empty(); });
        if (point) {
            game.TapAt(*point);
        }
        return point.has_value();
    };
    constexpr int kMostRounds = 40;
    constexpr std::array kButtons{"CaseProgression/**/Continue", "Popups/Shown/**/Buttons/*", "Tablet/Close"};
    // The tracker comes out by itself just as the desk becomes free, so one free moment proves nothing.
    int freeRounds = 0;
    for (int round = 0; freeRounds < 2; ++round) {
        if (round == kMostRounds) {
            throw DriveError("the case screen does not come to rest");
        }
        game.Wait(0.7);
        const bool isFree = std::ranges::none_of(kButtons, tapIfShown) && game.TryAim("Tabs/ForensicKit", 0.3);
        freeRounds = isFree ? freeRounds + 1 : 0;
    }
}

void GiveForensicClue(const std::string& clueId) {
    Injector& shared = Injector::CrossContext();
    const auto clue =
        shared.Get<GameModel>()->SelectedCase()->GetCaseComponentModelById(clueId)->As<IForensicsClueModel>();
    clue->State.SetValue(CaseComponentState::Available);
    shared.Get<ICurrencyService>()->Collect(*clue->VO().GetCostVO(), false);
}

void OpenCrimeScene(const std::string& sceneId) {
    const auto caseModel = Injector::CrossContext().Get<GameModel>()->SelectedCase();
    caseModel->GetCaseComponentModelById(sceneId)->As<ICrimeSceneModel>()->State.SetValue(
        CaseComponentState::Available);
}

bool CanSolveJigsaw() {
    const Piece piece = FindComponent<JigsawPuzzlePickup>();
    return piece && piece->IsActive && Groups().size() > 1;
}

bool CanDustClue() {
    const auto surfaces = FindObjects("Dusting/**/Surface");
    return !surfaces.empty() && ReachOf(surfaces.front()).Point && !FindObjects("Dusting/**/Cover").empty();
}

bool CanDigPile() {
    const auto pile = FindComponent<TrashPileView>();
    return pile && pile->Buried->IsActive;
}

void SolveJigsaw(GameDriver& game, int moves) {
    game.WaitUntil(CanSolveJigsaw, "the jigsaw to start");
    game.Step(2);

    const bool mustWin = moves == kUntilWon;
    const auto places = SolvedPlaces();
    const auto inPicture = [&](const Piece& piece) { return places.at(piece->Name()); };
    // Near the left edge, though not so near that the game would pull a wide group back in.
    const auto aside = [](const Piece& root) {
        const float least = ScreenPositionOf(root).x - ScreenRectOfGroup(root).min.x + 1;
        return Vec2{std::max(Engine::Display().size.x * 0.1F, least), Engine::Display().size.y * 0.5F};
    };
    // The pile lies where the picture goes, so it is moved aside first. What lay aside and was covered there comes
    // free as the groups over it go to their places, so those places are tried until nothing moves.
    for (const auto& placeOf : std::initializer_list<std::function<Vec2(const Piece&)>>{aside, inPicture}) {
        std::set<std::string> stuck;
        while (moves > 0 && Groups().size() > 1 && MoveOneGroup(game, placeOf, stuck)) {
            --moves;
        }
    }
    if (Groups().size() == 1) {
        ExpectPiecesOnTable();
        ExpectRibbonClear(game);
    } else if (mustWin) {
        throw DriveError(fmt::format("the jigsaw is left unsolved, in {} groups", Groups().size()));
    }
}

void DustClue(GameDriver& game, int strokes) {
    constexpr int kRows = 9;
    game.Aim("Dusting/**/Surface");
    const Ref<SceneObject> cover = game.WaitFor("Dusting/**/Cover");
    const Rect area = ScreenRectOf(*cover);
    for (int row = 0; row < std::min(strokes, kRows) && cover->IsActiveSelf(); ++row) {
        const float height = 1 - (static_cast<float>(row) + 0.5F) / kRows;
        game.Drag(area.At({0, height}), area.At({1, height}), 0.2);
    }
}

void DigPile(GameDriver& game, int digs) {
    const auto pile = game.WaitFor("TrashPile/**/Pile")->GetComponent<TrashPileView>();
    game.WaitUntil(CanDigPile, "the digging to start");
    game.Step(2);
    for (int dig = 0; dig < digs && pile->Buried->IsActive; ++dig) {
        game.TapAt(OnScreen(pile->Litter->Children().back()->transform.Position()));
    }
}

}  // namespace tarnwick
