#pragma once

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace tarnwick {

/// A script that cannot be read, or a game that did not do what the script expects.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double ParseNumber(const std::string& word);
/// Reads "1280x720".
Vec2 ParseScreenSize(const std::string& word);

/// One line of a script.
struct ScriptStep {
    std::string Place;  ///< "file:line"
    std::string Command;
    std::vector<std::string> Arguments;

    bool Has(std::size_t index) const { return index < Arguments.size(); }
    const std::string& Word(std::size_t index) const { return Arguments.at(index); }
    double Number(std::size_t index) const { return ParseNumber(Word(index)); }
    double NumberOr(std::size_t index, double fallback) const { return Has(index) ? Number(index) : fallback; }
    /// The arguments from `first` on, joined by spaces, so that a trailing text needs no quotes.
    std::string Rest(std::size_t first) const;
    /// The place and the line, for messages.
    std::string ToString() const;
};

using Script = std::vector<ScriptStep>;

/// Reads one command a line. Double quotes keep spaces in a word, a word that starts with # begins a comment, and
/// `include FILE` is replaced by that file's steps. `path` names the script and anchors its includes.
Script ParseScript(std::istream& text, const std::filesystem::path& path);

Script ReadScript(const std::filesystem::path& path);

}  // namespace tarnwick
