/*
 * Turns script text into a flat list of steps that remember their file and line. AppendFile opens
 * a file and AppendSteps splits its lines, calling AppendFile again for an include, so the
 * included steps land where the include stood.
 */
#include "driver/script.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <span>
#include <sstream>

namespace tarnwick {
namespace {

constexpr int kMaxIncludeDepth = 16;

std::vector<std::string> SplitWords(const std::string& line, const std::string& place) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Blanks are skipped first, so spaces at the end of a line yield no empty word. A # inside a
    // word, as in a#b, is kept.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) {
            throw DriveError(place + ": a quote is not closed");
        }
        if (stream.eof()) {
            break;
        }
    }
    return words;
}

void AppendFile(Script& script, const std::filesystem::path& path, const std::string& askedAt, int depth);

void AppendSteps(Script& script, std::istream& text, const std::filesystem::path& path, int depth) {
    int lineNumber = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank lines and comments are counted too, so the place matches the line in the file.
        const std::string place = fmt::format("{}:{}", path.string(), ++lineNumber);
        const std::vector<std::string> words = SplitWords(line, place);
        if (words.empty()) {
            continue;
        }
        if (words.front() != "include") {
            script.push_back({place, words.front(), {words.begin() + 1, words.end()}});
        } else if (words.size() == 2) {
            // Relative to the including file, not the working folder: a/main that includes b reads
            // a/b.
            AppendFile(script, path.parent_path() / words[1], place + ": ", depth + 1);
        } else {
            throw DriveError(place + ": usage: include FILE");
        }
    }
}

void AppendFile(Script& script, const std::filesystem::path& path, const std::string& askedAt, int depth) {
    // This is what stops a file that includes itself. The first script has depth 0, so 16 nested
    // includes pass and the 17th fails.
    if (depth > kMaxIncludeDepth) {
        throw DriveError(askedAt + "scripts include each other without end");
    }
    std::ifstream file(path);
    // Opening a directory for reading can succeed, so that is asked separately.
    if (!file || std::filesystem::is_directory(path)) {
        throw DriveError(askedAt + "cannot read " + path.string());
    }
    AppendSteps(script, file, path, depth);
}

}  // namespace

double ParseNumber(const std::string& word) {
    const char* end = word.data() + word.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be a finite number: 12px stops early, and inf parses but is refused.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw DriveError(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

Vec2 ParseScreenSize(const std::string& word) {
    const std::size_t cross = word.find('x');
    if (cross != std::string::npos) {
        const Vec2 size{static_cast<float>(ParseNumber(word.substr(0, cross))),
                        static_cast<float>(ParseNumber(word.substr(cross + 1)))};
        if (size.x >= 1 && size.y >= 1) {
            return size;
        }
    }
    throw DriveError(fmt::format("\"{}\" is not a size such as 1280x720", word));
}

std::string ScriptStep::Rest(std::size_t first) const {
    // The start is clamped, as a subspan must not begin past the end: Rest(5) of two arguments is
    // empty.
    return fmt::format("{}", fmt::join(std::span(Arguments).subspan(std::min(first, Arguments.size())), " "));
}

std::string ScriptStep::ToString() const {
    return fmt::format("{}: {}{}{}", Place, Command, Arguments.empty() ? "" : " ", Rest(0));
}

Script ParseScript(std::istream& text, const std::filesystem::path& path) {
    Script script;
    AppendSteps(script, text, path, 0);
    return script;
}

Script ReadScript(const std::filesystem::path& path) {
    Script script;
    AppendFile(script, path, "", 0);
    return script;
}

}  // namespace tarnwick
