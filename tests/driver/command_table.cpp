/*
 * Reads each command's limits from its usage text and holds script steps to them. Add fills the
 * map under the usage's first word; Run calls Check before it looks the action up, so a bad step
 * throws before anything is played.
 */
#include "driver/command_table.h"

#include <limits>
#include <sstream>

namespace tarnwick {

void CommandTable::Add(const std::string& usage, Action action) {
    std::istringstream words(usage);
    std::string name;
    words >> name;

    Entry entry{.Usage = usage, .Run = std::move(action)};
    for (std::string word; words >> word;) {
        entry.Fewest += word.starts_with('[') ? 0 : 1;
        // "drag FROM TO [SECONDS]" gives Fewest 2 and Most 3. A "..." word must come last, since
        // one more word would wrap Most round to 0.
        entry.Most = word.find("...") == std::string::npos ? entry.Most + 1 : std::numeric_limits<std::size_t>::max();
    }
    if (!_entries.emplace(name, std::move(entry)).second) {
        throw std::logic_error("two commands are called " + name);
    }
}

void CommandTable::Check(const ScriptStep& step) const {
    const auto found = _entries.find(step.Command);
    if (found == _entries.end()) {
        throw DriveError("unknown command; --help lists them");
    }
    const Entry& entry = found->second;
    if (step.Arguments.size() < entry.Fewest || step.Arguments.size() > entry.Most) {
        throw DriveError("usage: " + entry.Usage);
    }
}

void CommandTable::Run(GameDriver& game, const ScriptStep& step) const {
    Check(step);
    _entries.at(step.Command).Run(game, step);
}

std::string CommandTable::Usage() const {
    std::string text;
    for (const auto& [name, entry] : _entries) {
        text += "  " + entry.Usage + "\n";
    }
    return text;
}

}  // namespace tarnwick
