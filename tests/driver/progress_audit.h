#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarnwick {

class Fields;

/// Checks that restarts take nothing from the player and give nothing twice. It keeps its notes in a file, since
/// each run is a new process.
class ProgressAudit {
public:
    ProgressAudit(std::string caseId, std::filesystem::path notesFile);

    /// Before each move. Fails if the last restart changed a balance or undid progress, or if the last move paid or
    /// charged as it did once before at the same point of the story.
    void Check();
    /// After each move. True the first time that this move leads to this point of the story.
    bool IsNewGround(const std::string& move);
    /// As the game is about to quit.
    void WriteNotes();

    void Describe(Fields& fields);

private:
    using Figures = std::map<std::string, int>;

    bool IsCaseOpen() const;
    Figures Balances() const;
    /// Figures that never fall. Those of a closed case are only its summary's.
    Figures Progress() const;
    void CheckRestart();
    bool IsPurchaseUndone(const Figures& balances) const;
    void CheckPayments();

    std::string _caseId;
    std::filesystem::path _notesFile;
    bool _isRestartChecked = false;
    std::string _lastMove;
    Figures _balances;
    Figures _progressAtRestart;
    Figures _balancesBeforeMove;
    /// Each is a move with a digest of the progress after it.
    std::vector<std::string> _movesMade;
    std::vector<std::string> _payments;
};

}  // namespace tarnwick
