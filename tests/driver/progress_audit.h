#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

class Fields;

/// Checks that restarts take nothing from the player and give nothing twice. It keeps its notes in a file, since
/// each run is a new process.
class ProgressAudit {
public:
    ProgressAudit(std::string caseId, std::filesystem::path notesFile);

    /// Before each move. Fails if the last restart changed a balance, undid progress or dropped an owed popup, unless
    /// it went back whole to before something that is saved only once it is over; or if the last move paid or charged
    /// as it did once before at the same point of the story.
    void Check();
    /// After each move. The how-manieth, from 0, new move it is: the first time that this move leads to this point of
    /// the story. None if it has been made before.
    std::optional<int> IsNewGround(const std::string& move);
    /// As the game is about to quit.
    void WriteNotes();

    void Describe(Fields& fields);

private:
    using Figures = std::map<std::string, int>;
    /// Where the story stood before a move, or as the game quit.
    struct Point {
        /// The move that led here.
        std::string Move;
        Figures Balances;
        Figures Progress;
        /// The popups that the case still owes, and what they will pay.
        Figures Owed;
        /// How many payments had been noted by then.
        int Payments = 0;

        bool IsAt(const Point& other) const {
            return Balances == other.Balances && Progress == other.Progress && Owed == other.Owed;
        }
        void Describe(Fields& fields);
    };

    bool IsCaseOpen() const;
    Figures Balances() const;
    /// Figures that never fall. Those of a closed case are only its summary's.
    Figures Progress() const;
    Figures Owed() const;
    Point Here() const;
    void CheckRestart();
    /// The point of the last run to which a restart went back whole, if it did.
    static std::optional<std::size_t> PointReturnedTo(const std::vector<Point>& points, const Point& restored);
    void CheckPayments();

    std::string _caseId;
    std::filesystem::path _notesFile;
    bool _isRestartChecked = false;
    std::string _lastMove;
    Figures _balances;
    Figures _progressAtRestart;
    /// The points of the story that this run has passed, from the first move in the open case to the quit.
    std::vector<Point> _points;
    /// Each is a move with a digest of the progress after it.
    std::vector<std::string> _movesMade;
    std::vector<std::string> _payments;
};

}  // namespace tarnwick
