#pragma once

#include <functional>
#include <map>
#include <string>

#include "driver/script.h"

namespace tarnwick {

class GameDriver;

/// The commands that scripts may use.
class CommandTable {
public:
    using Action = std::function<void(GameDriver&, const ScriptStep&)>;

    /// `usage` is the command's name and its arguments, and says how many it takes: "drag FROM TO [SECONDS]". An
    /// argument that ends in "..." takes the rest of the line.
    void Add(const std::string& usage, Action action);

    /// Throws for an unknown command or a wrong number of arguments.
    void Check(const ScriptStep& step) const;
    void Run(GameDriver& game, const ScriptStep& step) const;

    /// Every command's usage, one a line.
    std::string Usage() const;

private:
    struct Entry {
        std::string Usage;
        std::size_t Fewest = 0;
        std::size_t Most = 0;
        Action Run;
    };

    std::map<std::string, Entry> _entries;
};

}  // namespace tarnwick
