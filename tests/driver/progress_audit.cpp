/*
 * Checks each restart against notes that one process writes as it quits and the next one reads in
 * its constructor. Check runs before a move and IsNewGround after it, so the name of the last move
 * labels both the payments that the next Check finds and the point that it records. The first
 * Check with the case open compares the restored state with the notes; later ones look only at
 * changed balances. WriteNotes comes last and replaces the notes with the state at the quit.
 */
#include "driver/progress_audit.h"

#include <fmt/ranges.h>

#include <ranges>

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "di/injector.h"
#include "driver/script.h"
#include "engine/platform/files.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/fields.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

// Goes through the game model, not the injector's open case, since Progress and Owed are also read
// while no case is open.
std::shared_ptr<ICaseModel> CaseById(const std::string& id) {
    return Injector::CrossContext().Get<GameModel>()->GetCase(id);
}

// Walks the component tree depth first and keys each state by its full path, so one identifier may
// occur under several parents. Siblings must differ, or the later one would overwrite the earlier
// figure.
void AddStates(std::map<std::string, int>& figures, const std::string& path, ICaseComponentModel& model) {
    // A cutscene that was cut short starts again.
    const bool isPlaying = model.As<ICutsceneModel>() && model.StateValue() == CaseComponentState::Active;
    figures[path] = static_cast<int>(isPlaying ? CaseComponentState::Available : model.StateValue());
    // Scaling keeps the fraction of a star in an integer: 2 stars and a fill of 0.5 give 2500.
    if (const auto scene = model.As<ICrimeSceneModel>()) {
        figures[path + " stars in thousandths"] =
            static_cast<int>(1000 * (static_cast<float>(scene->StarsAttained) + scene->PartialStarFill));
    }
    if (const auto container = model.As<ICaseComponentModelContainer>()) {
        for (const auto& child : container->GetCaseComponentModels()) {
            AddStates(figures, path + "/" + child->CaseComponentVOIdentifier(), *child);
        }
    }
}

// New entries go to the end. IsNewGround takes the index of a move from that, and CheckRestart can
// forget the latest payments by shortening the list.
bool AddIfNew(std::vector<std::string>& list, const std::string& entry) {
    const bool isNew = std::ranges::find(list, entry) == list.end();
    if (isNew) {
        list.push_back(entry);
    }
    return isNew;
}

}  // namespace

ProgressAudit::ProgressAudit(std::string caseId, std::filesystem::path notesFile)
    : _caseId(std::move(caseId)), _notesFile(std::move(notesFile)) {
    // Without notes the fields stay empty, and the first CheckRestart has nothing to compare.
    if (const auto notes = Files::Read(_notesFile)) {
        Populate(*this, Json::Parse(*notes));
    }
}

// Whether the restart has been checked is left out, so every process begins with that check still
// to do.
void ProgressAudit::Describe(Fields& fields) {
    fields.Add("LastMove", _lastMove);
    fields.Add("Balances", _balances);
    fields.Add("Progress", _progressAtRestart);
    fields.Add("Points", _points);
    fields.Add("MovesMade", _movesMade);
    fields.Add("Payments", _payments);
}

void ProgressAudit::Point::Describe(Fields& fields) {
    fields.Add("Move", Move);
    fields.Add("Balances", Balances);
    fields.Add("Progress", Progress);
    fields.Add("Owed", Owed);
    fields.Add("Payments", Payments);
}

void ProgressAudit::Check() {
    if (_isRestartChecked) {
        CheckPayments();
    } else if (IsCaseOpen()) {
        CheckRestart();
    }
    // Asked again because CheckRestart may just have set it: the list of this run then begins with
    // the restored state.
    if (_isRestartChecked) {
        _points.push_back(Here());
    }
}

std::optional<int> ProgressAudit::IsNewGround(const std::string& move) {
    // The digest makes one move count as new again when it leads to other progress. The label is
    // set even for a known move, as payments and failures are reported under it.
    _lastMove = fmt::format("{} ({:x})", move, std::hash<std::string>()(fmt::to_string(Progress())));
    if (!AddIfNew(_movesMade, _lastMove)) {
        return std::nullopt;
    }
    return static_cast<int>(_movesMade.size()) - 1;
}

void ProgressAudit::WriteNotes() {
    // Must come first: it notes what the last move paid and refreshes the balances, which Here
    // copies and the next process compares with its own.
    CheckPayments();
    _progressAtRestart = Progress();
    if (_isRestartChecked) {
        _points.push_back(Here());
    } else {
        // These points were read from the notes and belong to an earlier run. They do not describe
        // this quit, so the next restart is compared by balances and progress alone.
        _points.clear();
    }
    Files::Write(_notesFile, ToJsonText(*this));
}

bool ProgressAudit::IsCaseOpen() const {
    return Injector::CrossContext().TryGet<ICaseModel>() != nullptr;
}

ProgressAudit::Figures ProgressAudit::Balances() const {
    Injector& shared = Injector::CrossContext();
    Figures balances{{"Stars", CaseById(_caseId)->StarsAccumulated},
                     {"Level", shared.Get<PlayerModel>()->Properties().CurrentLevel}};
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        // Energy comes back with time.
        if (type != CurrencyType::Undefined && type != CurrencyType::Stars && type != CurrencyType::Energy) {
            balances[std::string(EnumName(type))] = shared.Get<ICurrencyService>()->GetCurrencyAmount(type);
        }
    }
    if (!IsCaseOpen()) {
        balances.erase("Stars");
    }
    return balances;
}

ProgressAudit::Figures ProgressAudit::Progress() const {
    const auto model = CaseById(_caseId);
    Figures progress{{"stars attained", model->StarsAttained.GetValue()},
                     {"medal", static_cast<int>(model->HighestMedalObtained)}};
    AddStates(progress, _caseId, *model);
    return progress;
}

ProgressAudit::Figures ProgressAudit::Owed() const {
    const auto model = CaseById(_caseId);
    Figures owed;
    // Counts instead of marking, so an id that is queued twice gives 2, and losing one of the two
    // shows.
    for (const std::string& id : model->PendingUnlockPopupVOIds) {
        ++owed["popup for " + id];
    }
    for (const MedalType medal : model->PendingMedalPopups) {
        ++owed[fmt::format("popup for the {} medal", EnumName(medal))];
    }
    for (const auto& reward : model->PendingRewardPopups) {
        for (const TransactionItemVO& item : reward->currencyRewards) {
            // Amounts are summed over all the rewards: 50 and 30 of one currency are owed as 80.
            owed[fmt::format("{} in rewards", EnumName(item.currencyType))] += item.amount;
        }
    }
    return owed;
}

ProgressAudit::Point ProgressAudit::Here() const {
    // Takes the stored balances, not a new reading, so CheckRestart or CheckPayments must have run
    // just before.
    return {_lastMove, _balances, Progress(), Owed(), static_cast<int>(_payments.size())};
}

void ProgressAudit::CheckRestart() {
    _isRestartChecked = true;
    const Figures balances = Balances();
    // The number of payments stays 0 here, as IsAt does not compare it.
    const Point restored{_lastMove, balances, Progress(), Owed()};
    const std::vector<Point> points = std::exchange(_points, {});
    // From here on payments are measured from the restored balances, so what the restart itself
    // changed is not noted as a payment of the next move.
    const Figures atQuit = std::exchange(_balances, balances);
    if (!points.empty()) {
        if (restored.IsAt(points.back())) {
            return;
        }
        if (const auto point = PointReturnedTo(points, restored)) {
            // The next index exists, since PointReturnedTo never returns the last point.
            Log::Info("A restart after {} went back to before {}", _lastMove, points[*point + 1].Move);
            // What was paid and earned since comes again.
            _payments.resize(points[*point].Payments);
            return;
        }
        for (const auto& [name, before] : points.back().Owed) {
            // A popup that is gone counts as 0. Owing more than before is accepted.
            if (const int after = restored.Owed.contains(name) ? restored.Owed.at(name) : 0; after < before) {
                throw DriveError(
                    fmt::format("a restart after {} turned the {} owed from {} to {}", _lastMove, name, before, after));
            }
        }
    }
    // Runs over the noted names, so stars that were left out because the case was closed at the
    // quit are not compared. The case is open now, so the new balances include them.
    for (const auto& [name, before] : atQuit) {
        if (balances.at(name) != before) {
            throw DriveError(
                fmt::format("a restart after {} turned {} from {} to {}", _lastMove, name, before, balances.at(name)));
        }
    }
    for (const auto& [name, before] : _progressAtRestart) {
        // A figure that is missing now counts as 0, which is a loss only if it stood above 0.
        if (restored.Progress.contains(name) ? restored.Progress.at(name) < before : before > 0) {
            throw DriveError(fmt::format("a restart after {} set {} back from {} to {}", _lastMove, name, before,
                                         restored.Progress.contains(name) ? restored.Progress.at(name) : 0));
        }
    }
}

/// Some things are saved only once they are over: a purchase while the stars fly to it and during the forensic game
/// that they pay for, and a reward until its last popup has been closed. A restart may then go back to where the game
/// stood before it, balances, progress and owed popups alike, so that it comes again. Progress made since must be
/// no more than the purchase, since whatever else was won would be lost.
std::optional<std::size_t> ProgressAudit::PointReturnedTo(const std::vector<Point>& points, const Point& restored) {
    // Goes from the latest pair of neighbours to the earliest, so the nearest fitting point wins.
    // Three points are tried as 1 with 2, then 0 with 1; fewer than two give none.
    for (std::size_t next = points.size(); next-- > 1;) {
        const Point& before = points[next - 1];
        if (!before.IsAt(restored)) {
            continue;
        }
        const Point& after = points[next];
        const bool isPurchase = before.Balances.contains("Stars") && after.Balances.contains("Stars") &&
                                after.Balances.at("Stars") < before.Balances.at("Stars");
        // Looks only at the points behind the pair. For the last pair there are none, and the
        // condition holds.
        const bool isProgressKept = std::ranges::all_of(
            points | std::views::drop(next + 1), [&](const Point& later) { return later.Progress == after.Progress; });
        if (isProgressKept && (isPurchase || after.Progress == before.Progress)) {
            return next - 1;
        }
    }
    return std::nullopt;
}

void ProgressAudit::CheckPayments() {
    const Figures before = std::exchange(_balances, Balances());
    for (const auto& [name, amount] : _balances) {
        // A name without an earlier figure, such as the stars of a case just opened, counts as
        // unchanged.
        const int change = before.contains(name) ? amount - before.at(name) : 0;
        // Every game that starts uses up its boosters, even if the last was cut short.
        if (change > 0 || (change < 0 && !name.starts_with("Booster"))) {
            // The label carries the digest of the progress, so an equal amount for the same move
            // is a repeat only at the same point of the story.
            const std::string payment = fmt::format("{:+} {} for {}", change, name, _lastMove);
            Log::Info("{}", payment);
            if (!AddIfNew(_payments, payment)) {
                throw DriveError("for the second time: " + payment);
            }
        }
    }
}

}  // namespace tarnwick
