/*
 * Keeps the button tree in a root group obtained from Engine. Registering and unregistering both
 * split the path and walk down from that root, the first creating missing groups, the second
 * giving up at one.
 */
#include "debugger/command_panel.h"

#include <algorithm>

#include "debugger/cli_declarations.h"
#include "engine/engine.h"

namespace tarnwick::debugger {
namespace {

// The root's null parent ends the recursion in path() and keeps the root from being pruned.
struct PanelState {
    CommandPanel::Group root{"root"};
};

// Yields at least one piece, so back() is valid on the result. "Cheats/God" gives "Cheats" and
// "God"; an empty path or a trailing "/" gives an empty last piece.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const auto end = path.find('/', start);
        pieces.emplace_back(path.substr(start, end == path.npos ? path.npos : end - start));
        if (end == path.npos) {
            return pieces;
        }
        start = end + 1;
    }
}

}  // namespace

// The root's name is included, so the group of "Cheats/God" answers "/root/Cheats".
std::string CommandPanel::Group::path() const {
    return (parent ? parent->path() : std::string()) + "/" + name;
}

CommandPanel::Group* CommandPanel::Group::Child(std::string_view childName) const {
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->name == childName; });
    return found == children.end() ? nullptr : found->get();
}

void CommandPanel::Init() {
    for (const auto& [typeName, declare] : CLITypes::All()) {
        // Commands and properties declared along with the buttons are dropped with this local.
        CLIDeclarations declarations(typeName, nullptr);
        declare(declarations);
        declarations.RegisterButtons();
    }
}

void CommandPanel::RegisterButton(std::string_view path, std::string_view command) {
    const std::vector<std::string> pieces = SplitPath(path);
    Group* group = &GetRoot();
    for (std::size_t index = 0; index + 1 < pieces.size(); ++index) {
        Group* child = group->Child(pieces[index]);
        if (!child) {
            auto created = std::make_unique<Group>();
            created->name = pieces[index];
            created->parent = group;
            // The raw pointer stays valid after the move, since just the ownership changes hands;
            // parent pointers survive growth of the vector likewise.
            child = created.get();
            group->children.push_back(std::move(created));
        }
        group = child;
    }
    group->commands.insert_or_assign(pieces.back(), std::string(command));
}

void CommandPanel::UnregisterButton(std::string_view path) {
    const std::vector<std::string> pieces = SplitPath(path);
    Group* group = &GetRoot();
    for (std::size_t index = 0; index + 1 < pieces.size(); ++index) {
        group = group->Child(pieces[index]);
        if (!group) {
            return;
        }
    }
    if (!group->commands.erase(pieces.back())) {
        return;
    }
    // A group that still holds other groups stays, or unloading one module would take another's buttons with it.
    if (group->commands.empty() && group->children.empty() && group->parent) {
        // Matches by address and destroys the group, so the pointer must not be used afterwards.
        std::erase_if(group->parent->children, [&](const auto& child) { return child.get() == group; });
    }
}

CommandPanel::Group& CommandPanel::GetRoot() {
    return Engine::Get<PanelState>().root;
}

}  // namespace tarnwick::debugger
