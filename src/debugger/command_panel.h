#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ordered_map.h"

namespace tarnwick::debugger {

/// The tree of buttons that the button window draws. A button's path is "/"-separated groups ending in its label;
/// pressing it runs a whole command line. The tree belongs to the run.
class CommandPanel {
public:
    struct Group {
        std::string name;
        Group* parent = nullptr;
        std::vector<std::unique_ptr<Group>> children;
        /// Label to command line, in the order added.
        OrderedMap<std::string, std::string> commands;

        /// "/" and the name of every group from the root down to this one.
        std::string path() const;
        /// The first child of that name, or null.
        Group* Child(std::string_view childName) const;
    };

    /// Registers the buttons that the types declared (see `cli_declarations.h`). Once per wake of a debugger.
    static void Init();
    /// Adds the button, or gives it the new command line.
    static void RegisterButton(std::string_view path, std::string_view command);
    /// Removes the button. A group left with neither buttons nor groups leaves its parent; the groups above it stay.
    static void UnregisterButton(std::string_view path);
    /// Drawing code copies a button's line before running it: the line may change the tree.
    static Group& GetRoot();
};

}  // namespace tarnwick::debugger
