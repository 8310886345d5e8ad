#include "driver/progress_audit.h"

#include <fmt/ranges.h>

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "di/injector.h"
#include "driver/script.h"
#include "economy/currency/currency_service_interface.h"
#include "engine/platform/files.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/fields.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"

namespace tarnwick {
namespace {

std::shared_ptr<ICaseModel> CaseById(const std::string& id) {
    return Injector::CrossContext().Get<GameModel>()->GetCase(id);
}

void AddStates(std::map<std::string, int>& figures, const std::string& path, ICaseComponentModel& model) {
    // A cutscene that was cut short starts again.
    const bool isPlaying = model.As<ICutsceneModel>() && model.StateValue() == CaseComponentState::Active;
    figures[path] = static_cast<int>(isPlaying ? CaseComponentState::Available : model.StateValue());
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
    if (const auto notes = Files::Read(_notesFile)) {
        Populate(*this, Json::Parse(*notes));
    }
}

void ProgressAudit::Describe(Fields& fields) {
    fields.Add("LastMove", _lastMove);
    fields.Add("Balances", _balances);
    fields.Add("BalancesBeforeMove", _balancesBeforeMove);
    fields.Add("Progress", _progressAtRestart);
    fields.Add("MovesMade", _movesMade);
    fields.Add("Payments", _payments);
}

void ProgressAudit::Check() {
    if (_isRestartChecked) {
        CheckPayments();
    } else if (IsCaseOpen()) {
        CheckRestart();
    }
    if (_isRestartChecked) {
        _balancesBeforeMove = _balances;
    }
}

bool ProgressAudit::IsNewGround(const std::string& move) {
    _lastMove = fmt::format("{} ({:x})", move, std::hash<std::string>()(fmt::to_string(Progress())));
    return AddIfNew(_movesMade, _lastMove);
}

void ProgressAudit::WriteNotes() {
    CheckPayments();
    _progressAtRestart = Progress();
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

void ProgressAudit::CheckRestart() {
    _isRestartChecked = true;
    const Figures balances = Balances();
    if (IsPurchaseUndone(balances)) {
        std::erase_if(_payments, [this](const std::string& payment) { return payment.ends_with(_lastMove); });
        _balances = balances;
        return;
    }
    for (const auto& [name, before] : _balances) {
        if (balances.at(name) != before) {
            throw DriveError(
                fmt::format("a restart after {} turned {} from {} to {}", _lastMove, name, before, balances.at(name)));
        }
    }
    Figures progress = Progress();
    for (const auto& [name, before] : _progressAtRestart) {
        if (progress[name] < before) {
            throw DriveError(
                fmt::format("a restart after {} set {} back from {} to {}", _lastMove, name, before, progress[name]));
        }
    }
    _balances = balances;
}

/// Nothing is saved while stars fly to what they buy, so a restart may take the whole purchase back.
bool ProgressAudit::IsPurchaseUndone(const Figures& balances) const {
    return balances == _balancesBeforeMove && _balances.contains("Stars") &&
           _balances.at("Stars") < balances.at("Stars");
}

void ProgressAudit::CheckPayments() {
    const Figures before = std::exchange(_balances, Balances());
    for (const auto& [name, amount] : _balances) {
        const int change = before.contains(name) ? amount - before.at(name) : 0;
        // Every game that starts uses up its boosters, even if the last was cut short.
        if (change > 0 || (change < 0 && !name.starts_with("Booster"))) {
            const std::string payment = fmt::format("{:+} {} for {}", change, name, _lastMove);
            Log::Info("{}", payment);
            if (!AddIfNew(_payments, payment)) {
                throw DriveError("for the second time: " + payment);
            }
        }
    }
}

}  // namespace tarnwick
